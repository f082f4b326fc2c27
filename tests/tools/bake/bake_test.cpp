/*
 * Bakes a small content tree in a temporary folder and inspects the resulting package. Each test
 * starts from the sources the fixture writes, adds or removes some, calls Run and then checks the
 * reported faults, the files, or the assets loaded through a Runtime. Run uses the same package
 * and cache folders unless told otherwise, so a second call in one test is an incremental bake.
 */
#include "tools/bake/bake.h"

#include <gmock/gmock.h>

#include "platform/core/runtime.h"
#include "platform/io/bundles/bundle_manifest.h"
#include "platform/io/bundles/package.h"
#include "platform/io/files.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/test_paths.h"
#include "tools/bake/baker.h"
#include "tools/bake/pipeline/folders.h"

namespace Bake {
namespace {

using namespace Platform;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kAtlasPath = "uiproject/assets/vbundles/spriteatlas/icons.spriteatlas";
// A recipe's fill replaces the ${fill} placeholder, and data-fill applies when the recipe gives
// none. The border is in the drawing's own units and grows with the recipe's scale.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" data-fill="#ff0000" data-border="2 4 6 8">
    <rect width="20" height="20" fill="${fill}"/></svg>)";

// Counts how often the cached step below really runs. It is shared by the whole process, so a test
// must reset it before counting.
int dearSteps = 0;

// Nothing refers to this object: constructing it is what makes the kind known to the bake. Sources
// of the kind lie in a folder of the same name, and the counter moves only when the cache has no
// result for the text.
const Baker kDearFiles({.kind = "test_dear_files", .bake = [](Job& job) {
                            job.EmitFile("dear.txt", job.Cached("test", job.source().text,
                                                                [&] { return ++dearSteps, job.source().text; }));
                        }});

class BakeTest : public testing::Test {
protected:
    // Areas a and b both add to the icons atlas, and b's panel uses a's fragment, so even the
    // plain bake crosses areas.
    BakeTest() {
        Write("a/art/square.svg", kSquare);
        Write("a/sprites/icons.json5", R"({red: "square", blue: {svg: "square", fill: "#0000ff", scale: 2}})");
        Write("b/sprites/icons.json5",
              R"({panda: {emoji: "🐼", size: 40, flood: "#00ff00", outline: "#fff", outline_width: 3}})");
        Write("a/fragments/parts.json5",
              R"({picture: {params: {sprite: null}, size: 64, Image: {sprite: "=sprite"}}})");
        Write("b/panels/shop.json5", R"({children: [{use: "a/picture", name: "logo", sprite: "@icons#panda"}]})");
        Write("b/objects/things/sign.json5", R"({SpriteRenderer: {sprite: "@icons#red"}})");
    }

    std::string PathOf(const std::string& name) const { return Files::Join(_folder.path(), name); }
    void Write(const std::string& source, const std::string& text) {
        ASSERT_TRUE(Files::Write(PathOf("content/" + source), text));
    }

    Result Run(const std::string& package = "package", const std::string& cache = "cache") {
        return BakePackage({{PathOf("content")}, PathOf(package), PathOf(cache)});
    }

    RuntimeOptions OnPackage() const {
        RuntimeOptions options;
        options.packageFolder = PathOf("package");
        return options;
    }

    // Maps each file to a hash of its bytes, so comparing two maps finds missing and extra files
    // as well as changed ones.
    std::map<std::string, Hash128> ContentsOf(const std::string& package) const {
        std::map<std::string, Hash128> files;
        for (const std::string& file : ListFilesBelow(PathOf(package)))
            files[file] = Hash128::Of(*Files::Read(PathOf(package + "/" + file)));
        return files;
    }

private:
    Testing::TempFolder _folder;
};

std::vector<int> MiddlePixelOf(const Sprite& sprite) {
    const glm::ivec2 middle = sprite.layout().rect.center();
    const std::vector<std::uint8_t> bytes = sprite.texture()->CopyPixels();
    // Pixels are four bytes each, row after row: in a texture 100 wide, the pixel at (10, 2)
    // starts at byte (2 * 100 + 10) * 4 = 840.
    const auto pixel = bytes.begin() + (middle.y * sprite.texture()->width() + middle.x) * 4;
    return {pixel, pixel + 4};
}

TEST_F(BakeTest, TemplatesLoadAndManifestsListWhatTheyNeed) {
    ASSERT_THAT(Run().faults, IsEmpty());
    const Runtime runtime(OnPackage());

    const auto panel = Package::Load<ObjectTemplate>("uiproject/assets/vbundles/vpanels/shop.object")->Instantiate();
    EXPECT_EQ(panel->name(), "shop");
    // The size comes from the fragment in area a, since the panel itself gives none.
    EXPECT_EQ(panel->Find("logo")->Get<RectTransform>()->size(), Vec2(64));

    const std::string sign = "assets/vbundles/things/sign.object";
    const auto manifest = Package::Load<BundleManifest>("resources/resources");
    // The manifest lists only what lies under resources, so the panel and the atlas are absent,
    // although the atlas still appears as a dependency of the sign.
    EXPECT_THAT(manifest->bundleNames(), ElementsAre(sign, "assets/vbundles/assetbatchinfo.asset"));
    EXPECT_THAT(manifest->GetDirectDependencies(sign), ElementsAre(kAtlasPath));
    EXPECT_EQ(manifest->GetHash(sign), Hash128::Of(*Package::ReadBundle("resources/" + sign)));
    for (const std::string& name : manifest->bundleNames())
        EXPECT_EQ(manifest->GetSize(name), Package::ReadBundle("resources/" + name)->size()) << name;
}

TEST_F(BakeTest, AreasShareAnAtlasAndRecipesAreFollowed) {
    // The yellow square covers 10 to 20 on both axes, so it holds the middle of the 30 × 30
    // drawing.
    Write("c/art/frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">
        <art name="square" fill="#ffff00" x="10" y="10" size="10"/><emoji code="2705" size="8"/></svg>)");
    // The loop makes two sprites of 1400 each, enough to bring the atlas to a second page.
    Write("c/sprites/icons.json5", R"({framed: "frame", "large_${i}": {for: "i", in: 2, svg: "square", size: 1400}})");
    ASSERT_THAT(Run().faults, IsEmpty());
    const Runtime runtime(OnPackage());
    const auto atlas = Package::Load<SpriteAtlas>(kAtlasPath);

    EXPECT_EQ(atlas->pages().size(), 2u);
    EXPECT_THAT(MiddlePixelOf(*atlas->GetSprite("red")), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(MiddlePixelOf(*atlas->GetSprite("large_1")), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(MiddlePixelOf(*atlas->GetSprite("blue")), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(MiddlePixelOf(*atlas->GetSprite("panda")), ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(MiddlePixelOf(*atlas->GetSprite("framed")), ElementsAre(255, 255, 0, 255));
    // The border 2 4 6 8 is doubled by the recipe's scale of 2.
    EXPECT_EQ(atlas->GetSprite("blue")->border(), Vec4(4, 8, 12, 16));
    // The outline adds 3 on each side: 40 + 2 × 3 = 46.
    EXPECT_EQ(atlas->GetSprite("panda")->size(), Vec2(46));
}

TEST_F(BakeTest, EveryFaultIsReportedOnceInOneRun) {
    Write("c/materials/broken.json5", "{\nshader 1}");
    Write("c/panels/faulty.json5", R"({children: [
        {Imago: {}},
        {use: "a/picture", sprite: "@icons#absent"},
        {use: "a/picture", Image: {colour: "#fff"}},
        {use: "a/picture", sprite: "@icons#bad"},
        {MeshRenderer: {material: "@materials/broken"}},
    ]})");
    Write("c/panels/shop.json5", "{}");
    Write("c/sprites/icons.json5", "{\nred: '🍎',\nbad: {svg: 'square', fil: '#fff'}}");
    Write("c/stray.json5", "{}");

    const auto fault = [](const char* place, const char* reason) { return AllOf(HasSubstr(place), HasSubstr(reason)); };
    const auto expected =
        ElementsAre(fault("broken.json5:2:", "expected ':'"), fault("faulty.json5:2:", "Imago"),
                    fault("faulty.json5:3:", "@icons#absent"), fault("faulty.json5:4:", "colour"),
                    fault("c/panels/shop.json5:", "b/panels/shop.json5"), fault("icons.json5:2:", "another \"red\""),
                    fault("icons.json5:3:", "\"fil\""), fault("stray.json5:", "no kind folder"));
    // The second run finds the cache and package of the first, and must still report the same
    // faults in the same order.
    EXPECT_THAT(Run().faults, expected);
    EXPECT_THAT(Run().faults, expected);
}

TEST_F(BakeTest, AnAtlasThatATemplateLoadsByNameMustExist) {
    Write("c/panels/fine.json5", R"({VSpriteAtlasCollector: {spriteAtlas: ["icons"]}})");
    Write("c/widgets/faulty.json5", R"({children: [{VSpriteAtlasCollector: {spriteAtlas: ["absent"]}}]})");
    // The panel that names an existing atlas adds no fault, so exactly one is expected.
    EXPECT_THAT(Run().faults, ElementsAre(AllOf(HasSubstr("faulty.json5"), HasSubstr("absent"))));
}

TEST_F(BakeTest, TheBytesAreTheSameWithAndWithoutTheCache) {
    ASSERT_THAT(Run("first").faults, IsEmpty());
    // This run shares the first one's cache, while the next has a cache of its own and must do all
    // the work again.
    Run("from_cache");
    Run("afresh", "other_cache");
    EXPECT_EQ(ContentsOf("first"), ContentsOf("from_cache"));
    EXPECT_EQ(ContentsOf("first"), ContentsOf("afresh"));
}

TEST_F(BakeTest, OnlyWhatChangedIsDoneAgain) {
    dearSteps = 0;
    Write("test_dear_files/dear.txt", "one");
    EXPECT_FALSE(Run().wasUpToDate);
    EXPECT_TRUE(Run().wasUpToDate);

    const std::string atlasFile = PathOf("package/android/") + kAtlasPath;
    // An unchanged identity later shows that the file was left alone, which equal contents would
    // not prove.
    const std::string atlasIdentity = FileIdentity(atlasFile);
    Files::Remove(PathOf("content/b/panels/shop.json5"));
    EXPECT_FALSE(Run().wasUpToDate);
    // Removing a source must also remove what it produced.
    EXPECT_FALSE(Files::Exists(PathOf("package/android/uiproject/assets/vbundles/vpanels/shop.object")));
    EXPECT_EQ(FileIdentity(atlasFile), atlasIdentity);
    // Only the first of the three runs did the step. The third had work to do but took this result
    // from the cache.
    EXPECT_EQ(dearSteps, 1);

    // No source has changed here, so the bake has to notice the missing output itself.
    Files::Remove(atlasFile);
    Run();
    EXPECT_TRUE(Files::Exists(atlasFile));

    Write("test_dear_files/dear.txt", "two");
    Run();
    EXPECT_EQ(Files::Read(PathOf("package/dear.txt")), "two");
}

}  // namespace
}  // namespace Bake
