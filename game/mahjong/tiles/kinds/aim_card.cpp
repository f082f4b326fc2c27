/*
 * Gives a target tile its sign, outline and mesh. OnCreate replaces the dealt sign with that of
 * the level's target, and SetMeshBySign uses it to find the row.
 */
#include "game/mahjong/tiles/kinds/aim_card.h"

#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"

namespace Menagerie::MahjPlayGameLogic {

void AIMCard::OnCreate() {
    ICard::OnCreate();
    if (const MTargetCardData* target = MGamePlaySingle::Current().GetMTargetCardMsg()) {
        SetCardSign(target->UV_ID);
    } else {
        Log::Error("The level has no target animal");
    }
}

std::shared_ptr<Material> AIMCard::GetClickedStateMat() const {
    return M::GLogicAssetModule().GetOutLineMat(EMahjongAsset::OUTLINE_AIM);
}

void AIMCard::SetMeshBySign() {
    // A missing row is logged as an error here, where a plain tile only warns.
    if (const CardsignRowData* row = GetMatSign(LogLevel::Error)) {
        _baseRenderer->SetMesh(M::GLogicAssetModule().GetTargetMahjongMesh(row->index));
        SetMaterialColor();
    }
}

}  // namespace Menagerie::MahjPlayGameLogic
