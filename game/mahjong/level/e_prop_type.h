#pragma once

#include "game/foundation/menagerie.h"

namespace Menagerie::MahjPlayGameLogic {

/// The boosters, as the upgrade names them. The numbers are saved.
enum class EPropType {
    None = 0,
    Find = 1,  ///< The hint.
    Clean = 2,
    Firework = 3,
    ReAssign = 4,  ///< The shuffle, which is never upgraded.
};

}  // namespace Menagerie::MahjPlayGameLogic
