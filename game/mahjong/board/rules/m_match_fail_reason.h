#pragma once

#include "game/mahjong/board/rules/e_card_type.h"

namespace Menagerie::MahjPlayGameLogic {

/// Why two tiles cannot be played.
enum class EMatchFailReason {
    NoSign,  ///< They do not match at all.
    Multi,   ///< They match, but the layout holds them back.
    SameSignButStone,
    SameSignButFog,
    SameSignButLongZi,
};

/// How often one reason holds on a board.
struct MMatchFailReason {
    EMatchFailReason EReason = EMatchFailReason::NoSign;
    int Count = 0;

    /// The obstacle to clean away for that reason; `None` when it is not an obstacle's fault.
    static constexpr ECardType GetRemoveCardTypeByEReason(EMatchFailReason reason) {
        switch (reason) {
            case EMatchFailReason::SameSignButStone: return ECardType::Stone;
            case EMatchFailReason::SameSignButLongZi: return ECardType::LongZi;
            case EMatchFailReason::SameSignButFog: return ECardType::Fog;
            default: return ECardType::None;
        }
    }

    bool operator==(const MMatchFailReason&) const = default;
};

}  // namespace Menagerie::MahjPlayGameLogic
