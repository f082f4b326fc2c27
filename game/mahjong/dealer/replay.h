#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/mahjong/board/rules/card_state.h"

namespace Menagerie::MahjPlayGameLogic {

/// Two tiles, by their places in a deal's list.
using CardPair = std::pair<int, int>;
using CardPairList = std::vector<CardPair>;

enum class EReplayGoal {
    Targets,     ///< As in the game: matching the targets ends the board.
    EmptyBoard,  ///< The targets are one pair among the others.
};

/// Plays a deal under the real rules: any of the dealer's pairs that is free, any two free stones, any free special
/// pair. Gives the moves that reach the goal, or nothing when it gets stuck. `cards` must be in their first state.
std::optional<CardPairList> Replay(std::vector<CardState> cards, CardPairList dealtPairs, EReplayGoal goal);

}  // namespace Menagerie::MahjPlayGameLogic
