/*
 * Builds boxes from template text and checks where they land on a 1920 × 1080 screen, with y
 * measured up from the bottom. Later tests change the window, parent, camera or position after the
 * build and check which layout values are kept.
 */
#include "platform/host/screen.h"
#include "platform/ui/coordinates.h"
#include "platform/ui/ui_tweens.h"
#include "tests/platform/ui/ui_test.h"

namespace Testing {
namespace {

using namespace Platform;
using RectTransformTest = UiTest;

TEST_F(RectTransformTest, TemplateFormsLandWhereTheySayAndSurviveACopy) {
    // Size is 100 when omitted, and the pivot follows a named anchor: top-left with y -30 puts the
    // top edge at 1050, so a height of 50 starts at 1000. Insets run left, top, right, bottom, so
    // [10,20,30,40] leaves 1880 by 1020.
    const std::pair<std::string, Rect> cases[] = {
        {"", {910, 490, 100, 100}},
        {"'anchor':'top-left', 'pos':[20,-30], 'size':[200,50]", {20, 1000, 200, 50}},
        {"'anchor':'right', 'pivot':'center', 'size':40", {1900, 520, 40, 40}},
        {"'anchor':[0.25,0.5]", {430, 490, 100, 100}},
        {"'anchor':'fill', 'insets':[10,20,30,40]", {10, 40, 1880, 1020}},
        {"'anchor':'fill', 'pivot':[0,1], 'insets':[10,20]", {10, 20, 1900, 1040}},
        {"'anchor':'bottom-fill', 'size':[0,80], 'pos':[0,5], 'insets':100", {100, 5, 1720, 80}},
    };
    for (const auto& [fields, expected] : cases) {
        const Ref<Node> original = Build("{'name':'box', 'Rect':{" + fields + "}}");
        EXPECT_EQ(Sides(ScreenRect("box")), Sides(expected)) << fields;

        // The lookup is by name, so the original has to go before "box" can mean the copy.
        const Ref<Node> copy = original->Clone(canvas->node());
        original->DestroyNow();
        EXPECT_EQ(Sides(ScreenRect("box")), Sides(expected)) << "a copy of " << fields;
        copy->DestroyNow();
    }
}

TEST_F(RectTransformTest, AnchoredChildrenFollowTheWindowsShape) {
    Build("{'Rect':{'anchor':'fill'}, 'children':[{'name':'corner', 'Rect':{'anchor':'top-right'}}]}");
    Screen::SetWindowSize({2000, 1000});
    RunFrames();
    // The canvas stays 1080 units high and becomes 2160 wide, so x is 2160 - 100.
    EXPECT_EQ(Sides(ScreenRect("corner")), Sides({2060, 980, 100, 100}));
}

TEST_F(RectTransformTest, MovingTheNodeShowsInTheAnchoredPositionAndOutlastsAResize) {
    const Ref<Node> parent = Build("{'Rect':{'size':400}, 'children':[{'name':'box', 'Rect':{'anchor':'left'}}]}");
    const Ref<RectTransform> box = Find<RectTransform>("box");
    box->node().SetLocalPosition({-150, 10, 0});
    EXPECT_EQ(box->anchoredPosition(), Vec2(50, 10));

    parent->Get<RectTransform>()->SetSize({600, 400});
    // The parent's left edge moves from -200 to -300, and the box stays 50 to its right.
    EXPECT_EQ(box->node().localPosition(), Vec3(-250, 10, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsEitherTheAnchoredPositionOrThePlaceOnScreen) {
    const Ref<Node> small = Build("{'Rect':{'anchor':'bottom-left', 'size':300}}");
    const Ref<Node> box = Build("{'name':'box', 'Rect':{'anchor':'fill', 'insets':50}}");
    box->SetParent(small);
    // The insets are kept, not the size: 300 - 2 × 50 = 200.
    EXPECT_EQ(Sides(ScreenRect("box")), Sides({50, 50, 200, 200}));
    box->SetParent(canvas->node(), Keep::WorldPose);
    EXPECT_EQ(Sides(ScreenRect("box")), Sides({50, 50, 200, 200}));
}

TEST_F(RectTransformTest, ConversionsAgreeThroughBothKindsOfCamera) {
    Build("{'name':'box', 'rotation':[0,0,90], 'scale':[2,2,1], 'Rect':{'pos':[100,0], 'size':[100,20]}}");
    const RectTransform& box = *Find<RectTransform>("box");
    for (const bool isOrthographic : {true, false}) {
        Camera& camera = *canvas->camera();
        camera.SetOrthographic(isOrthographic);
        RunFrames();
        EXPECT_LT(glm::distance(ScreenPointOf(box.node()), Vec2(1060, 540)), 0.1f);
        // The quarter turn points local x up the screen, so 60 above the centre is 60 / 2 = 30
        // along x. Below, 90 above gives 45, within the half width of 50, while 30 sideways gives
        // 15, outside the half height of 10.
        EXPECT_LT(glm::distance(ScreenToLocal(box, {1060, 600}, camera), Vec2(30, 0)), 0.1f);
        EXPECT_TRUE(ContainsScreenPoint(box, {1060, 630}, camera));
        EXPECT_FALSE(ContainsScreenPoint(box, {1090, 540}, camera));
    }
}

TEST_F(RectTransformTest, TweensOfTheTwoAxesCombine) {
    const auto box = Build("{'Rect':{'anchor':'top-left'}}")->Get<RectTransform>();
    TweenAnchoredX(*this, box, 30, 0.2f);
    TweenAnchoredY(*this, box, -70, 0.4f);
    RunSeconds(0.5);
    EXPECT_EQ(box->anchoredPosition(), Vec2(30, -70));
}

}  // namespace
}  // namespace Testing
