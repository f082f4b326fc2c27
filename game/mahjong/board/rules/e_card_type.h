#pragma once

#include "game/foundation/menagerie.h"

namespace Menagerie::MahjPlayGameLogic {

/// A tile's kind, as layouts store it. Face-down, stone and fog tiles turn `Normal` during play.
enum class ECardType {
    None = 0,
    Normal = 1,
    Back = 2,  ///< Face down.
    Stone = 3,
    LongZi = 4,  ///< A cage.
    Key = 5,
    Fog = 6,
    SunShine = 7,
    AIMCard = 100,  ///< One of the two targets.
};

/// The fixed faces of the special tiles.
enum class ESpecialCardSign { LONGZI = 901, KEY = 902, SUNSHINE = 903 };

/// What a successful match leads to.
enum class EMatchOperater { None, Normal, Stone, Sunshine, LongZi, AimCard };

/// What becomes of a tile that a booster removes.
enum class ObstacleRemoveType {
    Destroy,   ///< It leaves the board.
    SelfDeal,  ///< It stays, as an ordinary tile.
};

namespace ObstacleHelper {

/// The other kind of the same obstacle: cage and key, fog and sunshine. `None` for the rest.
constexpr ECardType GetContactType(ECardType type) {
    switch (type) {
        case ECardType::LongZi: return ECardType::Key;
        case ECardType::Key: return ECardType::LongZi;
        case ECardType::Fog: return ECardType::SunShine;
        case ECardType::SunShine: return ECardType::Fog;
        default: return ECardType::None;
    }
}

}  // namespace ObstacleHelper

}  // namespace Menagerie::MahjPlayGameLogic
