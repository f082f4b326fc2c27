#pragma once

#include "framework/tables/mahjong_tables.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"

namespace Menagerie {

/// The level of the current game stage; null, quietly, once the last has been won.
inline const GamelevelRowData* CurrentLevelRow() {
    const auto* levels = V::SheetData<GamelevelSheetData>();
    const int key = MahjPlayGameLogic::MGLogicAssetModule::GetGameLevelDataKeyByGameStage();
    return levels ? levels->GetRowData(key, true) : nullptr;
}

}  // namespace Menagerie
