/*
 * Checks the helpers of VTools for texts, placeholders, bundle paths, mail links, bounds,
 * materials and folders. The text tests share a table of one row, and registering it before or
 * after Launch() decides whether a label finds its text at once or has to wait. Helpers given bad
 * input are judged both by what they return and by what they log.
 */
#include "framework/core/v_config.h"
#include "framework/core/v_tools.h"
#include "framework/tables/common_tables.h"
#include "platform/host/application.h"
#include "platform/io/files.h"
#include "platform/render/material.h"
#include "platform/scene/object_template.h"
#include "platform/ui/label.h"
#include "tests/framework/support/framework_test.h"

namespace Trelix {
namespace {

using testing::ElementsAre;

class ToolsTest : public Testing::FrameworkTest {
protected:
    // The row has no Chinese text, which the request for that language relies on.
    static void RegisterTexts() {
        TextRowData row;
        row.key = 7;
        row.english = "Level {0}";
        row.french = "Niveau {0}";
        Tables::Register(std::make_shared<TextSheetData>(std::vector{row}));
    }
};

TEST_F(ToolsTest, TextsComeInTheCurrentOrAGivenLanguage) {
    RegisterTexts();
    Launch();

    // Without arguments the placeholder stays as written.
    EXPECT_EQ(VTools::GetLanguageText(7), "Level {0}");
    EXPECT_EQ(VTools::GetLanguageText(7, 12), "Level 12");
    EXPECT_EQ(VTools::GetLanguageText(7, SystemLanguage::French, "II"), "Niveau II");
    // An unknown key gives an empty text without an error; the one error expected below belongs to
    // the Chinese request.
    EXPECT_EQ(VTools::GetLanguageText(8, 12), "");
    EXPECT_EQ(VTools::GetLanguageText(7, SystemLanguage::Chinese), "");
    EXPECT_THAT(logs().errors(), ElementsAre("Text表不包含 chinese 语言!"));
}

TEST_F(ToolsTest, ABadPlaceholderIsLoggedAndLeavesTheTextRaw) {
    const std::vector<std::string> args{"a", "{0}"};
    // {1} becomes "{0}", which is not filled again, {0} becomes "a", and the doubled braces become
    // single ones around the last "a".
    EXPECT_EQ(VTools::FillPlaceholders("{1}{0}{{{0}}}", args), "{0}a{a}");

    // The first pattern asks for index 2 of two arguments. Its {0} is valid, but the text comes
    // back raw as a whole rather than half filled.
    for (const char* pattern : {"{0} {2}", "{-1}", "{x}", "{}", "{0", "0}"}) {
        EXPECT_EQ(VTools::FillPlaceholders(pattern, args), pattern);
        EXPECT_EQ(logs().Take(LogLevel::Error).size(), 1u) << pattern;
    }
}

TEST_F(ToolsTest, ALocalizedLabelWaitsForTheTextsAndThenWritesOnce) {
    Application::device().language = "fr";
    Launch();
    const Json description = Json::Parse(R"({"Label": {}, "LocalizedText": {"id": 7}})");
    // Built before the table exists, so this label has nothing to show yet.
    const Ref<Label> early = BuildTree(description)->Get<Label>();
    RunFrames();

    RegisterTexts();
    // Built after the registration, so the text is there before a frame has run.
    EXPECT_EQ(BuildTree(description)->Get<Label>()->text(), "Niveau {0}");
    RunFrames();
    EXPECT_EQ(early->text(), "Niveau {0}");
    // The late text is written once; a label that kept writing would undo this change in the next
    // frames.
    early->SetText("other");
    RunFrames();
    EXPECT_EQ(early->text(), "other");
}

TEST_F(ToolsTest, AShortPathSplitsAfterItsBundleFolder) {
    EXPECT_EQ(VTools::GetManifestFolderName("resources/assets/vbundles/a.png"), "resources");
    EXPECT_EQ(VTools::GetBundleNameByShortPath("resources/assets/vbundles/a.png"), "assets/vbundles/a.png");
    EXPECT_EQ(VTools::GetBundleNameByShortPath("config"), "");

    // For an unknown folder the returned string is the very one that is logged as the error.
    const std::string stray = VTools::GetManifestFolderName("elsewhere/a.png");
    EXPECT_THAT(logs().errors(), ElementsAre(stray));
}

TEST_F(ToolsTest, NoValueOfAnEmailCanAddAField) {
    // The body holds a line break and "&bcc=x". Escaped as %0A and %26, they stay part of the body
    // instead of starting a new field.
    VTools::GotoEmail("help@example.com", "A & B?", "1+1=2\n&bcc=x");
    EXPECT_THAT(Application::openedUrls(),
                ElementsAre("mailto:help@example.com?subject=A%20%26%20B%3F&body=1%2B1%3D2%0A%26bcc%3Dx"));
}

TEST_F(ToolsTest, BoundsIgnoreTheRootsTurnAndScaleAndWhatIsHidden) {
    const Ref<Node> root = BuildTree(Json::Parse(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [3, 3, 3],
        "children": [{"position": [1, 0, 0], "SpriteRenderer": {}}, {"position": [0, 2, 0], "SpriteRenderer": {}},
                     {"position": [0, 0, 9], "SpriteRenderer": {}, "active": false}]})"));
    const Vec3 facing = root->forward();

    const Bounds bounds = VTools::GetBounds(root);
    // The root's position counts, its turn and scale do not: children at (1,0,0) and (0,2,0) give
    // (10,0,0) to (11,2,0). Scaled, the far corner would lie at 3 and 6 from the root, and the
    // hidden child would stretch z to 9.
    EXPECT_LT(glm::distance(bounds.min, Vec3(10, 0, 0)) + glm::distance(bounds.max, Vec3(11, 2, 0)), 1e-4f);
    EXPECT_EQ(root->localScale(), Vec3(3));
    // Compared exactly, since measuring must leave the root as it was.
    EXPECT_EQ(root->forward(), facing);
}

TEST_F(ToolsTest, AMaterialMadeSeeThroughCanBeMadeSolidAgain) {
    Material material;
    VTools::SetMaterialRenderingMode(material, ERenderingMode::Fade);
    EXPECT_EQ(std::tuple(material.blend, *material.depthWrite, material.queue), std::tuple(Blend::Alpha, false, 3000));
    // All three values must be put back, or depth writing and the queue would remain as Fade left
    // them.
    VTools::SetMaterialRenderingMode(material, ERenderingMode::Opaque);
    EXPECT_EQ(std::tuple(material.blend, *material.depthWrite, material.queue), std::tuple(Blend::Opaque, true, -1));
}

TEST_F(ToolsTest, DirectoriesAreMadeCopiedAndRemovedWhole) {
    const std::string from = dataFolder() + "/from", to = dataFolder() + "/to";
    // The last part of the path is taken as a file name, so only "inner" is made, and the
    // backslash counts as a separator.
    VTools::CreateDirectory(from + "\\inner/save.json");
    EXPECT_THAT(Files::List(from + "/inner"), ElementsAre());
    ASSERT_TRUE(Files::Write(from + "/inner/save.json", "{}"));

    VTools::CopyDirectory(from, to);
    VTools::CleanDirectory(from);
    EXPECT_EQ(Files::Read(to + "/inner/save.json"), "{}");
    // The folder itself has to go, not only its contents.
    EXPECT_FALSE(Files::Exists(from));
}

}  // namespace
}  // namespace Trelix
