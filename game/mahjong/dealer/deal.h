#pragma once

#include "game/mahjong/dealer/card_difficulty_result.h"
#include "game/mahjong/dealer/replay.h"

namespace Menagerie::MahjPlayGameLogic {

/// A board with its faces.
struct Deal {
    std::vector<CardState> cards;  ///< In the order given, and in their first state.
    /// A way to win: every match, stones included, with the targets last. Nothing when no attempt could be won; the
    /// last one is kept then, and an error logged.
    std::optional<CardPairList> moves;
};

// Both deal again and again until a deal is proved winnable. They need no running game, and take tiles that have no
// face yet.

/// Throws `MAssignCardException`.
Deal DealFirst(const std::vector<CardState>& cards, const DealRules& rules, RandomStream& random);
/// For the shuffle. It may move tiles, within `extent`.
Deal DealAgain(const std::vector<CardState>& cards, const GridExtent& extent, const DealRules& rules,
               RandomStream& random);

}  // namespace Menagerie::MahjPlayGameLogic
