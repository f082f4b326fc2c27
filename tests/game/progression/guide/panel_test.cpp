/*
 * Puts the guide's panel into situations that the shipped script does not bring: early taps, taps
 * beside the target, dialogs that cut in, and steps whose target or successor is not there. A test
 * first bends the rows or the queue of steps, then lets home, a level or the welcome bring the
 * step, and last checks that the player has home or the board back. Rows are bent after the last
 * Load, because a launch restores them. The tile lessons at the end run one check over several
 * levels.
 */
#include "game/foundation/dialogs/m_common_dialog_box_panel.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/progression/task_panel/m_game_task_panel.h"
#include "platform/anim/cutout_figure.h"
#include "tests/game/progression/guide/guide_test.h"

namespace Menagerie {
namespace {

using testing::Contains;
using testing::HasSubstr;

class GuidePanelTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Load();
    }

    // A point that is no step's target, for steps that end or turn a page on a tap anywhere.
    void TapTheSky() { session().Tap({640, 60}); }
    // The dialog must push the step off the screen at once. EndInterruption closes it, and the
    // guide then chooses anew.
    void Interrupt() {
        V::UIModule().OpenPanel<MCommonDialogBoxPanel>({.textIDs = {280001}});
        Wait("MCommonDialogBoxPanel");
        EXPECT_EQ(shownKey(), 0);
    }
    void EndInterruption() { V::UIModule().ClosePanel<MCommonDialogBoxPanel>(); }

    // Brings step 1003 at home. Edits to rows belong after this call, since its Load would undo
    // them.
    void StartMovingLesson() {
        Own(kPanda);
        SetCount(EItem::GAMESTAGE, 4);
        Load();
        GoHome();
    }
    void StartLevel() { MahjPlayGameLogic::MGamePlaySingle::Current().StartGame(); }
    // A key that no tile on the board has is passed over silently, so a missed tap shows only in
    // what the test checks afterwards.
    void TapTile(int positionKey) {
        for (const auto& tile : player().Look()) {
            if (tile.positionKey() == positionKey) player().Tap(tile);
        }
    }
};

TEST_F(GuidePanelTest, OnlyATapOnThePresentedTargetGetsThrough) {
    GoHome();
    ASSERT_TRUE(RunUntil([] { return guide().TargetOfClickEffect() != nullptr; }));
    const Vec2 play = WindowPointOf(*guide().TargetOfClickListener());
    // The point is kept, because the same tap that is too early here must work once the step takes
    // input.
    session().Tap(play);
    EXPECT_EQ(player().WaitForGuideStep(), 10010) << "the spotlight was still closing in";

    // The building button is a sibling of the target. Half a second gives its panel time to open
    // if the tap did get through.
    session().Tap(WindowPointOf(*guide().TargetOfClickListener()->Find("../building")));
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen("MBuildingPanel"));
    session().Tap(play);
    Wait("MEnterGamePanel");
}

TEST_F(GuidePanelTest, ATapOnATargetWhosePanelTakesNoTapsDoesNotEndTheStep) {
    GoHome();
    ASSERT_EQ(player().WaitForGuideStep(), 10010);
    // The task panel now lies over home. Play still acts, which shows in the panel it leaves
    // waiting, but the step must stay on show and out of the archive.
    V::UIModule().OpenPanel<MGameTaskPanel>();
    session().Tap(WindowPointOf(*guide().TargetOfClickListener()));
    ASSERT_TRUE(V::UIModule().IsAnyDynamicPanelWaiting()) << "home's Play did not act";
    EXPECT_EQ(shownKey(), 10010);
    EXPECT_FALSE(Step(10010)->IsArchived());
}

TEST_F(GuidePanelTest, WithoutAMaskAStepOnlyPoints) {
    // With its mask the step swallows the back key, as the tutorial test checks at each step.
    // Without it the key reaches home, which asks whether to leave.
    EditRow(10010).mask = -1;
    GoHome();
    player().WaitForGuideStep();
    Do("key back");
    Wait("MOutAppPanel");
}

TEST_F(GuidePanelTest, TapsTurnThePagesButNotAtOnce) {
    EditRow(1001).content = {280001, 280002};
    guide().BeginFirstLoadGuide();
    ASSERT_TRUE(RunUntil([this] { return Shows("welcome"); }));
    // This tap comes the moment the first page shows and must be ignored. The two seconds prove
    // that it was not merely acted on late.
    TapTheSky();
    RunSeconds(2);
    EXPECT_TRUE(Shows("welcome"));

    TapTheSky();
    EXPECT_TRUE(Shows("quiet"));
    // The second page still belongs to the same step, so turning to it completes nothing.
    EXPECT_EQ(player().WaitForGuideStep(), 1001);
}

TEST_F(GuidePanelTest, TheKeeperGreetsEachTimeSheComesAndThenStandsBy) {
    const Ref<CutoutFigure> keeper = guide().gameobject()->FindDeep("ld_icon")->Get<CutoutFigure>();
    // Returns as soon as the step and the figure are both there, early enough to catch the
    // greeting before it gives way to idle.
    const auto comesWith = [&](int key) {
        return RunUntil([&] { return shownKey() == key && keeper->node().activeInHierarchy(); });
    };
    guide().BeginFirstLoadGuide();
    ASSERT_TRUE(comesWith(1001));
    EXPECT_TRUE(keeper->IsInState("greet"));
    RunSeconds(2);
    EXPECT_TRUE(keeper->IsInState("idle"));

    Obey({1001});
    ASSERT_TRUE(comesWith(1002));
    EXPECT_TRUE(keeper->IsInState("greet"));
}

TEST_F(GuidePanelTest, AWelcomeThatEndsEarlyGoesHome) {
    EditRow(1001).nextID = 0;
    // Finishing 10023 archives the steps that wait for it, so that the first level's lesson does
    // not claim home. With nextID at 0 nothing follows the welcome either.
    M::GuideModule().FinishGuideData(*Step(10023));
    guide().BeginFirstLoadGuide();
    Obey({1001});
    ExpectFreeAtHome();
}

TEST_F(GuidePanelTest, HomeComesBackWhenTheBuildingIsMissing) {
    StartMovingLesson();
    // Step 1003 takes the player from home to a building. The zoo does not have this one, so the
    // guide has to bring home back by itself.
    EditRow(1003).targetParams = {"20002"};
    Obey({1003});
    ExpectFreeAtHome();
}

TEST_F(GuidePanelTest, HomeComesBackWhenNoStepWaitsAtTheBuilding) {
    StartMovingLesson();
    // Only the follower leaves the queue. Step 1003 still runs and arrives at a building where
    // nothing waits.
    M::GuideModule().RemoveTriggeredGuideData(*Step(1004));
    Obey({1003});
    ExpectFreeAtHome();
}

TEST_F(GuidePanelTest, HomeComesBackAfterAnInterruptionAtTheBuilding) {
    StartMovingLesson();
    Obey({1003, 1004});
    Interrupt();
    // Home stays closed under the dialog and returns only after it has gone.
    EXPECT_FALSE(IsOpen("MHomePanel"));
    EndInterruption();
    ExpectFreeAtHome();
}

TEST_F(GuidePanelTest, AnInterruptedTileStepFreesTheBoard) {
    StartLevel();
    player().WaitForGuideStep();
    Interrupt();
    // Done while the dialog is up, so that no tile step returns when it closes. The board must
    // then obey the player: 10712 and 10714 are a pair, and two tiles go.
    M::GuideModule().FinishGuideData(*Step(10023));
    EndInterruption();
    RunSeconds(1);

    const std::size_t tiles = player().Look().size();
    TapTile(10712);
    TapTile(10714);
    EXPECT_EQ(player().Look().size(), tiles - 2);
}

TEST_F(GuidePanelTest, ATileTappedAsSoonAsTheBlockerLiftsCounts) {
    EditRow(10020).targetType = static_cast<int>(EGuideTargetType::SingleMahjongCard);
    StartLevel();
    // Waits for the dialog's own end rather than for WaitForGuideStep, so that the tap falls at
    // the first moment the board is open.
    ASSERT_TRUE(RunUntil([] { return guide().DialogComponent().state() == MDialogComponent::EState::ended; }));
    TapTile(606);
    EXPECT_TRUE(Step(10020)->IsCompleted());
}

TEST_F(GuidePanelTest, ATileStepEndedByATapAnywhereFreesTheBoard) {
    EditRow(10020).targetType = static_cast<int>(EGuideTargetType::SingleMahjongCard);
    EditRow(10020).completeCondition = static_cast<int>(EGuideCompleteCondition::ClickAnyArea);
    StartLevel();
    EXPECT_EQ(player().WaitForGuideStep(), 10020);
    EditRow(10023).hopperID = 0;
    // Finishing the later step must not take away the one on show, which still waits for its own
    // tap.
    M::GuideModule().FinishGuideData(*Step(10023));
    const std::size_t tiles = player().Look().size();
    RunSeconds(1);
    EXPECT_EQ(shownKey(), 10020);

    TapTheSky();
    EXPECT_TRUE(Step(10020)->IsCompleted());
    RunSeconds(1);
    TapTile(10712);
    TapTile(10714);
    EXPECT_EQ(player().Look().size(), tiles - 2);
}

TEST_F(GuidePanelTest, APairsDelayedCompletionEndsWithItsStep) {
    StartLevel();
    player().WaitForGuideStep();
    TapTile(620);
    TapTile(606);
    // The pair is matched, but the step completes only after a delay, and the dialog cuts in
    // before that. Step 10022 then takes its place, and the old completion must not end it within
    // the three seconds.
    Interrupt();
    M::GuideModule().RemoveTriggeredGuideData(*Step(10020));
    EditRow(10022).priority = 1;
    EndInterruption();
    RunSeconds(3);
    EXPECT_EQ(shownKey(), 10022);
}

TEST_F(GuidePanelTest, ABoosterEndsATileStep) {
    SetCount(EItem::GAMESTAGE, 7);
    StartLevel();
    EXPECT_EQ(player().WaitForGuideStep(), 10090);
    // The player uses the booster instead of the tiles that the step points at. The step must give
    // way at once.
    Tap("MGamingPanel/shuffle");
    EXPECT_EQ(shownKey(), 0);
}

TEST_F(GuidePanelTest, APlayerWhoCancelsThePandasIsStillTaughtTheRest) {
    SetCount(EItem::GAMESTAGE, 2);
    GoHome();
    Obey({10040, 10041});
    WaitForEditBar();
    Tap("cancel");
    ExpectFreeAtHome();

    // Set without a relaunch, so the guide that was left in the middle of the panda lesson has to
    // pick up the next one by itself.
    SetCount(EItem::GAMESTAGE, 6);
    Obey({10060, 10061});
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

TEST_F(GuidePanelTest, AChainWhoseNextStepHasGoneDoesNotSilenceTheGuide) {
    // The chain now leads from 10010 to 10030. Whatever becomes of that follower, the guide must
    // still speak when stage 3 makes 10070 due.
    EditRow(10010).nextID = 10030;
    EditRow(10010).completeCondition = static_cast<int>(EGuideCompleteCondition::ClickAnyArea);
    M::GuideModule().InsertNormalPriorityTriggeredGuideData(Step(10030));
    GoHome();
    Obey({10010});

    SetCount(EItem::GAMESTAGE, 3);
    EXPECT_EQ(player().WaitForGuideStep(), 10070);
}

TEST_F(GuidePanelTest, AStepWithoutItsTargetIsTriedOnce) {
    EditRow(10010).targetParams = {"nowhere"};
    EditRow(10010).nextID = 0;
    GoHome();
    ExpectFreeAtHome();
    // Leaving stage 1 and coming back makes the step due afresh. It must not be tried again, so
    // its error is logged exactly once.
    SetCount(EItem::GAMESTAGE, 5);
    SetCount(EItem::GAMESTAGE, 1);
    RunSeconds(1);
    EXPECT_THAT(logs().errors(), Contains(HasSubstr("key = 10010")).Times(1));
}

/// A step on tiles of a kind that is new, at the start of the level that brings it.
struct TileLesson {
    int stage;
    int key;
    MahjPlayGameLogic::EPropType upgraded;  ///< Whose show lies over the board as the level begins.
    bool isSpoken;                          ///< Else the step points at once.
};

class TileLessonTest : public GuidePanelTest, public testing::WithParamInterface<TileLesson> {};

// Enters the level through home as a player does, so that a booster's show and the guide's step
// meet on the board in their real order.
TEST_P(TileLessonTest, TheTilesCanBeTappedAsSoonAsTheStepTakesInput) {
    const TileLesson lesson = GetParam();
    SetCount(EItem::GAMESTAGE, lesson.stage);
    Load();
    M::Archive().mahjGameEvent().SetUpPropAble(lesson.upgraded);
    // Without speech the step points sooner, which leaves the show less time to clear the board.
    if (!lesson.isSpoken) EditRow(lesson.key).side = 0;
    GoHome();
    Tap("MHomePanel/play");
    Wait("MEnterGamePanel");
    RunFrames(30);
    Tap("MEnterGamePanel/play");
    ASSERT_EQ(player().WaitForGuideStep(), lesson.key);

    const GuideStep step = Step(lesson.key);
    for (const Testing::TestPlayer::Tile& tile : player().Look()) {
        // The step names two tiles. Each must have a point where a tap can reach it.
        if (tile.positionKey() != step->TargetKey(0) && tile.positionKey() != step->TargetKey(1)) continue;
        ASSERT_TRUE(tile.point) << "tile " << tile.positionKey() << " is out of reach";
        player().Tap(tile);
    }
    EXPECT_TRUE(RunUntil([&] { return step->IsCompleted(); }, 120));
}

using enum MahjPlayGameLogic::EPropType;
// Each of the two levels runs three ways: without a show, with a show and speech, and with a show
// and no speech.
INSTANTIATE_TEST_SUITE_P(StonesAndCages, TileLessonTest,
                         testing::Values(TileLesson{16, 10091, None, true}, TileLesson{26, 10092, None, true},
                                         TileLesson{16, 10091, Find, true}, TileLesson{26, 10092, Find, true},
                                         TileLesson{16, 10091, Find, false}, TileLesson{26, 10092, Find, false}));

}  // namespace
}  // namespace Menagerie
