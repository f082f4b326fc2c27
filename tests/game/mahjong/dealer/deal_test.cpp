/*
 * Checks the dealer on small boards built by hand: how faces are split and given out, what happens
 * when tiles cannot be paired, when a board cannot be won and when a shuffle has to move a tile.
 * The deals draw from one random stream with a fixed seed, so each run gives the same results.
 * Where moves come back, the rule model replays them. The logs are checked as well, since failed
 * attempts must stay silent and a final failure must be reported. A last test covers the money and
 * coins paid for a level.
 */
#include "game/mahjong/dealer/deal.h"

#include "game/mahjong/board/rules/layout_rules.h"
#include "game/mahjong/dealer/level_reward.h"
#include "game/mahjong/dealer/m_card_layoutter.h"
#include "game/mahjong/dealer/m_first_deal_card.h"
#include "tests/game/mahjong/card_testing.h"
#include "tests/support/platform_test.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

using enum ECardType;
using testing::ElementsAre;
using testing::IsEmpty;

class DealTest : public Testing::PlatformTest {
protected:
    /// Three tiles on one target and one on the other: the last two can only be played if one of them moves.
    static std::vector<CardState> Tower() {
        return {Tile(10, 6, 0, AIMCard), Tile(16, 6, 0, AIMCard), Tile(10, 6, 1),
                Tile(16, 6, 1),          Tile(10, 6, 2),          Tile(10, 6, 3)};
    }

    // Lowest and highest X, then lowest and highest Y.
    static constexpr GridExtent kWholeGrid{0, 26, 0, 12};

    RandomStream random{1};
    // Face 11 is the first one to be given out, and the tests below look for it to see which tiles
    // are served first.
    DealRules rules{{.UsedSignList = {11, 12, 13}, .RemainSignList = {14, 15}}};
};

TEST_F(DealTest, TheFaceSetSplitsAllFacesAtTheWantedCount) {
    LevelDiffStategy strategy({1, 2, 3, 4, 5}, random);
    // A wanted count above the five faces uses them all, and a negative one uses none.
    for (const auto& [wanted, used] : {std::pair{3, 3u}, {9, 5u}, {-1, 0u}}) {
        CardDifficultyResult faces = strategy.Cauculate(7, wanted);
        EXPECT_EQ(faces.UsedSignList.size(), used);
        // Joined again, the two lists must hold each face exactly once.
        faces.UsedSignList.insert(faces.UsedSignList.end(), faces.RemainSignList.begin(), faces.RemainSignList.end());
        EXPECT_THAT(faces.UsedSignList, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
        // The faces went in with 5 at the end, so another last face shows that they were mixed.
        // This relies on the fixed seed.
        EXPECT_NE(faces.UsedSignList.back(), 5);
    }
}

TEST_F(DealTest, ATagGroupGetsAFaceOfItsOwnUnlessTagsAreOff) {
    std::vector<CardState> cards{Tile(4, 0, 0, AIMCard), Tile(8, 0, 0, AIMCard)};
    // Six rows of two tiles: rows 0 and 2 form a group of four with tag 9, and the other eight
    // tiles share tag 150.
    for (int y = 0; y < 12; y += 2) {
        for (const int x : {12, 16}) cards.push_back(Tile(x, y, 0, Normal, 0, y < 4 ? 9 : 150));
    }
    // The rules are captured by reference, so a change to them between two calls takes effect in
    // the second.
    const auto tagsOfFirstFace = [&] {
        std::vector<int> tags;
        for (const CardState& card : DealFirst(cards, rules, random).cards) {
            if (card.cardSign() == 11) tags.push_back(card.cardTag());
        }
        return tags;
    };

    // Exactly the four tiles of tag 9 get the first face, and none of the others does.
    EXPECT_THAT(tagsOfFirstFace(), ElementsAre(9, 9, 9, 9));
    rules.isNeedTag = false;
    EXPECT_THAT(tagsOfFirstFace(), testing::Contains(150));
}

TEST_F(DealTest, AnOddTagGroupLeavesATileThatCannotBeDealt) {
    // Above the targets lie one tile with tag 1 and one without a tag. They may not be paired with
    // each other, so both are left over.
    const std::vector cards{Tile(4, 6, 0, AIMCard), Tile(8, 6, 0, AIMCard), Tile(4, 6, 1, Normal, 0, 1), Tile(8, 6, 1)};
    EXPECT_THROW(DealFirst(cards, rules, random), MAssignCardException);
}

TEST_F(DealTest, DiscardedAttemptsLogNothing) {
    // An attempt is lost when it pairs the free stone with the tile that covers the other stone.
    const std::vector cards{Tile(10, 6, 0, AIMCard), Tile(16, 6, 0, AIMCard), Tile(2, 2, 0),
                            Tile(10, 6, 1, Stone),   Tile(16, 6, 1, Stone),   Tile(10, 6, 2)};
    int lostAttempts = 0;
    for (int round = 0; round < 20; ++round) {
        // This makes a single raw attempt, while DealFirst below must come up with a deal that can
        // be won. Replaying the attempt's own pairs tells whether it was a lost one.
        DealAttempt attempt = MFirstDealCard(cards, random).BeginAssignALLCards(rules);
        lostAttempts += !Replay(attempt.cards, attempt.pairs, EReplayGoal::Targets);

        const Deal deal = DealFirst(cards, rules, random);
        EXPECT_EQ(ModelOf(deal.cards).FaultOfSolution(deal.moves.value()), "");
    }
    // Without at least one lost attempt the empty log would prove nothing.
    EXPECT_GT(lostAttempts, 0);
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(DealTest, ABoardThatCannotBeWonIsKeptWithAllItsFacesAndLoggedOnce) {
    // Each sunshine lies under fog, so no deal even reaches the tiles.
    const std::vector cards{Tile(4, 6, 0, AIMCard),  Tile(8, 6, 0, AIMCard), Tile(4, 6, 1, SunShine),
                            Tile(8, 6, 1, SunShine), Tile(4, 6, 2, Fog),     Tile(8, 6, 2, Fog)};
    const Deal first = DealFirst(cards, rules, random);
    EXPECT_FALSE(first.moves);
    // Even on the failed board the two fog tiles have a face, and the same one, so they still
    // match.
    EXPECT_EQ(first.cards[4].cardSign(), 11);
    EXPECT_EQ(first.cards[5].cardSign(), 11);
    // Taking the messages also removes them, so the check below sees only those of the second
    // deal.
    EXPECT_THAT(logs().Take(LogLevel::Error), ElementsAre("这个分配存在问题"));

    EXPECT_FALSE(DealAgain(cards, kWholeGrid, rules, random).moves);
    EXPECT_THAT(logs().errors(), ElementsAre("_canClickCards.Count == 0", "这个分配存在问题"));
}

TEST_F(DealTest, AShuffleMovesAStuckTileEvenPastItsLimitButOnlyWhereThereIsRoom) {
    rules.minShufflePair = 0;
    const Deal deal = DealAgain(Tower(), kWholeGrid, rules, random);
    EXPECT_EQ(ModelOf(deal.cards).FaultOfSolution(deal.moves.value()), "");
    // Tile 2 is the lowest one on the first target. Moving it is what makes an otherwise stuck
    // tower playable.
    EXPECT_NE(deal.cards[2].cardPos(), Tower()[2].cardPos());
    EXPECT_EQ(logs().Count("改变了牌的位置"), 1);
    EXPECT_THAT(logs().errors(), IsEmpty());

    // With X held to 10 to 12 and Y to 6 there is no room to move the tile to, so no winning moves
    // come back.
    EXPECT_FALSE(DealAgain(Tower(), {10, 12, 6, 6}, rules, random).moves);
}

TEST_F(DealTest, AFreeSpotTouchesNothingAndIsNeverTheLockPosition) {
    const std::vector<MCardPos> layer{{4, 0, 0}};
    std::set<int> columns;
    // The spot is drawn at random; a hundred draws gather every column that can come up.
    for (int draw = 0; draw < 100; ++draw)
        columns.insert(MCardLayoutter::GetCanClickedPos({10, 0, 3}, 0, layer, {0, 26, 0, 0}, random)->X);
    // Both columns are three steps from the tile at 4, one on each side. Column 10, that of the
    // lock position, never comes up.
    EXPECT_THAT(columns, ElementsAre(1, 7));
    // Bounds from 2 to 6 shut out both 1 and 7, so there is no spot to give.
    EXPECT_FALSE(MCardLayoutter::GetCanClickedPos({10, 0, 3}, 0, layer, {2, 6, 0, 0}, random));
}

TEST(LevelReward, LeftOverTilesRaiseTheBonusUntilTheyReplaceTheBase) {
    GamelevelRowData level;
    level.moneyreward = 100;
    level.maxcardrate = 0.5f;
    level.coinreward = 50;
    // The bonus is at least half the base: 0 tiles pay 100 + 50, and 60 pay 100 + 60. Once the
    // tiles are worth the base they replace it, so 100 tiles pay 100, which is less than the 199
    // for 99.
    for (const auto& [tiles, dollars] : {std::pair{0, 150}, {60, 160}, {99, 199}, {100, 100}, {150, 150}}) {
        EXPECT_EQ(CauculatePassLevelReward(level, tiles, 1), dollars) << tiles;
    }
    level.maxcardrate = 0.33f;
    EXPECT_EQ(CauculatePassLevelReward(level, 0, 1), 133);
    // A quarter of 50 coins is 12.5, which is paid as 13.
    EXPECT_EQ(CoinsOfProgress(level, 25), 13);
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
