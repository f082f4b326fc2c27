#pragma once

#include <vector>

#include "game/mahjong/board/rules/card_state.h"

namespace Menagerie::MahjPlayGameLogic {

using CardStateList = std::vector<CardState*>;

/// The tiles of one layer, by position and in the order in which they were added. It does not own them.
class CardLayer {
public:
    const CardStateList& cards() const { return _cards; }

    /// The tile whose corner is at that cell; null when there is none, also off the grid.
    CardState* At(int x, int y) const {
        return x >= 0 && x < MaxColumn && y >= 0 && y < MaxRow ? _cells[x][y] : nullptr;
    }

    /// The tile must be on the grid, at a free place.
    void Add(CardState& card) {
        _cells[card.cardPos().X][card.cardPos().Y] = &card;
        _cards.push_back(&card);
    }

    void Remove(const CardState& card) {
        if (std::erase(_cards, &card) > 0) _cells[card.cardPos().X][card.cardPos().Y] = nullptr;
    }

private:
    CardStateList _cards;
    CardState* _cells[MaxColumn][MaxRow] = {};
};

/// Bottom first.
using CardLayers = std::vector<CardLayer>;

}  // namespace Menagerie::MahjPlayGameLogic
