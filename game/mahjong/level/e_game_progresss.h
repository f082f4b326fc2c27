#pragma once

#include "game/foundation/menagerie.h"

namespace Menagerie::MahjPlayGameLogic {

/// The milestones of a level. A "little level" is one of its boards.
enum class EGameProgresss {
    Start,                  ///< Every start and restart, before the boards are built.
    EnterFirstLittleLevel,  ///< The first board has become playable.
    EnterOtherLittleLevel,  ///< A later one has.
    Quit,
    Fail,
    Victory,
};

}  // namespace Menagerie::MahjPlayGameLogic
