/*
 * Restarts the running game again and again and checks that nothing piles up. One test restarts
 * from the start screen, the other from the middle of a level, and both wait until play can be
 * tapped before they count what is alive.
 */
#include "framework/core/v_launch_manager.h"
#include "framework/core/v_logic.h"
#include "platform/anim/tween.h"
#include "platform/scene/scene.h"
#include "tests/game_support/level_test.h"

namespace Trelix {
namespace {

using SoftRestartTest = Testing::DriveTest;

TEST_F(SoftRestartTest, TwentyOfThemLogNoErrorAndLeaveTheSameObjectsAlive) {
    const auto awaitStartScreen = [this] {
        RunFrames(2);
        ASSERT_TRUE(RunUntil([this] { return CanTap("MFirstLoadingPanel/play"); }));
        RunSeconds(3);
    };
    Launch();
    awaitStartScreen();

    std::vector<std::array<int, 3>> counts;
    for (int round = 0; round < 20; ++round) {
        VLaunchManager::instance()->ReStart(true);
        awaitStartScreen();
        counts.push_back({Scene::Current().nodeCount(), VLogic::LiveCount(), LiveTweenCount()});
    }

    // The yardstick is the count after the first restart, not after the launch, so a single
    // leftover node, logic or tween per round fails here.
    EXPECT_THAT(counts, testing::Each(counts.front()));
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

using SoftRestartInALevelTest = Testing::LevelTest;

TEST_F(SoftRestartInALevelTest, LeavesNothingOfTheBoardAndTheNextLevelPlays) {
    std::vector<int> logicCounts;
    for (int round = 0; round < 3; ++round) {
        EnterLevel(5);
        player().MakeMove();
        VLaunchManager::instance()->ReStart(false);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([this] { return CanTap("MFirstLoadingPanel/play"); }));
        RunSeconds(3);
        logicCounts.push_back(VLogic::LiveCount());
        Tap("MFirstLoadingPanel/play");
        WaitForZoo();
    }

    // Round 0 is left out of the comparison; only the second and third rounds must agree.
    EXPECT_EQ(logicCounts[2], logicCounts[1]);
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Trelix
