/*
 * Starts the game as a player would and checks the way to the play button, then what soft
 * restarts, focus, pauses and unusual devices do to a running game. The fixture does not launch by
 * itself: each test calls `Launch`, and those that need a finished launch go on with
 * `RunToPlayButton`. The drive's commands, such as "pause" or "item", act from outside, while the
 * modules are asked directly for the outcome.
 */
#include "framework/assets/v_load_module.h"
#include "framework/audio/v_audio_module.h"
#include "framework/core/v_launch_manager.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/launch/m_entry.h"
#include "game/foundation/launch/m_first_loading_panel.h"
#include "game/foundation/launch/m_other_loading_panel.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/services/statistics/m_operate_event_record.h"
#include "tests/game_support/drive_test.h"

namespace Menagerie {
namespace {

using testing::IsEmpty;

class LaunchTest : public Testing::DriveTest {
protected:
    void RunToPlayButton() {
        // The button is named with its panel, so a play button elsewhere cannot end the wait
        // early.
        ASSERT_TRUE(RunUntil([this] { return CanTap("MFirstLoadingPanel/play"); }));
    }
};

TEST_F(LaunchTest, ReachesPlayInUnderThreeSecondsWithACleanLog) {
    Launch();
    RunToPlayButton();
    // 180 frames are three seconds at 60 frames a second; counting frames keeps a slow machine
    // from failing this.
    EXPECT_LT(Do("stats")["frame"].AsInt(), 180);
    EXPECT_EQ(V::LoadModule().assetsPerFrame(), 1) << "the launch's haste would make the game stutter";
    EXPECT_TRUE(IsOpen("MFloatPanel"));
    EXPECT_TRUE(IsOpen("MMsgPanel"));
    EXPECT_TRUE(Shows("Play"));

    Tap("play");
    RunSeconds(1);
    EXPECT_FALSE(IsOpen("MFirstLoadingPanel"));
    EXPECT_THAT(logs().errors(), IsEmpty());
    EXPECT_THAT(logs().warnings(), IsEmpty());
}

TEST_F(LaunchTest, ButtonsAndTheBackKeyDoNothingWhileLoading) {
    Launch();
    Wait("MFirstLoadingPanel");
    for (const Ref<Button>& button : V::Panel<MFirstLoadingPanel>()->gameobject()->GetAllInChildren<Button>()) {
        // The click is raised on the button itself, past any check of whether a player could tap
        // it now.
        button->onClick.Raise();
    }
    Do("key back");
    RunToPlayButton();
    EXPECT_FALSE(IsOpen("MDoingPanel"));
    EXPECT_FALSE(IsOpen("MOutAppPanel"));

    // The same key does open the question about leaving once loading is over, so its silence above
    // came from the loading.
    Do("key back");
    Wait("MOutAppPanel");
}

TEST_F(LaunchTest, SoftRestartKeepsTheSaveAndDropsTheLoginOnceBound) {
    Launch();
    RunToPlayButton();
    Do("item 10001 25");
    const int gold = M::ItemModule().GetGold();
    M::Archive().bind_platform_name = "facebook";
    M::Archive().bind_platform_id = "account-4711";
    RunSeconds(2);
    // Binding an account does not remove the button in the running game; only the restart below
    // does.
    EXPECT_TRUE(CanTap("login"));

    VLaunchManager::instance()->ReStart(true);
    // Lets the restart take hold first, or the play button of the old panel could satisfy the wait
    // at once.
    RunFrames(5);
    RunToPlayButton();
    RunSeconds(2);
    EXPECT_EQ(M::ItemModule().GetGold(), gold);
    EXPECT_FALSE(CanTap("login"));
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(LaunchTest, LosingFocusMutes) {
    Launch();
    RunToPlayButton();
    Application::SetFocus(false);
    EXPECT_TRUE(V::AudioModule().isMuted());
    Application::SetFocus(true);
    EXPECT_FALSE(V::AudioModule().isMuted());
}

TEST_F(LaunchTest, EachPauseAddsThePlayTimeSinceTheLast) {
    Launch();
    RunToPlayButton();
    Do("pause");
    Do("resume");
    const MOperateEventRecord& record = M::Archive().operateEventRecord();
    // The first pause has already counted the launch, so only the difference to this value is
    // compared with the ten seconds below.
    const float before = record.GetAllPlayTime();
    EXPECT_GT(before, 0);

    RunSeconds(10);
    Do("pause");
    EXPECT_NEAR(record.GetAllPlayTime() - before, 10, 0.1);
    Do("resume");
}

TEST_F(LaunchTest, OtherLoadingPanelOpens) {
    Launch();
    RunToPlayButton();
    V::UIModule().OpenPanel<VOtherLoadingPanel>();
    Wait("MOtherLoadingPanel");
    Shot("other_loading");
    EXPECT_THAT(logs().warnings(), IsEmpty());
}

TEST_F(LaunchTest, DriveRefusesWhatItCannotDo) {
    Launch();
    // No frame has run yet, so no panel is open and the commands below have no loaded game to act
    // on.
    EXPECT_EQ(Do("panels")["panels"].size(), 0u);
    for (const char* command : {"save", "item 10001 5", "wait MNoSuchPanel 200", "item 7 5"}) {
        EXPECT_FALSE(session().Run(command)["ok"].AsBool()) << command;
    }
}

TEST(QualityLevel, FollowsTheDevice) {
    const auto levelOf = [](int megahertz, int cores, int megabytes) {
        return MEntry::QualityLevelFor(
            {.processorMegahertz = megahertz, .processorCount = cores, .memoryMegabytes = megabytes});
    };
    EXPECT_EQ(levelOf(2500, 5, 5121), 3);
    // This case and the next each fall short in one value alone, 2400 MHz or 4 cores, and that
    // costs the top level.
    EXPECT_EQ(levelOf(2400, 8, 6144), 2);
    EXPECT_EQ(levelOf(3000, 4, 6144), 2);
    EXPECT_EQ(levelOf(3000, 8, 1536), 1);
}

}  // namespace
}  // namespace Menagerie
