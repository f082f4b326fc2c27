/*
 * Works out which blueprints are on offer, by holding the table against the buildings of each
 * scene and the slots in the save. The slots live in the archive alone, so each question is
 * answered from its list as it is now.
 */
#include "game/zoo/buildings/design_house/m_design_house_module.h"

#include "framework/tables/table_rows.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/zoo/scene/m_scene_data.h"

namespace Menagerie {
namespace {

// Goes from the blueprint to its building's row and on to that row's scene. Both must exist, for
// neither is tested.
MSceneData& SceneOf(const WorkshopRowData& blueprint) {
    return *M::Archive().scenDict().GetData(V::RowData<BuildingRowData>(blueprint.building)->scenID);
}

// A building that is finished but not collected still counts as in a slot.
bool IsInASlot(const WorkshopRowData& blueprint) {
    return std::ranges::count(M::Archive().BluePrintDatas(), blueprint.key, &MBluePrintData::PreWorkShopID) > 0;
}

}  // namespace

MDesignHouseModule& M::DesignHouseModule() {
    return V::RequiredModule<MDesignHouseModule>();
}

bool MArchive::Try2UnLockBluePrint(int id) {
    // An id that is there already is refused, so asking again never makes a second record for a
    // slot.
    if (std::ranges::count(_mBluePrintDatas, static_cast<MBluePrintID>(id), &MBluePrintData::BluePrintID) > 0)
        return false;

    _mBluePrintDatas.push_back(std::make_shared<MBluePrintData>(id));
    return true;
}

void MDesignHouseModule::Initialize() {
    VModule::Initialize();
    std::erase(M::Archive().BluePrintDatas(), nullptr);  // A damaged save may list them.
    // Must follow the clearing of nulls, since the search for the id reads through each record.
    // Where the first slot exists, this changes nothing.
    M::Archive().Try2UnLockBluePrint(static_cast<int>(MBluePrintID::One));
}

std::vector<const WorkshopRowData*> MDesignHouseModule::GetActiveBluePrintDatas() const {
    std::vector<const WorkshopRowData*> offered;
    for (const WorkshopRowData& row : V::Rows<WorkshopRowData>()) {
        // The pointers lead to the table's own rows, which lets the panel look for a row by its
        // address.
        if (!SceneOf(row).buildingDict().HasData(row.building) && !IsInASlot(row)) offered.push_back(&row);
    }
    return offered;
}

std::shared_ptr<MBluePrintData> MDesignHouseModule::FindSlot(MBluePrintID id) {
    const auto& slots = M::Archive().BluePrintDatas();
    const auto found = std::ranges::find(slots, id, &MBluePrintData::BluePrintID);
    return found == slots.end() ? nullptr : *found;
}

void MDesignHouseModule::GrantBuilding(const WorkshopRowData& blueprint) {
    SceneOf(blueprint).CreatBuildingData(blueprint.building);
}

}  // namespace Menagerie
