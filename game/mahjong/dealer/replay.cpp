/*
 * Plays a deal through on its own copy of the tiles and writes down each move as two list places.
 * Each turn looks for a move in a fixed order: the targets if they are the goal, then a dealt
 * pair, then a pair matched by kind. It gets stuck when none is found.
 */
#include "game/mahjong/dealer/replay.h"

#include "game/mahjong/board/rules/match_rule.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

bool IsTarget(const CardState& card) {
    return card.cardType() == ECardType::AIMCard;
}

bool IsMatchedByKind(const CardState& card) {
    return !card.isMatchedByFace();
}

/// Strikes the first pair that can be played now off the list.
CardStateList PopFreePair(std::vector<CardState>& cards, CardPairList& pairs) {
    for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) {
        CardState& first = cards[pair->first];
        CardState& second = cards[pair->second];
        // A pair that does not match as `Normal` yet stays on the list for a later turn.
        if (!first.isCanClick() || !second.isCanClick() ||
            MatchRule::MatchCheck(first, second) != EMatchOperater::Normal)
            continue;
        pairs.erase(pair);
        return {&first, &second};
    }
    return {};
}

}  // namespace

std::optional<CardPairList> Replay(std::vector<CardState> cards, CardPairList dealtPairs, EReplayGoal goal) {
    CardPile pile(cards);
    CardPairList moves;
    while (pile.cardCount() > 0) {
        CardStateList move;
        if (goal == EReplayGoal::Targets) move = MatchRule::FindPair(pile.canClickCards(), IsTarget);
        if (move.empty()) move = PopFreePair(cards, dealtPairs);
        if (move.empty()) move = MatchRule::FindPair(pile.canClickCards(), IsMatchedByKind);
        if (move.empty()) return std::nullopt;

        // The pile's pointers lead into `cards`, so the difference is the tile's place; the list
        // must not be resized while the pile lives.
        moves.emplace_back(move[0] - cards.data(), move[1] - cards.data());
        if (goal == EReplayGoal::Targets && IsTarget(*move[0])) break;

        // The first match of two stones takes nothing away. They stay on the pile as ordinary
        // tiles and need a second move, so the same tiles can appear in `moves` twice.
        if (move[0]->IsNeedDoubleMatch()) {
            for (CardState* stone : move) stone->ChangeCardType(ECardType::Normal, false);
        } else {
            pile.RemoveMahjCard(move);
        }
    }
    return moves;
}

}  // namespace Menagerie::MahjPlayGameLogic
