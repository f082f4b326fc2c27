#pragma once

#include "game/mahjong/dealer/card_dealer.h"

namespace Menagerie::MahjPlayGameLogic {

/// One attempt at a shuffle. Unlike the first deal it knows no tags, breaks stones as a player must, and when stuck
/// moves a tile to where it can be played.
class MReDealCard final : public CardDealer {
public:
    /// Moved tiles stay within `extent`.
    MReDealCard(std::vector<CardState> cards, GridExtent extent, RandomStream& random)
        : CardDealer(std::move(cards), random), _extent(extent) {}

    /// Tiles are moved only while no more than `minPairCount` pairs have been taken.
    DealAttempt ReAssignALLCards(const CardDifficultyResult& faces, int minPairCount);

private:
    void AssignCanClickCard(const CardStateList& candidates) override;
    void TakeStuckPair();
    CardState* TakePartnerOf(CardState& card);
    void TakeAndMove(CardState& card, CardState& partner);

    GridExtent _extent;
    int _minPairCount = 0;
    int _matchedCount = 0;
};

}  // namespace Menagerie::MahjPlayGameLogic
