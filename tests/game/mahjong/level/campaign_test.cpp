/*
 * Wins real stages by tapping tiles as a player would and checks what each win pays, saves and
 * records. The first thirty stages run in groups of five, each group in one session with what is
 * earned on the way, and are then loaded again from the save. Two later stages with more boards
 * and fog get extra shuffles.
 */
#include "framework/tables/mahjong_tables.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "game/mahjong/level/level_save_records.h"
#include "tests/game_support/level_test.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr int kDollarsPerTile = 2;

class WinningTest : public Testing::LevelTest {
protected:
    void WinStage(int stage) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        // Rows are keyed by stage plus 10000, so stage 11 is row 10011.
        const GamelevelRowData& level = *V::RowData<GamelevelRowData>(10000 + stage);
        const int gold = Count(EItem::GOLD);
        int lastDollarChange = 0;
        Owner listening;
        M::ItemModule().onItemChange.Subscribe(listening, [&](EItem item, int before, int after) {
            // Each change overwrites the one before. Dollars spent during the level drop out, and
            // the reward is what remains.
            if (item == EItem::DOLLAR) lastDollarChange = after - before;
        });

        EnterLevel(stage);
        Shot(fmt::format("stage_{}", stage));
        player().WinLevel();

        const int tiles = driver().layoutManager()->levelData()->remainCardCount() * kDollarsPerTile;
        // With a base of 100, tiles worth 60 pay 160 and tiles worth 20 pay 150, since half the
        // base is the least bonus. Tiles worth 120 pay just 120.
        const int dollars =
            tiles >= level.moneyreward ? tiles : level.moneyreward + std::max(tiles, level.moneyreward / 2);
        EXPECT_EQ(lastDollarChange, dollars);
        EXPECT_EQ(Count(EItem::GOLD), gold + level.coinreward);
        EXPECT_EQ(Count(EItem::GAMESTAGE), stage + 1);
        EXPECT_EQ(M::Archive().mahjongLevelRecord().PreStageTryNum, 0);
        EXPECT_EQ(driver().levelAnalyData().level_num, stage);
        Collect();
    }
};

/// The parameter is the first of five stages.
class OpeningLevelsTest : public WinningTest, public testing::WithParamInterface<int> {};

TEST_P(OpeningLevelsTest, AreWonByTapsWithWhatANewPlayerHas) {
    for (int stage = GetParam(); stage < GetParam() + 5; ++stage) WinStage(stage);
    EXPECT_THAT(logs().errors(), testing::IsEmpty());

    const int dollars = Count(EItem::DOLLAR);
    // After loading, stage and dollars must come from the save and still be the same.
    Load();
    EXPECT_EQ(Count(EItem::GAMESTAGE), GetParam() + 5);
    EXPECT_EQ(Count(EItem::DOLLAR), dollars);
}

INSTANTIATE_TEST_SUITE_P(FirstThirty, OpeningLevelsTest, testing::Values(1, 6, 11, 16, 21, 26));

TEST_F(WinningTest, ThreeBoardsAndFogAreWonToo) {
    SetCount(EItem::SHUFFLE_FUN, 30);
    for (const int stage : {31, 41}) WinStage(stage);
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
