/*
 * Plays real levels whose layouts are swapped for small boards, each built to bring about one
 * situation: a stalemate, a board that cannot be built, tagged tiles or obstacles to clean away.
 * Start redraws the level's rows, sets the progress item and starts the level; WaitForPlay then
 * lets the deal finish before a test moves or looks at tiles. Moves come from the test player,
 * while shuffles, cleans and results go to the level directly. Outcomes are read from the current
 * layout, the log and the panels that open.
 */
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/tiles/i_card.h"
#include "tests/game/mahjong/card_testing.h"
#include "tests/game_support/loaded_game_test.h"
#include "tests/game_support/test_player.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

using enum ECardType;
using testing::HasSubstr;

/// Levels of the real game, with layouts made for the test.
class BoardTest : public Testing::LoadedGameTest {
protected:
    // Start needs as many boards as the stage has rows, so these two stand for stages with one row
    // and with three.
    static constexpr int kOneBoardStage = 1;
    static constexpr int kThreeBoardStage = 31;

    static MGamePlaySingle& level() { return MGamePlaySingle::Current(); }
    static MCardLayoutManager& manager() { return *level().layoutManager(); }

    /// Starts that stage with its boards redrawn.
    void Start(int stage, const std::vector<std::vector<CardState>>& boards) {
        const auto rows = GLTools::GetLevelDataList(10000 + stage);
        ASSERT_EQ(rows.size(), boards.size());
        for (size_t index = 0; index < rows.size(); ++index) RedrawLayout(rows[index]->layout, boards[index]);
        // The item holds the stage before the wanted one: 30 for stage 31, whose rows were found
        // under 10031. The boards must be redrawn before StartGame deals them.
        Do(fmt::format("item 90003 {}", stage - 1));
        level().StartGame();
    }

    void WaitForPlay() {
        ASSERT_TRUE(RunUntil([] { return level().IsGaming(); }));
    }

    void MakeMove() { Testing::TestPlayer(session()).MakeMove(); }

    /// Two tiles on one target, which no deal can make playable, and two tiles of that kind far to the sides.
    static std::vector<CardState> TowerBetween(ECardType type) {
        // Both plain tiles stand at 10, on layers 1 and 2, so the upper one covers its only
        // partner, whatever faces they get.
        return {Tile(2, 6, 0, type),     Tile(24, 6, 0, type), Tile(10, 6, 0, AIMCard),
                Tile(16, 6, 0, AIMCard), Tile(10, 6, 1),       Tile(10, 6, 2)};
    }
};

TEST_F(BoardTest, ASunshinePairBarsTheShuffleWhileItFliesAndMayLeaveAStalemate) {
    Start(kOneBoardStage, {TowerBetween(SunShine)});
    WaitForPlay();
    MakeMove();
    // The pair just taken is still in flight, so the shuffle is refused. Once it is gone, the 6
    // tiles are 4: two targets and the tower, with no move left.
    EXPECT_FALSE(level().ReAssign(true));
    Wait("MDeadGamePanel");
    EXPECT_EQ(manager().currentLayout()->GetRemainCardsCount(), 4);

    ASSERT_TRUE(level().ReAssign(false));
    WaitForPlay();
    EXPECT_TRUE(manager().currentLayout()->CheckIsAlive());
}

TEST_F(BoardTest, ABoardThatIsDeadWhenDealtOrShuffledShowsTheStalemate) {
    // So narrow that a shuffle has nowhere to move a tile to.
    Start(kOneBoardStage, {{Tile(12, 6, 0, AIMCard), Tile(14, 6, 0, AIMCard), Tile(12, 6, 1), Tile(12, 6, 2)}});
    Wait("MDeadGamePanel");

    ASSERT_TRUE(level().ReAssign(false));
    ASSERT_TRUE(RunUntil([] { return manager().isPlayAble(); }));
    // The shuffle itself succeeds and the board counts as playable again, yet the level stays
    // paused because there is still no pair to take.
    EXPECT_TRUE(level().isPause());
}

TEST_F(BoardTest, BoardsThatCannotBeBuiltAreNotCounted) {
    const std::vector sound{Tile(12, 6, 0, AIMCard), Tile(14, 6, 0, AIMCard), Tile(12, 6, 1), Tile(14, 6, 1)};
    // Only the last tile carries tag 1, so it has no partner under that tag. The single tile below
    // fails for want of any partner, which leaves one board of three.
    std::vector oddTag = sound;
    oddTag.back() = Tile(14, 6, 1, Normal, 0, 1);
    Start(kThreeBoardStage, {{Tile(12, 6, 0)}, oddTag, sound});

    WaitForPlay();
    EXPECT_THAT(logs().errors(), testing::IsSupersetOf({HasSubstr("is invalid"), HasSubstr("stage = 31")}));
    EXPECT_EQ(manager().levelData()->maxLayoutCount(), 1);
    // Two moves win: the plain pair on top, then the targets it covered.
    MakeMove();
    MakeMove();
    Wait("MVictoryPanel");
}

TEST_F(BoardTest, TagsHoldUntilTheBoardHasBeenPlayedToAResultMoreThanPairactiveTimes) {
    // The row belongs to the shared level table, so it has to be changed before Start deals from
    // it.
    auto& row = const_cast<MahjlevelRowData&>(*GLTools::GetLevelDataList(10000 + kOneBoardStage).front());
    row.pairactive = 1;
    row.signcount = 3;
    // Without their tag these are two pairs, which get a face each.
    Start(kOneBoardStage, {{Tile(2, 6, 0, Normal, 0, 1), Tile(6, 6, 0, Normal, 0, 1), Tile(20, 6, 0, Normal, 0, 1),
                            Tile(24, 6, 0, Normal, 0, 1), Tile(12, 6, 0, AIMCard), Tile(14, 6, 0, AIMCard)}});

    // Each face count follows from the results before it. Quit adds nothing, Fail makes the record
    // 1, which is not more than pairactive, and Victory makes it 2; so only the fourth play deals
    // two faces. The last Quit leaves the record at 2.
    const std::pair<size_t, EGameProgresss> plays[] = {
        {1, EGameProgresss::Quit}, {1, EGameProgresss::Fail}, {1, EGameProgresss::Victory}, {2, EGameProgresss::Quit}};
    for (const auto& [faceCount, result] : plays) {
        WaitForPlay();
        std::set<int> faces;
        for (const auto& card : manager().currentLayout()->cards()) {
            if (!card->isSpecial()) faces.insert(card->cardSign());
        }
        EXPECT_EQ(faces.size(), faceCount);
        level().NotifyGameProgresss(result);
        level().RestartGame();
    }
    EXPECT_EQ(M::Archive().mahjongLevelRecord().GetMahjongLevelRowDataCount(row.key), 2);
}

TEST_F(BoardTest, ATilesPartnerIsTheHighestFreeTileThatMatches) {
    Start(kOneBoardStage, {{Tile(2, 6, 0, Stone), Tile(6, 6, 0, Stone), Tile(12, 6, 0, AIMCard),
                            Tile(16, 6, 0, AIMCard), Tile(12, 6, 1, Stone), Tile(24, 6, 0, Stone)}});
    WaitForPlay();
    const MCardLayout& board = *manager().currentLayout();
    const CardList cards = board.cards();
    // The first tile has three free partners of its kind: at 6 and 24 on the ground, and at 12 one
    // layer up.
    EXPECT_EQ(board.GetMatchedCard(cards.front().get()), cards.back());
    EXPECT_EQ(board.GetMatchedCard(cards[3].get()), nullptr) << "The other target is covered";
    // Without a tile to match it still answers with a free one.
    EXPECT_TRUE(board.GetMatchedCard(nullptr)->isCanClick());
}

TEST_F(BoardTest, ALevelWithNoSoundBoardEnds) {
    // One tile can never form a pair, so the stage's only board is dropped and the level has to
    // close by itself.
    Start(kOneBoardStage, {{Tile(12, 6, 0)}});
    ASSERT_TRUE(RunUntil([this] { return logs().Contains("no board that can be played"); }));
    EXPECT_TRUE(RunUntil([this] { return !level().IsInGameArea() && !IsOpen("MTransitionPanel"); }));
}

TEST_F(BoardTest, AnUpgradedCleanTakesTwoWholeObstaclesAndReleasesWhatTheyHeld) {
    Start(kOneBoardStage,
          {{Tile(2, 6, 0, LongZi), Tile(4, 6, 0), Tile(24, 6, 0, Key), Tile(8, 2, 0, SunShine),
            Tile(18, 2, 0, SunShine), Tile(12, 6, 0, AIMCard), Tile(14, 6, 0, AIMCard), Tile(13, 6, 1, Fog)}});
    WaitForPlay();
    EXPECT_EQ(level().GetRecommondPropItem(), EItem::CLEAN_FUN);
    // The cage with its key is one obstacle and the sunshine pair the other, so 4 of the 8 tiles
    // go. The tile at 4 is let out, and the sunshine lifts the fog from the tile at 13.
    ASSERT_TRUE(level().Clean(true, 2));
    EXPECT_FALSE(level().IsGaming());

    WaitForPlay();
    EXPECT_EQ(manager().currentLayout()->GetRemainCardsCount(), 4);
    // With no obstacle left, the advice turns from the clean to the hint.
    EXPECT_EQ(level().GetRecommondPropItem(), EItem::HINT_FUN);
    // The freed tile pairs with the one that was in fog, which uncovers the two targets for the
    // last move.
    MakeMove();
    MakeMove();
    Wait("MVictoryPanel");
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
