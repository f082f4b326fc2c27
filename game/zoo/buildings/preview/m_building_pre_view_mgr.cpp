/*
 * Picks buildings worth buying or upgrading and keeps one MBuildingPreviewModel for each, stored
 * by row key. CreatePreview only starts a countdown; DoUpdate runs it down and then has candidates
 * collected, animals and shops first and others after them. The edit bar drives the cycle: opening
 * it destroys the hints and closing it starts the countdown again. Hints already in the map count
 * towards the limit.
 */
#include "game/zoo/buildings/preview/m_building_pre_view_mgr.h"

#include "framework/tables/table_rows.h"
#include "game/foundation/constants/e_layer.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/zoo/buildings/building_offer.h"
#include "game/zoo/buildings/m_building_machine.h"
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"
#include "game/zoo/buildings/preview/m_building_preview_model.h"
#include "game/zoo/scene/m_area.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/time.h"

namespace Menagerie {
namespace {

constexpr std::size_t kMostHints = 3;
/// A further copy of a building is offered until there are this many.
constexpr int kMostCopiesOffered = 3;

// The first entry of levelCtls is the level from which a row is on sale, so that list must not be
// empty for a row with showWithoutStock.
std::vector<const BuildingRowData*> GetUsefulBuildingRowData(EBuildingType type) {
    std::vector<const BuildingRowData*> rows;
    for (const BuildingRowData& row : V::Rows<BuildingRowData>()) {
        const bool isOnSale = row.showWithoutStock && CelebratedLevel() >= row.levelCtls.front();
        if (isOnSale && row.type == static_cast<int>(type)) rows.push_back(&row);
    }
    return rows;
}

}  // namespace

MBuildingPreViewMgr::MBuildingPreViewMgr(MBussinessScene& scene) : _scene(scene) {
    MSceneToolsPanel& toolBar = *V::Panel<MSceneToolsPanel>();
    toolBar.OnEditInAction.Subscribe(*this, [this] { DestroyAllBuildingPreview(); });
    toolBar.OnEditOutAction.Subscribe(*this, [this] { CreatePreview(); });
}

void MBuildingPreViewMgr::CreatePreview(float time) {
    // A later call replaces the countdown instead of adding to it.
    if (M::OpenModule().HasFunction(EFunction::BuildingPreview)) _wait2CreateBuilding = time;
}

void MBuildingPreViewMgr::DestroyAllBuildingPreview() {
    _wait2CreateBuilding.reset();
    // The map is emptied before the hints are removed, so a position asked for during the removal
    // finds none.
    for (const auto& [key, hint] : std::exchange(_id2BuildingPreviewModel, {})) RemoveFromDirveList(hint, true);
}

std::optional<Vec3> MBuildingPreViewMgr::TryGetPreviewPosition(int key) const {
    const auto hint = _id2BuildingPreviewModel.ValueOr(key);
    return hint ? std::optional(hint->Position()) : std::nullopt;
}

std::optional<Vec3> MBuildingPreViewMgr::TryGetPreviewPosition() const {
    if (_id2BuildingPreviewModel.empty()) return std::nullopt;
    return _id2BuildingPreviewModel.begin()->second->Position();
}

void MBuildingPreViewMgr::DoUpdate() {
    VLogic::DoUpdate();
    // Time with touches disabled pauses the countdown without resetting it: of 1 second with 0.6
    // gone, 0.4 remain when touches return.
    if (!_wait2CreateBuilding || !_scene->enabledSceneTouch()) return;

    *_wait2CreateBuilding -= Time::deltaTime();
    if (*_wait2CreateBuilding > 0) return;
    _wait2CreateBuilding.reset();
    CreateBuildingPreview();
}

void MBuildingPreViewMgr::CreateBuildingPreview() {
    Candidates candidates;
    AddAnimalsAndShops(candidates);
    AddOthers(candidates);

    for (const PreviewArgs& candidate : candidates) InternalCreatePreviewEntity(candidate);
    for (const auto& [key, hint] : _id2BuildingPreviewModel) hint->HideCollider();
}

bool MBuildingPreViewMgr::InternalCheckMax(const Candidates& candidates) const {
    // One hint on show and two candidates already make three, so nothing more is collected.
    return candidates.size() + _id2BuildingPreviewModel.size() >= kMostHints;
}

void MBuildingPreViewMgr::AddAnimalsAndShops(Candidates& candidates) const {
    for (const EBuildingType type : {EBuildingType::Animal, EBuildingType::Shop}) {
        for (const BuildingRowData* row : GetUsefulBuildingRowData(type)) {
            if (InternalCheckMax(candidates)) return;
            if (_id2BuildingPreviewModel.Contains(row->key)) continue;

            const auto record = _scene->sceneData().buildingDict().GetData(row->key);
            // A building already owned qualifies if it can be upgraded. Of those not owned only
            // shops are offered, never animals.
            if (record ? CanBeUpgraded(*record) : type == EBuildingType::Shop) candidates.push_back({row, !record});
        }
    }
}

void MBuildingPreViewMgr::AddOthers(Candidates& candidates) const {
    const MSceneData& sceneData = _scene->sceneData();
    // Each round offers the rows owned exactly that many times, so fewer copies come first. A row
    // with a count of 2 can appear in rounds 0 and 1, but fails 2 < 2 in the last.
    for (int owned = 0; owned < kMostCopiesOffered; ++owned) {
        for (const BuildingRowData* row : GetUsefulBuildingRowData(EBuildingType::Other)) {
            if (InternalCheckMax(candidates)) return;
            if (std::ssize(sceneData.buildingDict().GetDatas(row->key)) != owned) continue;
            if (owned < row->count && sceneData.IsAreaShown(row->area)) candidates.push_back({row, true});
        }
        // Further copies are for when there is nothing new at all.
        if (owned == 0 && !candidates.empty()) return;
    }
}

void MBuildingPreViewMgr::InternalCreatePreviewEntity(const PreviewArgs& candidate) {
    const auto& [row, isNeedCreate] = candidate;
    // AddOthers does not look at the hints on show, so a key that already has one is dropped here.
    if (_id2BuildingPreviewModel.Contains(row->key)) return;

    const std::optional<Vec3> position =
        isNeedCreate ? FindPlaceForGhost(*row) : _scene->sceneData().buildingDict().GetData(row->key)->latestPos();
    if (!position) return;
    _id2BuildingPreviewModel.Add(row->key, MakeChild<MBuildingPreviewModel>(*_scene, *row, *position, isNeedCreate));
}

// Prefers the row's default position and searches from there only when it is taken. Ghosts placed
// earlier in the same pass count as taken, through their layer. With no result the caller skips
// the hint.
std::optional<Vec3> MBuildingPreViewMgr::FindPlaceForGhost(const BuildingRowData& row) const {
    constexpr LayerMask taken = MaskOf(ELayer::Building, ELayer::PreviewBuilding, ELayer::ActiveBuilding);
    if (MBuildingEditState::CheckBuildingFlagByPosition(row, row.defPos, taken) == 0) return row.defPos;
    return MTools::GetAdaptBuildingPosition(*_scene, row.defPos, FootprintOf(row), taken);
}

}  // namespace Menagerie
