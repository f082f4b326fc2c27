/*
 * Tests the board's rules on bare piles, without starting the game: which tiles are free, which
 * two match, which pairs a hint or the fireworks pick, and what a stalemate is blamed on. A Table
 * owns the tiles and the pile built over them. The pile marks those same tiles and hands out
 * pointers to them, which Places turns back into positions in the list. The expected numbers in
 * the tests are therefore places in the braces above them, counted from 0.
 */
#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/board/rules/m_card_checker.h"
#include "game/mahjong/board/rules/match_rule.h"
#include "tests/game/mahjong/card_testing.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

using enum ECardType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A pile whose tiles are named by their places in the list.
struct Table {
    Table(std::initializer_list<CardState> list) : cards(list), pile(cards) {}

    std::vector<int> Places(const CardStateList& list) const {
        std::vector<int> places;
        // The pile's pointers lead into cards, so the distance from its start is the tile's place;
        // a pointer to a copied tile would give nonsense.
        for (const CardState* card : list) places.push_back(static_cast<int>(card - cards.data()));
        return places;
    }
    std::vector<int> free() const { return Places(pile.canClickCards()); }
    void Remove(std::initializer_list<int> places) {
        CardStateList list;
        for (const int place : places) list.push_back(&cards[place]);
        pile.RemoveMahjCard(list);
    }

    // Must stay before pile: members are built in the order they are declared, and pile is built
    // from these tiles. The list must not grow afterwards, or the pointers would dangle.
    std::vector<CardState> cards;
    CardPile pile;
};

TEST(FreeTileRule, ATileNeedsOneOpenSideAndNothingAboveIt) {
    // The tile under test lies at 10, 6 on layer 0. A tile spans two units each way, so neighbours
    // sit at 8 and 12, and one shifted by a single unit up or down still blocks its side, while
    // one shifted by two does not.
    const struct {
        const char* name;
        std::vector<CardState> others;
        bool isFree;
    } cases[] = {
        {"one side", {Tile(8, 6, 0)}, true},
        {"both sides, half a tile off", {Tile(8, 7, 0), Tile(12, 5, 0)}, false},
        {"both sides, a whole tile off", {Tile(8, 8, 0), Tile(12, 6, 0)}, true},
        {"a corner covered", {Tile(11, 5, 1)}, false},
        {"a tile above and beside", {Tile(12, 6, 1)}, true},
        {"covered across an empty layer", {Tile(10, 6, 2)}, false},
        {"diagonal to a cage", {Tile(12, 8, 0, LongZi)}, false},
        {"below a cage's neighbour", {Tile(12, 6, 3, LongZi)}, false},
    };
    for (const auto& each : cases) {
        std::vector<CardState> cards = each.others;
        cards.push_back(Tile(10, 6, 0));
        // Building the pile is what marks the tiles free or not, so the tested tile has to be in
        // the list by now.
        const CardPile pile(cards);
        EXPECT_EQ(cards.back().isCanClick(), each.isFree) << each.name;
    }
}

TEST(FreeTileRule, TilesFreedLaterGoToTheEndOfTheFreeList) {
    Table table{Tile(4, 6, 0), Tile(6, 6, 0), Tile(8, 6, 0), Tile(20, 6, 0)};
    EXPECT_THAT(table.free(), ElementsAre(0, 2, 3));
    // Place 1 stood between 0 and 2. Its left side is now open, and it joins behind 2 and 3
    // although its place is lower.
    table.Remove({0});
    EXPECT_THAT(table.free(), ElementsAre(2, 3, 1));
}

TEST(FreeTileRule, APairThatEmptiesTwoTopLayersFreesWhatLayUnderBoth) {
    // Place 2 covers place 0 across the empty layer 1, and place 3 covers place 1 directly. Taking
    // both empties layers 1 and 2 at once, so only the ground layer may remain.
    Table table{Tile(4, 6, 0), Tile(10, 6, 0), Tile(4, 6, 2), Tile(10, 6, 1)};
    table.Remove({2, 3});
    EXPECT_EQ(table.pile.layers().size(), 1u);
    EXPECT_THAT(table.free(), UnorderedElementsAre(0, 1));
}

TEST(FreeTileRule, EachCageHoldsItsOwnLockAndIsItselfNeverFlankedOrCaged) {
    // Place 0 touches the first cage only, and place 3 touches both from below. Each stays locked
    // until the last cage beside it is gone, so 0 comes free with the first removal and 3 with the
    // second. The cages are free throughout, though they stand side by side.
    Table table{Tile(6, 6, 0), Tile(8, 6, 0, LongZi), Tile(10, 6, 0, LongZi), Tile(9, 8, 0)};
    EXPECT_THAT(table.free(), ElementsAre(1, 2));
    EXPECT_THAT(table.Places(MCardChecker::GetNearsetCardList(table.cards[3], table.pile.layers())), ElementsAre(1, 2));
    table.Remove({1});
    EXPECT_THAT(table.free(), ElementsAre(2, 0));
    table.Remove({2});
    EXPECT_THAT(table.free(), ElementsAre(0, 3));
}

TEST(FreeTileRule, SunshineClearsAllFogButUncoversNothing) {
    Table table{Tile(2, 2, 0, SunShine), Tile(2, 8, 0, SunShine), Tile(10, 6, 0, Fog), Tile(10, 6, 1, Fog)};
    EXPECT_THAT(table.free(), ElementsAre(0, 1));
    table.Remove({0, 1});
    // Both foggy tiles become plain, but place 2 still lies under place 3 and so is not free.
    EXPECT_THAT(table.free(), ElementsAre(3));
    EXPECT_EQ(table.cards[2].cardType(), Normal);
}

TEST(MatchRule, KindsAndFacesDecideInEitherOrder) {
    const struct {
        ECardType first;
        ECardType second;
        bool isSameFace;
        EMatchOperater result;
    } cases[] = {
        {Normal, Back, true, EMatchOperater::Normal},       {Normal, Normal, false, EMatchOperater::None},
        {Stone, Stone, false, EMatchOperater::Stone},       {Stone, Normal, true, EMatchOperater::None},
        {Fog, Normal, true, EMatchOperater::None},          {Fog, Fog, true, EMatchOperater::None},
        {LongZi, Key, false, EMatchOperater::LongZi},       {Key, Key, true, EMatchOperater::None},
        {LongZi, LongZi, true, EMatchOperater::None},       {SunShine, SunShine, false, EMatchOperater::Sunshine},
        {AIMCard, AIMCard, false, EMatchOperater::AimCard}, {AIMCard, Normal, true, EMatchOperater::None},
    };
    for (const auto& each : cases) {
        const CardState first = Tile(2, 2, 0, each.first, 1);
        const CardState second = Tile(8, 2, 0, each.second, each.isSameFace ? 1 : 2);
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(MatchRule::MatchCheck(first, second), each.result);
        EXPECT_EQ(MatchRule::MatchCheck(second, first), each.result);
        // A tile is no partner for itself, even where its kind and face would match.
        EXPECT_EQ(MatchRule::MatchCheck(first, first), EMatchOperater::None);
    }
}

TEST(MatchRule, HintsShowDistinctOrdinaryPairsOnly) {
    const Table table{Tile(2, 0, 0, Stone, 5),  Tile(2, 2, 0, Stone, 5),     Tile(2, 4, 0, AIMCard),
                      Tile(2, 6, 0, AIMCard),   Tile(8, 0, 0, Normal, 1),    Tile(8, 2, 0, Back, 1),
                      Tile(8, 4, 0, Normal, 1), Tile(8, 6, 0, Normal, 2, 7), Tile(8, 8, 0, Normal, 2, 7)};
    // The stones and targets are free pairs too, but a hint passes over them. Place 6 shares face
    // 1 with the chosen pair and is left without a partner.
    EXPECT_THAT(table.Places(MatchRule::FindHintPairs(table.pile, 1)), ElementsAre(4, 5));
    // Three pairs are asked for and only two exist, so the list is simply shorter.
    EXPECT_THAT(table.Places(MatchRule::FindHintPairs(table.pile, 3)), ElementsAre(4, 5, 7, 8));
    // Naming tag 7 moves its pair to the front; the untagged pair still fills the second place.
    EXPECT_THAT(table.Places(MatchRule::FindHintPairs(table.pile, 2, 7)), ElementsAre(7, 8, 4, 5));
}

TEST(MatchRule, FireworksTakeHighPairsFirstAndSpareCagedTiles) {
    const Table table{Tile(2, 2, 0, Normal, 1), Tile(6, 2, 0, Normal, 1),  Tile(10, 2, 0, Normal, 3),
                      Tile(2, 2, 1, Normal, 9), Tile(6, 2, 1, Back, 9),    Tile(10, 2, 1, Normal, 3),
                      Tile(20, 8, 0, LongZi),   Tile(22, 8, 0, Normal, 2), Tile(2, 8, 0, Normal, 2)};
    // Places 1 and 0 are taken although 4 and 3 cover them: a pair need not be free, and the upper
    // layer goes first.
    EXPECT_THAT(table.Places(MatchRule::FindFireWorkPairs(table.pile, 2)), ElementsAre(4, 3, 1, 0));
    // Six are asked for and three are found. Places 2 and 5, which lie on each other, come last,
    // and face 2 is left out because place 7 stands beside the cage.
    EXPECT_THAT(table.Places(MatchRule::FindFireWorkPairs(table.pile, 6)), ElementsAre(4, 3, 1, 0, 2, 5));
}

TEST(MatchRule, AStalemateBlamesTheObstacleThatPartsMostPairs) {
    const Table table{Tile(2, 2, 0, Normal, 1),  Tile(2, 6, 0, Normal, 2), Tile(20, 8, 0, LongZi),
                      Tile(22, 8, 0, Normal, 1), Tile(8, 2, 0, Fog, 2),    Tile(8, 6, 0, Fog, 2)};
    // The cage holds place 3, the partner of place 0, and fog lies on places 4 and 5, which share
    // their face with place 1. The larger count is listed first.
    EXPECT_THAT(MatchRule::CountNoMatchReasons(table.pile),
                ElementsAre(MMatchFailReason{EMatchFailReason::SameSignButFog, 4},
                            MMatchFailReason{EMatchFailReason::SameSignButLongZi, 2}));

    // Here the faces match but one tile lies on the other; no obstacle parts them, so none is
    // blamed.
    const Table stacked{Tile(2, 2, 0, Normal, 1), Tile(2, 2, 1, Normal, 1)};
    EXPECT_THAT(MatchRule::CountNoMatchReasons(stacked.pile), IsEmpty());
}

TEST(LevelTables, CageAndKeyCountAsOneObstacle) {
    const auto hasSeveral = [](std::vector<uint8_t> types) {
        MahjlayoutRowData layout;
        layout.TypePosList = std::move(types);
        return GLTools::CheckObstacleCardInLevelLayout(layout);
    };
    // 4 and 5 together count once, and 1 and 100 add nothing, so this is not several; 5 beside 2
    // is.
    EXPECT_FALSE(hasSeveral({1, 4, 5, 100}));
    EXPECT_TRUE(hasSeveral({5, 2}));
    EXPECT_TRUE(hasSeveral({6, 7}));
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
