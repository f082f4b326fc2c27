#pragma once

#include <optional>
#include <span>

#include "game/mahjong/board/rules/m_card_pos.h"
#include "platform/core/random.h"

namespace Menagerie::MahjPlayGameLogic::MCardLayoutter {

/// A random spot on layer `z`, near that layer's tiles and within `extent`, that touches neither one of them nor the
/// matched tile. Nothing when there is no such spot.
std::optional<MCardPos> GetCanClickedPos(const MCardPos& matched, int z, std::span<const MCardPos> layer,
                                         const GridExtent& extent, RandomStream& random);

}  // namespace Menagerie::MahjPlayGameLogic::MCardLayoutter
