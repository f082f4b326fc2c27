#pragma once

#include <stdexcept>

#include "game/mahjong/dealer/card_dealer.h"

namespace Menagerie::MahjPlayGameLogic {

/// A tile is left that no other can be paired with, because a tag group of the layout is odd.
class MAssignCardException : public std::runtime_error {
public:
    MAssignCardException();
};

/// One attempt at a board's first deal.
class MFirstDealCard final : public CardDealer {
public:
    MFirstDealCard(std::vector<CardState> cards, RandomStream& random) : CardDealer(std::move(cards), random) {}

    DealAttempt BeginAssignALLCards(const DealRules& rules);

private:
    /// Takes the faces that it gives out of `faces`, if any are left for the other tiles then.
    void AssignTagCards(CardDifficultyResult& faces);
    std::vector<int> TakeTagSigns(CardDifficultyResult& faces, size_t groupCount);
    void AssignCanClickCard(const CardStateList& candidates) override;
    CardState& GetRandomNormalCard(const CardState& except) const;
};

}  // namespace Menagerie::MahjPlayGameLogic
