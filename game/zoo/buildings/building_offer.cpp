/*
 * Works out what can be done with one kind of building and starts the placement or upgrade that
 * follows. A BuildingOffer is a snapshot taken from the scene's records and the building's table
 * row, so it must be rebuilt after either the records or the player's level change. Unlocking is
 * measured against CelebratedLevel throughout, and SortBuildingItem orders finished offers without
 * looking at the scene again.
 */
#include "game/zoo/buildings/building_offer.h"

#include <algorithm>
#include <tuple>

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/home/m_home_panel.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"

namespace Menagerie {
namespace {

/// Also true when there is no next level. A damaged save can hold any level, so it is kept in range.
bool IsNextLevelUnlocked(const MBuildingData& record) {
    const std::vector<int>& levels = record.row()->levelCtls;
    // A level of -5 gives 0, and the highest int stays where it is instead of wrapping round to a
    // negative index.
    const int next = std::max(0, SaturatingAdd(record.uiLevel(), 1));
    return next >= std::ssize(levels) || CelebratedLevel() >= levels[next];
}

// Names the nearest obstacle. With an own level of 5 in an area that opens at 8, a player at 3 is
// told 5, and a player at 6 is told 8.
int LevelThatUnlocksBuying(const MSceneData& sceneData, const BuildingRowData& row) {
    const int ownLevel = row.levelCtls.front();
    const auto area = sceneData.areaDict().GetData(row.area);
    if (CelebratedLevel() < ownLevel || !area) return ownLevel;
    return std::max(ownLevel, area->row()->openLevel);
}

}  // namespace

BuildingOffer::BuildingOffer(const MSceneData& sceneData, const BuildingRowData& row) : key(row.key) {
    const auto records = sceneData.buildingDict().GetDatas(row.key);
    bought = !records.empty();
    // Without a record the level and stock fields keep their defaults, so nextLevel stays 0, the
    // purchase.
    if (!bought) {
        unLock = CelebratedLevel() >= row.levelCtls.front() && sceneData.IsAreaShown(row.area);
        isNew = unLock;
        purchaseAble = unLock && row.count > 0;
        if (!unLock) unLockLevel = LevelThatUnlocksBuying(sceneData, row);
        return;
    }

    // The first record stands for its kind in the level fields; the others matter for the counts.
    const MBuildingData& first = *records.front();
    const bool wasNeverBuilt = std::ranges::all_of(records, [](const auto& each) { return each->buildTimes() == 0; });
    unLock = IsNextLevelUnlocked(first);
    isNew = !row.showWithoutStock && wasNeverBuilt;
    upGradeAble = CanBeUpgraded(first);
    setAbleCount =
        static_cast<int>(std::ranges::count_if(records, [](const auto& each) { return !each->dataPlacement(); }));
    // Another copy is not offered while one still waits in stock.
    purchaseAble = unLock && std::ssize(records) < row.count && setAbleCount == 0;
    maxLevel = first.dataLevel() == row.upGradeCount;
    nextLevel = std::min(first.dataLevel() + 1, row.upGradeCount);
    if (isLocked()) unLockLevel = row.levelCtls[nextLevel];
}

bool SortBuildingItem(const BuildingOffer& a, const BuildingOffer& b) {
    // False sorts before true, hence the negations. Of the offers with nothing to act on, locked
    // ones come first, the lowest unlock level leading; then those at the top level, then the
    // rest. The key settles ties.
    const auto rank = [](const BuildingOffer& offer) {
        const int amongItsLike = offer.unLock ? !offer.maxLevel : offer.unLockLevel;
        return std::tuple(!offer.isNew, !offer.upGradeAble, offer.setAbleCount == 0, !offer.purchaseAble, offer.unLock,
                          amongItsLike, offer.key);
    };
    return rank(a) < rank(b);
}

int CelebratedLevel() {
    return M::ItemModule().GetItemNum(EItem::SHOW_LEVEL);
}

bool CanBeUpgraded(const MBuildingData& record) {
    return record.uiPlacement() && record.dataLevel() < record.row()->upGradeCount && IsNextLevelUnlocked(record);
}

int CostOf(const BuildingRowData& row, int level) {
    return BuildingPrice::Of(row, level).value_or(BuildingPrice{}).gold;
}

bool CanAfford(const BuildingRowData& row, int level) {
    return M::ItemModule().GetGold() >= CostOf(row, level);
}

void BeginPlacement(MBussinessScene& scene, const std::shared_ptr<MBuildingData>& record, bool lockOperate) {
    // A selected building is on a layer of its own, where the search for free cells would not see it.
    scene.UnActiveBuildingModel();
    MBuildingModel* model = scene.CreateBuildingModel(record);
    model->Edit(true);
    scene.TweenCameraFocus(model->position(), 0, {}, lockOperate);
}

void UpgradeThenReturnHome(MBussinessScene& scene, MBuildingModel& model, bool showDollarIfRefused) {
    const auto returnHome = [&scene](bool showDollar) {
        MHomePanel::ReturnHome(MHomePanel::kLevelStripLinger);
        M::FloatPanel().ChangeCurrency(showDollar, true, true);
        scene.CreateBuildingPreview();
    };
    scene.DestroyBuildingPreview();
    // Both callbacks hold their own copy of returnHome, so they do not depend on this call's
    // locals. Either outcome brings back the preview destroyed above.
    scene.UpgradeBuilding(model, true, {scene, [=](MBuildingModel&) { returnHome(true); }},
                          {scene, [=] { returnHome(showDollarIfRefused); }});
}

}  // namespace Menagerie
