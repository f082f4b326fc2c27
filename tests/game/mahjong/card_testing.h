/*
 * Builds tiles by hand for the mahjong tests and turns them into the two other forms those tests
 * need: the column lists of a layout row and the rule model that checks the game. The order of the
 * tiles is kept in both, so an index means the same tile everywhere.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/board/rules/card_pile.h"
#include "tests/game_support/rule_model.h"

namespace Menagerie::MahjPlayGameLogic {

inline CardState Tile(int x, int y, int z, ECardType type = ECardType::Normal, int face = 0, int tag = 0) {
    CardState card({x, y, z}, type, tag);
    if (face != 0) card.SetCardSign(face);
    return card;
}

/// Gives a layout of the running game other tiles.
inline void RedrawLayout(int layoutID, const std::vector<CardState>& cards) {
    // The const is cast away to write into the very row that lookups give out, so later lookups of
    // this layout see the new tiles.
    auto& layout = const_cast<MahjlayoutRowData&>(*GLTools::FindLayout(layoutID));
    layout.XPosList = layout.YPosList = layout.ZPosList = layout.TypePosList = layout.signList = {};
    for (const CardState& card : cards) {
        layout.XPosList.push_back(card.cardPos().X);
        layout.YPosList.push_back(card.cardPos().Y);
        layout.ZPosList.push_back(card.cardPos().Z);
        layout.TypePosList.push_back(static_cast<int>(card.cardType()));
        // This list carries the tag; a face set on the tile is not written to the row.
        layout.signList.push_back(card.cardTag());
    }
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
