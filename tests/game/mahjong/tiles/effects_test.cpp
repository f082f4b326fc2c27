/*
 * Follows boosters and the closing match of the targets over time, on a board with one normal pair
 * and two stones. A tile is checked shortly before and shortly after the moment at which an effect
 * should reach it. Other tests take the effect templates away, to see that the level still goes on
 * to its win, and watch the time scale until the win panel is open.
 */
#include "platform/core/time.h"
#include "tests/game/mahjong/tiles/tile_test.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

using enum ECardType;
using namespace MahjongAssetDefine;

class BoardEffectsTest : public TileTest {
protected:
    void PlayPairAndStones() {
        // Play() appends the targets, so the normal pair is cards[0] and [1], the stones [2] and
        // [3], and the targets [4] and [5].
        Play({{{8, 6, 0}, Normal, 1}, {{12, 6, 0}, Normal, 1}, {{16, 6, 0}, Stone}, {{20, 6, 0}, Stone}});
    }

    /// Nothing but the tiles is left for the board to drive.
    static bool AreEffectsOver() { return std::ssize(board().dirveList()) == board().GetRemainCardsCount(); }
};

TEST_F(BoardEffectsTest, BoostersStrikeOnTheirCueAndTidyUp) {
    PlayPairAndStones();
    ASSERT_TRUE(level().FireWorks(true, 3));
    // The strike has to fall between 1.85 and 2.1 seconds after the call; for the clean below it
    // is between 1.1 and 1.35.
    RunSeconds(1.85);
    EXPECT_FALSE(cards[0]->isDestroyed());
    RunSeconds(0.25);
    EXPECT_TRUE(cards[0]->isDestroyed() && cards[1]->isDestroyed());

    ASSERT_TRUE(level().Clean(true, 1));
    RunSeconds(1.1);
    EXPECT_EQ(cards[2]->cardType(), Stone);
    RunSeconds(0.25);
    EXPECT_EQ(cards[2]->cardType(), Normal);

    EXPECT_TRUE(RunUntil(AreEffectsOver, 120));
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

TEST_F(BoardEffectsTest, MissingEffectsDoNotHoldTheLevelUp) {
    for (const int key : {EFFECT_ARTILLERY, EFFECT_ROCKET, EFFECT_FIREWORK, EFFECT_CLEAN, EFFECT_BOMB}) LoseEffect(key);
    PlayPairAndStones();

    ASSERT_TRUE(level().FireWorks(true, 3));
    ASSERT_TRUE(RunUntil([] { return level().IsGaming(); }, 30));
    EXPECT_TRUE(cards[0]->isDestroyed());

    ASSERT_TRUE(level().Clean(true, 1));
    ASSERT_TRUE(RunUntil([] { return level().IsGaming(); }, 30));
    EXPECT_EQ(cards[2]->cardType(), Normal);
    EXPECT_TRUE(logs().Contains("The effect 10002 cannot be shown"));

    Match(4, 5);
    Wait("MVictoryPanel");
    EXPECT_TRUE(logs().Contains("AimCardEffect transform is null."));
}

TEST_F(BoardEffectsTest, TheTargetsSlowTheClockUntilTheBoardIsOver) {
    PlayPairAndStones();
    Match(4, 5);
    ASSERT_TRUE(RunUntil([] { return Time::timeScale() != 1; }, 60));
    EXPECT_NEAR(Time::timeScale(), 0.6f, 0.02f);
    // The clock goes on slowing after its first drop to about 0.6.
    RunSeconds(0.8);
    EXPECT_LT(Time::timeScale(), 0.45f);

    Wait("MVictoryPanel");
    EXPECT_FALSE(RunUntil([] { return Time::timeScale() != 1; }, 90));
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
