#pragma once

#include "framework/assets/objects/v_game_object_machine.h"
#include "game/foundation/menagerie.h"

namespace Trelix {
struct BuildingRowData;
}

namespace Menagerie {

class MBuildingModel;
class MBussinessScene;

/// A building is being placed or moved: one finger drags it, and its footprint snaps cell by cell.
class MBuildingEditState final : public VGameObjectState {
public:
    using VGameObjectState::VGameObjectState;

    /// The blocked cells of the row's footprint, centred on `position`: bit i + size.x × j for cell (i, j), so 0 when
    /// it lies on the floor of one open area and touches nothing on the layers of `buildingMask`.
    static int CheckBuildingFlagByPosition(const BuildingRowData& row, Vec3 position, LayerMask buildingMask);

    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    bool DoLeave(VState* nextState) override;
    void DoUpdate() override;

private:
    void StartDrag();
    void Drag();
    Ray pointerRay() const;

    Ref<MBussinessScene> _businessScene;
    Ref<MBuildingModel> _building;
    /// The footprint's cell under the finger, while a drag runs.
    std::optional<Vec2> _grabbedCell;
};

}  // namespace Menagerie
