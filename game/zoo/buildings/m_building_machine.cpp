#include "game/zoo/buildings/m_building_machine.h"

#include "game/foundation/constants/e_layer.h"
#include "game/foundation/constants/m_define.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/placement_grid.h"
#include "platform/host/input.h"

namespace Menagerie {
namespace {

constexpr Vec2 kCell{MDefine::PLACE_BLOCK_SIZE.x, MDefine::PLACE_BLOCK_SIZE.z};
constexpr int kMostCells = 31;

/// The footprint's corner with the lowest x and z.
Vec2 OriginOf(const BuildingRowData& row, Vec3 position) {
    return Vec2(position.x, position.z) - kCell * row.size / 2.0f;
}

bool TouchesBuilding(Vec3 cellCenter, LayerMask buildingMask) {
    return std::ranges::any_of(GetGridConers(cellCenter),
                               [=](Vec3 corner) { return CastDown(corner, buildingMask).has_value(); });
}

/// Where the pointer meets the ground, as x and z.
std::optional<Vec2> GroundUnderPointer(const MBussinessScene& scene) {
    const auto hit = scene.rig().Pick(Input::mousePosition(), MaskOf(ELayer::Default));
    return hit ? std::optional(Vec2(hit->point.x, hit->point.z)) : std::nullopt;
}

}  // namespace

void MBuildingMachine::Initialize() {
    VGameObjectMachine::Initialize();
    RegistState(Make<MBuildingActiveState>(*this));
    RegistState(Make<MBuildingEditState>(*this));
}

int MBuildingEditState::CheckBuildingFlagByPosition(const BuildingRowData& row, Vec3 position, LayerMask buildingMask) {
    const glm::ivec2 cells = FootprintOf(row);
    const Vec2 origin = OriginOf(row, position);

    Ref<Node> firstFloor;
    int blocked = 0;
    for (int index = 0; index < std::min(cells.x * cells.y, kMostCells); ++index) {
        const Vec2 spot = origin + kCell * (Vec2(index % cells.x, index / cells.x) + 0.5f);
        const Vec3 center{spot.x, position.y, spot.y};
        const Ref<Node> floor = FloorOfCell(center);
        if (!firstFloor) firstFloor = floor;
        if (!floor || floor != firstFloor || TouchesBuilding(center, buildingMask)) blocked |= 1 << index;
    }
    return blocked;
}

bool MBuildingEditState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!VGameObjectState::DoEnter(preState, stateArgs)) return false;

    MBuildingModel& building = *GetGameObject<MBuildingModel>();
    // On this layer it does not block itself.
    building.gameobject()->SetLayerOfTree(ELayer::ActiveBuilding);
    _grabbedCell.reset();

    const bool isMovable = building.row().moveAble;
    const Vec3 position = building.restingPosition();
    building.UpDatePlaceInfo(
        position, isMovable ? CheckBuildingFlagByPosition(building.row(), position, MaskOf(ELayer::Building)) : 0);
    // The long press that lifted it goes on as a drag.
    if (isMovable && Input::isButtonHeld()) StartDrag(building);
    return true;
}

void MBuildingEditState::DoUpdate() {
    VGameObjectState::DoUpdate();
    MBuildingModel* building = GetGameObject<MBuildingModel>();
    if (!building || !building->row().moveAble) return;

    if (!building->scene().enabledSceneTouch()) {
        // Such as on the camera's way to a confirmed placement, which must stay on the cells that were accepted.
        _grabbedCell.reset();
    } else if (Input::wasButtonPressed()) {
        // A press on the tool bar is not meant for the building behind it.
        if (!building->IsTouchOrMouseOnUI()) StartDrag(*building);
    } else if (!Input::isButtonHeld()) {
        _grabbedCell.reset();
    }
    if (_grabbedCell) Drag(*building);
}

void MBuildingEditState::StartDrag(const MBuildingModel& building) {
    const MBussinessScene& scene = building.scene();
    if (scene.inMahjong()) return;

    const auto hit = scene.rig().Pick(Input::mousePosition(), MaskOf(ELayer::ActiveBuilding));
    const std::optional<Vec2> ground = GroundUnderPointer(scene);
    _grabbedCell.reset();
    if (!hit || hit->node != building.gameobject() || !ground) return;
    _grabbedCell = glm::floor((*ground - OriginOf(building.row(), building.restingPosition())) / kCell);
}

void MBuildingEditState::Drag(MBuildingModel& building) {
    const std::optional<Vec2> ground = GroundUnderPointer(building.scene());
    if (!ground) return;

    // The grabbed cell comes to lie on the cell under the finger.
    const Vec2 spot = kCell * (glm::floor(*ground / kCell) - Vec2(*_grabbedCell) + building.row().size / 2.0f);
    const Vec3 target{spot.x, 0, spot.y};
    // The test of the entry, so that what is accepted here is still free when the building is lifted again: its whole
    // footprint lies on the floor of one area.
    building.UpDatePlaceInfo(target, CheckBuildingFlagByPosition(building.row(), target, MaskOf(ELayer::Building)));
}

}  // namespace Menagerie
