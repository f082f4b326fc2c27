/*
 * Taps tiles on the first level's own board and checks which pairs the level reports as matched.
 * The fixture enters the level and then records matches in the order they arrive, so a test taps
 * tiles by key and compares that record, the level's statistics or the UI. The tests follow the
 * choice as it moves between tiles, the leftover tiles as they turn into money, two fingers at
 * once, and a guide that limits what can be tapped.
 */
#include "tests/game_support/level_test.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

using Tile = Testing::TestPlayer::Tile;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// On the first level's board: a free pair, the pair that it flanks, and another free pair.
constexpr int kLeftEnd = 606;
constexpr int kRightEnd = 620;
constexpr int kLeftFlanked = 608;
constexpr int kTopLeft = 10712;
constexpr int kTopRight = 10714;

class TapsTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        EnterLevel(1);
        driver().onMatchedCard.Subscribe(*this, [this](int first, int second) { matches.emplace_back(first, second); });
    }

    // A key packs a place as first * 10000 + second * 100 + third: 10712 is the tile at (1, 7, 12)
    // and 606 the one at (0, 6, 6). A key without a tile throws, which ends the test.
    Vec2 PointOf(int key) {
        for (const Tile& tile : player().Look()) {
            if (tile.place == std::tuple(key / 10000, key / 100 % 100, key % 100)) return tile.point.value();
        }
        throw std::runtime_error(fmt::format("no tile at {}", key));
    }

    void TapTiles(std::initializer_list<int> keys) {
        for (const int key : keys) session().Tap(PointOf(key));
    }

    std::vector<std::pair<int, int>> matches;
};

TEST_F(TapsTest, TheLatestFreeTileStaysChosen) {
    // A mismatch moves the choice on; a blocked tile and a second tap leave it where it is.
    TapTiles({kTopLeft, kLeftEnd, kLeftFlanked, kLeftEnd});
    EXPECT_THAT(matches, IsEmpty());
    // The left end is still chosen, so the right end completes its pair; the top right tile then
    // only becomes the next choice, which leaves one match.
    TapTiles({kRightEnd, kTopRight});
    EXPECT_THAT(matches, ElementsAre(Pair(kLeftEnd, kRightEnd)));
    EXPECT_EQ(driver().levelAnalyData().GetClearMahjong(), 1);
}

TEST_F(TapsTest, EachTileLeftOverTurnsIntoDollars) {
    const auto pieces = [] { return std::ranges::count(Drive::SurveyUi(), "num", &Drive::UiNode::name); };
    // The shortest way to the targets leaves ten tiles.
    TapTiles({kLeftEnd, kRightEnd, kLeftFlanked, 618, kTopLeft, kTopRight, 610, 616, 612, 614});
    ASSERT_TRUE(RunUntil([&] { return pieces() > 0; }));
    // The wait above ends with the first piece, so the others get a moment to appear before they
    // are counted.
    RunSeconds(0.3);
    Shot("tiles_into_money");
    EXPECT_EQ(pieces(), 10);
    EXPECT_EQ(driver().levelAnalyData().result, 10);

    Wait("MVictoryPanel");
    RunSeconds(1);
    EXPECT_EQ(pieces(), 0);
}

TEST_F(TapsTest, TwoFingersMatchInOneFrame) {
    const Vec2 left = PointOf(kLeftEnd);
    const Vec2 right = PointOf(kRightEnd);
    Do(fmt::format("touch 0 down {} {}", left.x, left.y));
    Do(fmt::format("touch 1 down {} {}", right.x, right.y));
    RunFrames();
    EXPECT_THAT(matches, ElementsAre(Pair(kLeftEnd, kRightEnd)));
}

TEST_F(TapsTest, AGuideLimitsTheTapsUntilItsTilesArePlayed) {
    std::vector<int> guided;
    driver().onGuide2ClickSingleICard.Subscribe(*this, [&](int key) { guided.push_back(key); });
    EXPECT_NE(driver().AddGuideLimitCardKey({kLeftEnd}), Vec2(0));
    // The two top tiles would match if the limit let them through. The left end is let through and
    // stays chosen for the next guide.
    TapTiles({kTopLeft, kTopRight, kLeftEnd});
    EXPECT_THAT(guided, ElementsAre(kLeftEnd));
    driver().CloseSingleCardGuide();

    EXPECT_EQ(driver().AddGuideLimitCardKey({kLeftEnd, kRightEnd}), Vec2(0));
    // Only the right end is tapped here, because the left end is still chosen from the guide
    // before.
    TapTiles({kTopLeft, kTopRight, kRightEnd});
    driver().CloseGuideMask();
    TapTiles({kTopLeft, kTopRight});
    EXPECT_THAT(matches, ElementsAre(Pair(kLeftEnd, kRightEnd), Pair(kTopLeft, kTopRight)));

    // The left end was matched above, so this guide has no tile to point at. That is logged, and
    // the level is then played to its win.
    driver().AddGuideLimitCardKey({kLeftEnd});
    EXPECT_TRUE(logs().Contains("引导没有找到牌"));
    player().WinLevel();
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
