#pragma once

#include "game/mahjong/tiles/i_card.h"

namespace Menagerie::MahjPlayGameLogic {

namespace CardFactory {

/// The tile that shows a dealt one, at its cell under `parent`. A kind that has no class of its own is shown plain.
std::shared_ptr<ICard> CreateCards(MCardLayout& layout, const CardState& dealt, Ref<Node> parent);
/// The object template that shows a tile of that kind.
const char* GetTemplatePath(ECardType type);

}  // namespace CardFactory

}  // namespace Menagerie::MahjPlayGameLogic
