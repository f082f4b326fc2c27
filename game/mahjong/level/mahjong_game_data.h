#pragma once

#include "game/mahjong/level/e_prop_type.h"
#include "platform/core/owner.h"

namespace Menagerie::MahjPlayGameLogic {

/// The booster state of the running level.
class MahjongGameData {
public:
    /// The one free use of the upgraded booster is still due.
    bool HasFreeSuperChance = false;

    /// Starts counting the boosters that are paid for with a video.
    void Init();
    void Clear();

    /// Takes the upgrade out of the save, for this level.
    void SetSuperPropType();
    /// Until the level is loaded, the upgrade is still in the save.
    EPropType GetSuperPropType(bool isLoaded) const;

private:
    void OnWatchAdVideoForProp();

    EPropType m_SuperPropType = EPropType::None;
    int m_UseVideoPropCount = 0;
    Owner _listening;
};

}  // namespace Menagerie::MahjPlayGameLogic
