/*
 * Preloads what the zoo scene needs beyond the bundle that VSceneLoader handles. PostLoad runs the
 * base step first, then requests the music, the models, two templates, the sprite atlas and the
 * panels. Whatever goes through _assets stays held until DoDestroy releases it. Part of the model
 * list depends on the saved scene record, so that record has to be settled before loading.
 */
#include "game/zoo/scene/m_bussiness_scene_loader.h"

#include "framework/assets/v_load_module.h"
#include "framework/core/v_define.h"
#include "framework/tables/common_tables.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/tools/m_tools.h"
#include "game/foundation/transition/m_transition_panel.h"
#include "game/home/m_home_panel.h"
#include "game/shop/bank/m_bank_panel.h"
#include "game/zoo/buildings/catalogue/m_building_panel.h"
#include "game/zoo/buildings/placement/m_building_edit_tools.h"
#include "game/zoo/buildings/preview/m_building_preview_ui_comp.h"
#include "game/zoo/scene/m_scene_data.h"

namespace Menagerie {
namespace {

constexpr int kResourcesFolder = 2;

}  // namespace

MBussinessSceneLoader::MBussinessSceneLoader(const SceneRowData& rowData)
    : VSceneLoader(rowData.bundlePath), _rowData(rowData) {}

std::string MBussinessSceneLoader::SceneElementAtlasPath() {
    return V::GetAtlasABPath(kResourcesFolder, std::string("scene_element") + VDefine::SPRITE_ATLAS_SUFFIX);
}

// Static and independent of the row data, so the guide's loader requests the same track through
// it. A missing audio row skips the preload.
void MBussinessSceneLoader::PreLoadMusic() {
    if (const auto* music = Tables::GetRow<AudioRowData>(CAudioID::InZoo)) V::LoadModule().PreLoadAsset(music->path);
}

void MBussinessSceneLoader::PostLoad() {
    VSceneLoader::PostLoad();

    PreLoadMusic();
    HoldModels();
    _assets.Hold(MBuildingEditTools::TemplatePath());
    _assets.Hold(MTools::GetComponentPath(MBuildingPreviewUIComp::kTemplate));
    _assets.Hold(SceneElementAtlasPath());
    PreLoadPanels();
}

void MBussinessSceneLoader::HoldModels() {
    // The record is used without a null check. MSceneDataDict::InitAndAdjust gives every row of
    // the Scene table one at launch, and that has to come first.
    const std::shared_ptr<MSceneData> scene = M::Archive().scenDict().GetData(_rowData.key);
    for (const auto& area : scene->areaDict().GetDatas()) {
        // One model per area is held, picked by the committed dataOpen rather than by uiOpen.
        _assets.Hold(area->dataOpen() ? area->row()->openModel : area->row()->lockModel);
    }
    for (const auto& building : scene->buildingDict().GetDatas()) _assets.Hold(building->ModelPath());
    // Cars and tourists are not looked up in the save, so every row of both tables is held.
    for (const CarRowData& row : V::Rows<CarRowData>()) _assets.Hold(row.modelPath);
    for (const TouristRowData& row : V::Rows<TouristRowData>()) _assets.Hold(row.modelPath);
}

void MBussinessSceneLoader::PreLoadPanels() {
    V::Panel<MHomePanel>()->PreLoad();
    // A new player goes straight into the first level.
    if (M::ItemModule().GetGameStage() == 1) V::Panel<MTransitionPanel>()->PreLoad();
    V::Panel<MBuildingPanel>()->PreLoad();
    V::Panel<MBankPanel>()->PreLoad();
}

void MBussinessSceneLoader::DoDestroy() {
    _assets.Release();
    VSceneLoader::DoDestroy();
}

}  // namespace Menagerie
