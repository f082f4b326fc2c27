/*
 * Plays the opening of the game as one continuous session: win a level, place a building, upgrade
 * two more, level up, open the zoo and start the game again. Each step pays for or unlocks the
 * next, so the order can't be changed freely. The last part relaunches and compares the save with
 * values noted before.
 */
#include "tests/game_support/builder_test.h"
#include "tests/game_support/test_player.h"

namespace Menagerie {
namespace {

/// A new player's first quarter of an hour, by taps alone.
class CoreLoopTest : public Testing::BuilderTest {
protected:
    void SetUp() override { LaunchToHome(); }

    void LaunchToHome() {
        Launch();
        Tap("MFirstLoadingPanel/play");
        Wait("MHomePanel");
    }

    // Starts and ends on the home panel, so it can be repeated in a loop.
    void WinALevel() {
        Tap("MHomePanel/play");
        Tap("MEnterGamePanel/play");
        Testing::TestPlayer(session()).WinLevel();
        Tap("MVictoryPanel/collect");
        Wait("MHomePanel");
    }

    void ContinueFromLevelUp() {
        Wait("MLevelUpPanel");
        RunSeconds(2);
        Tap("MLevelUpPanel/bg");
    }
};

TEST_F(CoreLoopTest, WinBuildLevelUpOpenTheZooAndComeBack) {
    WinALevel();
    const int goldAfterWin = gold();
    EXPECT_GT(goldAfterWin, 50);

    Choose(kPanda, "buy");
    // The first drag leads to a spot where confirming is impossible, the second to a valid one.
    // Gold is untouched until the confirm tap, which takes 40.
    DragBy(0, -1);
    EXPECT_FALSE(CanTap("confirm"));
    DragBy(2, 1);
    const Vec3 place = zoo().activeBuilding()->position();
    EXPECT_EQ(gold(), goldAfterWin);
    Tap("confirm");
    Wait("MHomePanel");
    EXPECT_EQ(gold(), goldAfterWin - 40);

    for (const int key : {EBuildingKey::Pond, EBuildingKey::Doors}) {
        Tap("MHomePanel/building");
        TapOnCard(key, "upgrade");
        Wait("MHomePanel");
    }
    ContinueFromLevelUp();

    while (Count(EItem::GAMESTAGE) < 6) WinALevel();
    const int dollarsBeforeOpening = Count(EItem::DOLLAR);
    Tap("MHomePanel/door");
    Tap("MOpenZooPanel/open");
    ASSERT_TRUE(RunUntil([&] { return Count(EItem::DOLLAR) > dollarsBeforeOpening; }));
    RunSeconds(12);
    Shot("core_loop");
    // Noted after the zoo has run for twelve seconds, so income earned until then must survive the
    // relaunch.
    const int goldLeft = gold();
    const int dollarsLeft = Count(EItem::DOLLAR);

    LaunchToHome();
    EXPECT_EQ(zoo().GetBuildingModel(kPanda)->position(), place);
    EXPECT_EQ(RecordOf(EBuildingKey::Doors)->uiLevel(), 1);
    EXPECT_EQ(Count(EItem::SHOW_LEVEL), 2);
    EXPECT_EQ(Count(EItem::GAMESTAGE), 6);
    EXPECT_EQ(gold(), goldLeft);
    EXPECT_EQ(Count(EItem::DOLLAR), dollarsLeft);
    EXPECT_TRUE(Shows("00:04:")) << "the zoo is still open";
    EXPECT_EQ(Do("stats")["errors"].Dump(), "0");
}

}  // namespace
}  // namespace Menagerie
