#pragma once

#include <optional>
#include <string>

#include "game/foundation/menagerie.h"
#include "game/zoo/scene/e_animal_area.h"

namespace Menagerie::MahjPlayGameLogic {

/// What a level is played for: the animal of one of the zoo's areas.
struct MTargetCardData {
    std::string PicName;  ///< Its sprite in the entry and in-level panels.
    int UV_ID = 0;        ///< The face of the target tiles.
    EAnimalArea eTargetType{};
    std::string EntergameBGName;  ///< The file of the entry panel's picture.

    /// Draws one of the open areas; with none open, takes the first. Nothing for an empty Area table.
    static std::optional<MTargetCardData> CreateMTargetCardMsg();
};

}  // namespace Menagerie::MahjPlayGameLogic
