#pragma once

#include <functional>

#include "game/mahjong/board/rules/card_pile.h"
#include "game/mahjong/board/rules/m_match_fail_reason.h"

/// Which tiles match, and the searches for pairs that the board, its boosters and the dealers share. A search gives the
/// tiles pair by pair, and none when it finds nothing.
namespace Menagerie::MahjPlayGameLogic::MatchRule {

/// `None` when the two do not match. Whether they are free is not looked at.
EMatchOperater MatchCheck(const CardState& first, const CardState& second);

/// The first tile that passes the test and has a partner among the others, and its first partner.
CardStateList FindPair(const CardStateList& cards, const std::function<bool(const CardState&)>& isWanted = nullptr);

/// Up to so many free ordinary pairs, of the tiles that have been free longest. With a `cardtag` of 0 or more, tiles of
/// that tag come first.
CardStateList FindHintPairs(const CardPile& pile, int pairCount, int cardtag = -1);

/// Up to so many ordinary pairs from the top down, free or not, but outside the reach of any cage.
CardStateList FindFireWorkPairs(const CardPile& pile, int maxpair);

EMatchFailReason GetNoMatchReason(const CardState& first, const CardState& second);
/// The obstacles that keep pairs apart, the commonest first.
std::vector<MMatchFailReason> CountNoMatchReasons(const CardPile& pile);

}  // namespace Menagerie::MahjPlayGameLogic::MatchRule
