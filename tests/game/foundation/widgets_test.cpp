/*
 * Checks small interface widgets one at a time on trees built from JSON or by hand, with no game
 * running around them. Each test sets a widget going, lets frames or seconds pass where it
 * animates, and then compares exact sizes, tints or texts.
 */
#include "game/foundation/ui/m_guided_panel.h"
#include "game/foundation/widgets/m_con_size_fitter.h"
#include "game/foundation/widgets/m_progress_image.h"
#include "game/foundation/widgets/m_text_expand.h"
#include "game/foundation/widgets/m_toggle_group_ui.h"
#include "game/foundation/widgets/mult_button.h"
#include "platform/scene/object_template.h"
#include "platform/ui/layout/layout.h"
#include "tests/support/platform_test.h"

namespace Menagerie {
namespace {

using WidgetsTest = Testing::PlatformTest;

Ref<Node> Build(std::string_view json) {
    return BuildTree(Json::Parse(json));
}

TEST_F(WidgetsTest, RollingMoneyEndsOnTheLatestAmount) {
    Label& label = *Node::Create()->Add<Label>();
    MTextExpand::DoFormatDollar(label, 0, 100, 0.2f);
    RunFrames(3);
    // Starts three frames after the first roll on the same label, so the text must follow the
    // newer target. The 0.3 seconds that follow outlast the 0.2 of the roll.
    MTextExpand::DoFormatDollar(label, 100, 20'000'001, 0.2f);
    RunSeconds(0.3);
    EXPECT_EQ(label.text(), "20,000,001");

    for (int round = 0; round < 2; ++round) {
        label.SetText("250");
        MTextExpand::DoFormatDollar(label, 250, 100, 0.2f);
        RunSeconds(0.3);
        EXPECT_EQ(label.text(), "100");
    }
}

TEST_F(WidgetsTest, ProgressImageIsCutOffBelowItsLeastWidth) {
    const Ref<Node> node =
        Build(R"({"Rect": {}, "Image": {}, "MProgressImage": {"minSize": [40, 30], "maxSize": [400, 30]}})");
    const Image& image = *node->Get<Image>();

    // 0.05 of 400 would be 20 wide, less than the least width of 40. The rectangle stays at 40 and
    // the image shows 20 / 40 = 0.5 of itself instead.
    node->Get<MProgressImage>()->SetFillAmount(0.05f);
    EXPECT_EQ(image.rectTransform()->size(), Vec2(40, 30));
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);

    // 0.5 of 400 is 200, above the least width, so the rectangle itself takes that size and the
    // image is sliced again.
    node->Get<MProgressImage>()->SetFillAmount(0.5f);
    EXPECT_EQ(image.rectTransform()->size(), Vec2(200, 30));
    EXPECT_EQ(image.type(), ImageType::Sliced);
}

TEST_F(WidgetsTest, SizeFitterSizesItsItems) {
    const Ref<Node> node = Build(R"({"Rect": {"size": [100, 60]}, "MConSizeFitter": {},
        "MConSizeFitterGroup": {"items": ["padded", "square"]}, "children": [
            {"name": "padded", "MConSizeFitterItem": {"_padding": 10, "_isMinOpen": true, "_limitValue": [150, 0]}},
            {"name": "square", "MConSizeFitterItem": {"_preserveAspect": true}}]})");
    Layout::Rebuild(*node);
    // The group is 100 by 60. Padding adds 10 to each side, giving 110 by 70, and the limit of 150
    // then raises the width, while the limit of 0 leaves the height alone.
    EXPECT_EQ(node->Find("padded")->Get<RectTransform>()->size(), Vec2(150, 70));
    EXPECT_EQ(node->Find("square")->Get<RectTransform>()->size(), Vec2(100, 100));
}

TEST_F(WidgetsTest, ContactGraphicsFollowTheirButton) {
    const Ref<Node> node = Build(R"({"MultButton": {}, "MultButtonHelper": {"ContackImageList": ["face"]},
        "children": [{"name": "face", "ContactImage": {}}]})");
    const Image& face = *node->Find("face")->Get<Image>();

    // Without the instant flag the tint fades, so it is still white right after the call; with it,
    // as below, the change shows at once.
    node->Get<MultButton>()->DoStateTransition(SelectionState::Pressed, false);
    EXPECT_EQ(face.tint(), kWhite);
    RunSeconds(0.15);
    EXPECT_EQ(face.tint(), ContactImage::Grey);
    node->Get<MultButton>()->DoStateTransition(SelectionState::Normal, true);
    EXPECT_EQ(face.tint(), kWhite);
}

TEST_F(WidgetsTest, ToggleGroupShowsTheGraphicOfTheLastToggleThatIsOn) {
    const Ref<Node> node = Build(R"({"MToggleGroupUI": {"toggles": ["a", "b"], "graphics": ["x", "y"]}, "children": [
        {"name": "a", "Toggle": {}}, {"name": "b", "Toggle": {"isOn": true}}, {"name": "x"}, {"name": "y"}]})");
    RunFrames();
    // Both toggles are on now. The later one in the list wins, not the one switched on last, so
    // "y" stays.
    node->Find("a")->Get<Toggle>()->SetIsOn(true);
    EXPECT_FALSE(node->Find("x")->activeSelf());
    EXPECT_TRUE(node->Find("y")->activeSelf());
}

TEST_F(WidgetsTest, GuideTargetIsScaledUpToItsPanelsRoot) {
    const Ref<Node> root =
        Build(R"({"scale": 0.5, "children": [{"name": "row", "scale": 2, "children": [{"name": "buy"}]}]})");
    // Scales multiply from below the root down to the target: 2 for the row times 1 for "buy". The
    // root's own 0.5 does not count.
    EXPECT_EQ(FindTarget(*root, "row/buy").value().scaleOfPanel, Vec2(2));
    EXPECT_TRUE(logs().errors().empty());

    // The path must start at the root, so a grandchild's bare name finds nothing and logs two
    // errors.
    EXPECT_FALSE(FindTarget(*root, "buy"));
    EXPECT_EQ(logs().Take(LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace Menagerie
