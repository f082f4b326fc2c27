#pragma once

#include "game/zoo/buildings/m_building_data.h"

namespace Menagerie {

class MBuildingModel;
class MBussinessScene;
class MSceneData;

/// What the player can do about one kind of building, at the level that has been celebrated.
struct BuildingOffer {
    static constexpr int kNotLocked = -1;

    BuildingOffer() = default;
    BuildingOffer(const MSceneData& sceneData, const BuildingRowData& row);

    int key = 0;
    bool bought = false;  ///< The scene has a record of it.
    bool unLock = false;  ///< The next step, buying it or its next level, is unlocked.
    bool isNew = false;
    bool upGradeAble = false;
    bool purchaseAble = false;
    bool maxLevel = false;
    int setAbleCount = 0;  ///< How many wait in stock.
    int nextLevel = 0;     ///< The level on offer; the top one when it has been reached.
    int unLockLevel = kNotLocked;

    bool isLocked() const { return !unLock && setAbleCount == 0; }
    bool isNewOrUpgradable() const { return isNew || upGradeAble; }
};

/// The catalogue's order: what the player can act on comes first.
bool SortBuildingItem(const BuildingOffer& a, const BuildingOffer& b);

/// The player level that unlocks things in the park. It trails the real one until the level-up panel has closed.
int CelebratedLevel();
/// Whether it stands in the park, and has a next level that is unlocked.
bool CanBeUpgraded(const MBuildingData& record);
/// In gold; level 0 is the purchase.
int CostOf(const BuildingRowData& row, int level);
bool CanAfford(const BuildingRowData& row, int level);

/// Puts a building that has no model into placement and brings the camera there.
void BeginPlacement(MBussinessScene& scene, const std::shared_ptr<MBuildingData>& record, bool lockOperate);
/// Shows the upgrade, and then returns to the home screen and the preview hints.
void UpgradeThenReturnHome(MBussinessScene& scene, MBuildingModel& model, bool showDollarIfRefused);

}  // namespace Menagerie
