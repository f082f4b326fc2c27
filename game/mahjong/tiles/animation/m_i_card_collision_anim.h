#pragma once

#include "game/foundation/menagerie.h"

namespace Menagerie::MahjPlayGameLogic {

class ICard;
class MCardLayout;

namespace MICardCollisionAnim {

/// Flies a matched pair together and destroys it. The pair is taken off the board at once; a sunshine pair only when
/// it collides. The level hears of a target pair's collision.
void PlayNormalCollisionAnim(MCardLayout& cardLayout, ICard& card1, ICard& card2, int maxlayer);

}  // namespace MICardCollisionAnim

}  // namespace Menagerie::MahjPlayGameLogic
