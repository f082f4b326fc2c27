#pragma once

#include "framework/tables/table_rows.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"

namespace Testing {

inline void BuyAndUpgradeFully(Menagerie::MBuildingData& building) {
    building.DataBuy();
    building.DataSet();
    while (building.DataUpgrade()) building.UIUpgrade();
}

/// Turns the running game's save into that of a player who has finished: every area open, and each area's buildings
/// standing at their top level. The park shows it from the next launch on.
inline void SaveFullPark() {
    using namespace Menagerie;
    constexpr int kTopLevel = 20;
    constexpr int kLastStage = 120;

    // To the last Grade row, which levelling never passes.
    M::ItemModule().ModifyItemNum(EItem::LEVEL, kTopLevel - M::ItemModule().GetItemNum(EItem::LEVEL), true);
    M::ItemModule().ModifyItemNum(EItem::GAMESTAGE, kLastStage, true);

    MSceneData& zoo = *MSceneData::Zoo();
    for (const BuildingRowData& row : V::Rows<BuildingRowData>()) {
        const auto building = row.area > 0 ? zoo.CreatBuildingData(row.key) : zoo.buildingDict().GetData(row.key);
        if (building) BuyAndUpgradeFully(*building);
    }
}

/// In a running full park: adds every gift, blueprint and further copy, each on free cells. `runFrames` lets one's
/// model arrive, so that the next keeps off it.
inline void AddEveryOtherBuilding(const std::function<void()>& runFrames) {
    using namespace Menagerie;
    MBussinessScene& zoo = *MBussinessScene::Current();
    for (const BuildingRowData& row : V::Rows<BuildingRowData>()) {
        while (const auto building = zoo.sceneData().CreatBuildingData(row.key)) {
            BuyAndUpgradeFully(*building);
            zoo.CreateBuildingModel(building);
            runFrames();
        }
    }
}

}  // namespace Testing
