#pragma once

#include <gmock/gmock.h>

#include "game/mahjong/board/rules/card_pile.h"
#include "tests/game_support/rule_model.h"

namespace Menagerie::MahjPlayGameLogic {

inline CardState Tile(int x, int y, int z, ECardType type = ECardType::Normal, int face = 0, int tag = 0) {
    CardState card({x, y, z}, type, tag);
    if (face != 0) card.SetCardSign(face);
    return card;
}

inline Testing::RuleModel ModelOf(const std::vector<CardState>& cards) {
    std::vector<Testing::RuleModel::Tile> tiles;
    for (const CardState& card : cards) {
        const auto [x, y, z] = card.cardPos();
        tiles.push_back({x, y, z, static_cast<int>(card.cardType()), card.cardSign()});
    }
    return Testing::RuleModel(std::move(tiles));
}

}  // namespace Menagerie::MahjPlayGameLogic
