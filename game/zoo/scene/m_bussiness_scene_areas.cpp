/*
 * Ties the areas to the rest of the park. A reached level leads through OpenEarnedArea and a
 * camera glide to MArea::OpenArea, and when that has been shown, OnAreaUIOpen announces the
 * buildings it makes available and grants those that come free. Apart from this, a tap on a locked
 * area selects it for a short time, and GetBuildingArea tells which area a point belongs to.
 */
#include "framework/tables/table_rows.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/e_layer.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/home/m_home_panel.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_area.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/log.h"

namespace Menagerie {
namespace {

constexpr float kAreaSelectionSeconds = 3;

}  // namespace

void MBussinessScene::CreateAreas() {
    for (const auto& data : _sceneData->areaDict().GetDatas()) {
        const std::shared_ptr<MArea> area = MakeChild<MArea>(data);
        area->onUIOpen.Subscribe(*this, [this](MArea&) { OnAreaUIOpen(); });
        area->onTap.Subscribe(*this, [this](MArea& tapped) { OnAreaTap(tapped); });
        _key2AreaDict.Add(data->key(), area);
    }
}

MArea* MBussinessScene::GetBuildingArea(Vec3 position) const {
    // A locked area is on another layer, so a point above one counts as having no floor.
    const std::optional<RaycastHit> hit = CastDown(position, MaskOf(ELayer::OpenAera));
    if (!hit) {
        Log::Error("建筑下面没有区域？？");
        return nullptr;
    }
    for (const auto& [key, area] : _key2AreaDict) {
        if (hit->node->IsWithin(*area->gameobject())) return area.get();
    }
    return nullptr;
}

MArea* MBussinessScene::GetBuildingArea(const MBuildingModel& building) const {
    return GetBuildingArea(building.position());
}

void MBussinessScene::OpenEarnedArea() {
    const int shownLevel = M::ItemModule().GetItemNum(EItem::SHOW_LEVEL);
    const auto earned = std::ranges::find_if(_key2AreaDict, [shownLevel](const auto& entry) {
        const MAreaData& data = entry.second->data();
        // An `openLevel` below 1 is left out here. At shown level 5 a locked area with 5
        // qualifies, while one with 0 or 6 does not. The first match is taken, so a second earned
        // area waits for the next call.
        return !data.dataOpen() && data.row()->openLevel >= 1 && data.row()->openLevel <= shownLevel;
    });
    if (earned == _key2AreaDict.end()) return;

    MArea& area = *earned->second;
    V::UIModule().ClosePanel<MHomePanel>();
    M::FloatPanel().ChangeCurrency(false, false, false);
    const auto openAndReturn = [&area] {
        area.OpenArea();
        MHomePanel::ReturnHome();
    };
    // FocusThen runs the step even if another move ends the glide; a plain focus could lose it and
    // leave the home panel closed.
    FocusThen(area.gameobject()->position(), {*this, openAndReturn});
}

void MBussinessScene::OnAreaUIOpen() {
    const int shownLevel = M::ItemModule().GetItemNum(EItem::SHOW_LEVEL);
    for (const BuildingRowData& row : V::Rows<BuildingRowData>()) {
        // The record is tested first because CheckBuildingBuildAble also answers true for a key
        // that has one.
        if (_sceneData->buildingDict().HasData(row.key) || !CheckBuildingBuildAble(row, shownLevel)) continue;
        onBuildingBuildAble.Raise(row.key);
        if (IsGrantedBuilding(row)) GrantBuilding(row);
    }
}

void MBussinessScene::OnAreaTap(MArea& area) {
    _activeArea = area.SharedAs<MArea>();
    onActiveArea.Raise(&area);

    // Without this the older timer would cut the new selection short: with taps at 0 and 2 seconds
    // it would end at 3 instead of 5.
    _autoCancelActiveAreaTween.Kill();
    _autoCancelActiveAreaTween = Delay(*this, kAreaSelectionSeconds, [this] { ClearAreaSelection(); });
}

void MBussinessScene::ClearAreaSelection() {
    if (std::exchange(_activeArea, nullptr)) onActiveArea.Raise(nullptr);
}

}  // namespace Menagerie
