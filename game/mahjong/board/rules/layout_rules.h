#pragma once

#include <optional>
#include <span>
#include <string>

#include "framework/tables/mahjong_tables.h"
#include "game/mahjong/board/rules/card_state.h"

namespace Menagerie::MahjPlayGameLogic {

/// Tags from 1 to this one form groups, whose tiles all get one face at the first deal.
inline constexpr int kLastGroupTag = 99;

constexpr bool IsGroupTag(int tag) {
    return tag >= 1 && tag <= kLastGroupTag;
}

/// Why the game refuses a layout; nothing for one that it accepts.
std::optional<std::string> FindLayoutFault(const MahjlayoutRowData& layout);

/// The tiles of a layout whose lists are equally long, in its order and not yet dealt.
std::vector<CardState> CardsOf(const MahjlayoutRowData& layout);

GridExtent ExtentOf(std::span<const CardState> cards);

}  // namespace Menagerie::MahjPlayGameLogic
