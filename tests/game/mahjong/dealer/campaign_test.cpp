/*
 * Deals the layouts of the real campaign with many seeds and checks the results against a rule
 * model that is independent of the dealer. One test wants every first deal to come with a winning
 * list of moves. Another plays badly until a board is stuck and then has the rest dealt again. The
 * last goes through the text command for dealing, with valid and invalid layouts.
 */
#include <numeric>

#include "framework/tables/table_rows.h"
#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/board/rules/layout_rules.h"
#include "game/mahjong/board/rules/match_rule.h"
#include "game/mahjong/dealer/deal.h"
#include "platform/core/text.h"
#include "tests/game/mahjong/card_testing.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

class CampaignTest : public Testing::LoadedGameTest {
protected:
    /// Each layout once for every seed. MENAGERIE_DEAL_SEEDS asks for a longer run.
    static void ForEachDeal(
        int seeds, const std::function<void(const std::vector<CardState>&, const DealRules&, RandomStream&)>& check) {
        // The variable replaces the seed count of every test that deals through here.
        if (const char* asked = std::getenv("MENAGERIE_DEAL_SEEDS")) seeds = Text::ParseInt(asked).value();
        std::vector<int> faces(42);
        std::iota(faces.begin(), faces.end(), 1);

        std::set<int> seen;
        for (const GamelevelRowData& level : V::Rows<GamelevelRowData>()) {
            for (const MahjlevelRowData* board : GLTools::GetLevelDataList(level.key)) {
                // Levels can share a layout. It is dealt just once, with the sign count and
                // shuffle pairs of the first level that uses it.
                if (!seen.insert(board->layout).second) continue;

                const std::vector<CardState> cards = CardsOf(*GLTools::FindLayout(board->layout));
                // A failure ends this loop and keeps later layouts from being dealt, but they are
                // still counted in the set, so the check on its size does not fail as well.
                for (int seed = 0; seed < seeds && !HasFailure(); ++seed) {
                    SCOPED_TRACE(fmt::format("layout {}, seed {}", board->layout, seed));
                    // A new stream for each seed lets a failure be repeated from the layout and
                    // seed in the trace. The check goes on drawing from the same stream.
                    RandomStream random(seed);
                    const CardDifficultyResult drawn =
                        LevelDiffStategy(faces, random).Cauculate(board->key, board->signcount);
                    check(cards, {drawn, true, level.shuffle_pairs}, random);
                }
            }
        }
        EXPECT_GE(seen.size(), 60u);
    }

    /// Plays any pair but the targets until there is none, with the game's free list held against the model. Gives what
    /// a shuffle would be handed then; nothing when the board can be finished instead.
    static std::vector<CardState> PlayIntoStalemate(std::vector<CardState> cards, RandomStream& random) {
        Testing::RuleModel model = ModelOf(cards);
        // The pile hands out pointers into this vector, so the vector must not grow or be
        // reordered while the pile is in use.
        CardPile pile(cards);
        while (true) {
            CardStateList free = pile.canClickCards();
            // A Fisher-Yates shuffle: the tile at i changes places with one from 0 to i, so which
            // pair is found depends on the seed and not on the order of the pile.
            for (int i = 1; i < std::ssize(free); ++i) std::swap(free[i], free[random.Range(0, i + 1)]);
            const CardStateList pair = MatchRule::FindPair(free);
            if (pair.empty()) break;
            if (pair[0]->cardType() == ECardType::AIMCard) return {};

            // The distance from the start of the vector is the tile's index, which is also its
            // index in the model. A pair the model refuses fails the test.
            EXPECT_TRUE(model.Play(static_cast<int>(pair[0] - cards.data()), static_cast<int>(pair[1] - cards.data())));
            if (pair[0]->IsNeedDoubleMatch()) {
                // The first match of a double-match pair only makes both tiles normal. They stay
                // on the board and need a second match to be removed.
                for (CardState* stone : pair) stone->ChangeCardType(ECardType::Normal, false);
            } else {
                pile.RemoveMahjCard(pair);
            }
        }

        std::vector<CardState> left;
        for (const CardState* card : pile.CardsFromBottom()) {
            EXPECT_EQ(card->isCanClick(), model.IsFree(static_cast<int>(card - cards.data())));
            // Only position and type are kept. Faces and tags are dropped, so the new deal starts
            // without them.
            left.emplace_back(card->cardPos(), card->cardType());
        }
        return left;
    }
};

TEST_F(CampaignTest, EveryLayoutIsDealtSoThatItCanBeWon) {
    ForEachDeal(12, [](const std::vector<CardState>& cards, const DealRules& rules, RandomStream& random) {
        const Deal deal = DealFirst(cards, rules, random);
        // Within the lambda this leaves only the current check; the seed loop then stops because
        // the test has a failure.
        ASSERT_TRUE(deal.moves);
        EXPECT_EQ(ModelOf(deal.cards).FaultOfSolution(*deal.moves), "");
    });
}

TEST_F(CampaignTest, AShuffleRescuesTheStalematesOfCarelessPlay) {
    int stalemates = 0;
    int unproved = 0;
    ForEachDeal(6, [&](const std::vector<CardState>& cards, const DealRules& rules, RandomStream& random) {
        const std::vector<CardState> left = PlayIntoStalemate(DealFirst(cards, rules, random).cards, random);
        if (left.empty()) return;

        ++stalemates;
        // The bounds are those of the full layout, not of the few tiles left, so a tile may move
        // to any place the whole board once spanned.
        const Deal deal = DealAgain(left, ExtentOf(cards), rules, random);
        if (deal.moves) {
            EXPECT_EQ(ModelOf(deal.cards).FaultOfSolution(*deal.moves), "");
        } else {
            // A deal without moves is not a failure by itself. It is counted and held against the
            // limit at the end.
            ++unproved;
        }
    });
    RecordProperty("stalemates", stalemates);
    RecordProperty("unproved", unproved);
    EXPECT_GT(stalemates, 20);
    // Whole-number division: 120 stalemates allow 2 unproved deals, and fewer than 50 allow none.
    // The check before it makes sure that enough stalemates were reached to judge by.
    EXPECT_LE(unproved, stalemates / 50);
}

TEST_F(CampaignTest, DriveDealsALayoutAndRefusesAnInvalidOne) {
    // The lists run in parallel, one entry per tile. The third and fourth tiles lie at height 1 on
    // the first two, and the last two stand apart.
    const std::string lists =
        R"("XPosList":[12,14,12,14,4,20],"YPosList":[6,6,6,6,6,6],"ZPosList":[0,0,1,1,0,0],"signList":[0,0,0,0,0,0])";
    // In the format text a doubled brace prints one brace, and the third opens the placeholder for
    // the lists.
    const Json deal = Do(fmt::format(R"(deal {{{},"TypePosList":[100,100,3,3,1,2],"signcount":2}})", lists));

    Testing::RuleModel model(deal["tiles"]);
    for (int index = 0; index < 6; ++index) EXPECT_EQ(deal["tiles"][index]["free"].AsBool(), model.IsFree(index));
    std::vector<std::pair<int, int>> moves;
    for (const Json& move : deal["moves"].AsArray())
        moves.emplace_back(move.AsArray()[0].AsInt(), move.AsArray()[1].AsInt());
    EXPECT_EQ(model.FaultOfSolution(moves), "");

    // Here type 3 occurs once instead of twice, so that tile has no partner of its type.
    EXPECT_ANY_THROW(Do(fmt::format(R"(deal {{{},"TypePosList":[100,100,3,1,1,2],"signcount":2}})", lists)));
    // Two types for six positions: lists of unequal length must be refused too.
    EXPECT_ANY_THROW(Do(fmt::format(R"(deal {{{},"TypePosList":[100,100],"signcount":2}})", lists)));
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
