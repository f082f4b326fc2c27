/*
 * Exercises the hints for buildings that the player could buy or upgrade: bubbles among the
 * children of MSceneToolsPanel, with a ghost in the park for a new building. ShowHints sets the
 * stage, asks for the preview, aims the camera and waits. The tests then count the bubbles, tap
 * the first one or ask the park where a ghost stands.
 */
#include "framework/ui/v_ui_module.h"
#include "game/foundation/m.h"
#include "game/home/m_home_panel.h"
#include "game/progression/achievements/m_achievement_data.h"
#include "game/progression/achievements/m_achievement_module.h"
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"
#include "platform/host/screen.h"
#include "platform/ui/coordinates.h"
#include "tests/game_support/builder_test.h"

namespace Menagerie {
namespace {

class PreviewTest : public Testing::BuilderTest {
protected:
    static constexpr int kSecondShop = 30002;

    void ShowHints(Vec3 lookAt) {
        SetCount(EItem::GAMESTAGE, 5);
        zoo().CreateBuildingPreview();
        zoo().TweenCameraFocus(lookAt, 0);
        RunSeconds(2.5);
    }

    static std::vector<Node*> bubbles() {
        std::vector<Node*> nodes = V::Panel<MSceneToolsPanel>()->gameobject()->children();
        // Only children with a "click" node count as bubbles. The order of the panel's children is
        // kept, which TapFirstHint needs to find the oldest at the back.
        std::erase_if(nodes, [](const Node* node) { return !node->Find("click"); });
        return nodes;
    }

    /// Newer bubbles lie behind older ones.
    void TapFirstHint() { session().Tap(WindowPointOf(*bubbles().back()->Find("click"))); }
    static Vec3 DefaultPlaceOf(int key) { return V::RowData<BuildingRowData>(key)->defPos; }
};

TEST_F(PreviewTest, NoneShowBeforeTheFeatureOpens) {
    SetPlayerLevel(3);
    // Called directly, because ShowHints would raise GAMESTAGE to 5; the player level alone must
    // not bring hints.
    zoo().CreateBuildingPreview();
    RunSeconds(1.5);
    EXPECT_THAT(bubbles(), testing::IsEmpty());
}

TEST_F(PreviewTest, AnUpgradeComesFirstAndThreeAreTheMost) {
    SetPlayerLevel(3);
    Own(kPanda);
    // Exactly the price of the panda's upgrade: the tap on the first hint brings it to level 1 and
    // the gold from 90 to 0.
    SetCount(EItem::GOLD, 90);
    ShowHints({13, 0, 14});
    Shot("preview_hints");
    EXPECT_EQ(bubbles().size(), 3u);
    EXPECT_FALSE(zoo().Try2GetBuildingPosition(20002)) << "an animal that is not owned";
    EXPECT_FALSE(zoo().Try2GetBuildingPosition(40001)) << "a fourth";
    EXPECT_EQ(zoo().Try2GetBuildingPosition(kSecondShop), DefaultPlaceOf(kSecondShop));

    TapFirstHint();
    EXPECT_THAT(bubbles(), testing::IsEmpty());
    ASSERT_TRUE(RunUntil([] { return RecordOf(kPanda)->uiLevel() == 1; }));
    EXPECT_EQ(gold(), 0);
    RunSeconds(1.5);
    EXPECT_EQ(bubbles().size(), 3u);
}

TEST_F(PreviewTest, AHintIsMarkedOnceAMainTaskAsksForItsBuilding) {
    SetPlayerLevel(2);
    ShowHints(DefaultPlaceOf(kKiosk));
    const auto isMarked = [](const Node* bubble) { return bubble->FindDeep("achivement")->activeSelf(); };
    EXPECT_EQ(std::ranges::count_if(bubbles(), isMarked), 0);

    // Completes and collects the front task, one after another, until a task asks for the kiosk.
    // Each round needs a triggered task with at least one goal, because front() is taken of both
    // lists.
    while (!M::AchievementModule().CheckIfBuildingAssociatedByTask(kKiosk)) {
        const auto task = M::AchievementModule().treiggeredList().front();
        task->CompleteCondition(task->goals().front().kind);
        task->UIReceive();
    }
    EXPECT_TRUE(isMarked(bubbles().back()));
    Shot("preview_task_mark");
}

TEST_F(PreviewTest, ABubbleKeepsUpWithAMovingCamera) {
    SetPlayerLevel(2);
    ShowHints(DefaultPlaceOf(kKiosk));
    zoo().TweenCameraFocus(DefaultPlaceOf(kKiosk) + Vec3(-6, 0, 6), 0);
    RunSeconds(0.4);
    // The bubble hangs beside the ghost, 1.5 units off on both axes. Only x is compared, to within
    // one pixel, after the camera has moved by (-6, 0, 6).
    const Vec2 anchor = WindowPointOf(DefaultPlaceOf(kKiosk) + Vec3(-1.5f, 0, 1.5f));
    const RectTransform& bubble = *bubbles().back()->Get<RectTransform>();
    EXPECT_NEAR(Screen::ToWindow(ScreenPointOf(bubble.node())).x, anchor.x, 1);
}

TEST_F(PreviewTest, ABubbleDoesNothingOnceTheHomeScreenHasGivenWay) {
    struct Way {
        const char* what;
        std::function<void()> giveWay;
        std::function<void()> comeBack;
    };
    const Way ways[] = {
        {"to a panel on its way over it", [this] { Tap("MHomePanel/achievement"); },
         [this] { Tap("MGameTaskPanel/close"); }},
        // Closed for the park, with nothing on its way; the bubbles stay for a moment.
        {"to the park",
         [this] {
             V::UIModule().ClosePanel<MHomePanel>();
             // A failed ASSERT leaves only this lambda, not the test body that called it.
             ASSERT_TRUE(RunUntil([] { return V::Panel<MHomePanel>()->isClosed(); }));
             ASSERT_FALSE(V::UIModule().IsAnyDynamicPanelWaiting());
         },
         [] { MHomePanel::ReturnHome(); }},
    };
    SetPlayerLevel(2);
    // With no gold, a hint that accepts the tap opens MRequestCoinPanel, so that panel tells
    // whether the tap was acted on.
    SetCount(EItem::GOLD, 0);
    ShowHints(DefaultPlaceOf(kKiosk));
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        way.giveWay();
        TapFirstHint();
        RunSeconds(1);
        EXPECT_FALSE(IsOpen("MRequestCoinPanel"));

        way.comeBack();
        Wait("MHomePanel");
        // The same tap now works, which shows that the earlier one was refused and did not simply
        // miss.
        TapFirstHint();
        Wait("MRequestCoinPanel");
        Tap("MRequestCoinPanel/close");
        Wait("MHomePanel");
        RunSeconds(2);
    }
}

TEST_F(PreviewTest, AGhostBlocksOnlyItsOwnCells) {
    SetPlayerLevel(3);
    ShowHints({13, 0, 14});
    // It stands next to the second shop's ghost.
    EXPECT_EQ(zoo().Try2GetBuildingPosition(40001), DefaultPlaceOf(40001));
}

TEST_F(PreviewTest, AGhostIsBoughtWhereItStandsButNotDuringALockedMove) {
    SetPlayerLevel(2);
    SetCount(EItem::GOLD, 60);
    const Vec3 place = DefaultPlaceOf(kKiosk);
    ShowHints(place);

    bool hasArrived = false;
    // The last argument locks the move. Even with a duration of 0, a tap straight after the call
    // still falls within it, so the hint does not answer; the callback reports the arrival within
    // the next half second.
    zoo().TweenCameraFocus(place + Vec3(3, 0, 0), 0, {*this, [&] { hasArrived = true; }}, true);
    TapFirstHint();
    RunSeconds(0.5);
    EXPECT_TRUE(hasArrived);
    EXPECT_FALSE(RecordOf(kKiosk));

    TapFirstHint();
    WaitForEditBar();
    EXPECT_THAT(bubbles(), testing::IsEmpty());
    Tap("confirm");
    ASSERT_TRUE(RunUntil([] { return RecordOf(kKiosk)->uiPlacement(); }));
    EXPECT_EQ(RecordOf(kKiosk)->latestPos(), place);
    EXPECT_EQ(gold(), 0);
}

}  // namespace
}  // namespace Menagerie
