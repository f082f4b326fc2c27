#pragma once

#include "game/mahjong/tiles/i_card.h"

namespace Menagerie::MahjPlayGameLogic {

namespace CardFactory {

/// The tile that shows a dealt one, at its cell under `parent`. A kind that has no class of its own is shown plain.
std::shared_ptr<ICard> CreateCards(MCardLayout& layout, const CardState& dealt, Ref<Node> parent);

}  // namespace CardFactory

}  // namespace Menagerie::MahjPlayGameLogic
