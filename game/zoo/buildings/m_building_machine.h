#pragma once

#include <optional>

#include "framework/assets/objects/v_game_object_machine.h"
#include "game/foundation/menagerie.h"

namespace Trelix {
struct BuildingRowData;
}

namespace Menagerie {

class MBuildingModel;

/// A building is idle, selected or in edit.
class MBuildingMachine final : public VGameObjectMachine {
public:
    using VGameObjectMachine::VGameObjectMachine;

    void Initialize() override;
};

/// Selected.
class MBuildingActiveState final : public VGameObjectState {
public:
    using VGameObjectState::VGameObjectState;

    /// For debugging.
    std::string_view label() const { return "被选中了"; }
};

/// Being placed: the player drags the building cell by cell, and each position is tested for free floor.
class MBuildingEditState final : public VGameObjectState {
public:
    using VGameObjectState::VGameObjectState;

    /// The blocked cells of a footprint centred there: bit i + width × j for cell (i, j). A cell is free when it lies
    /// on the same open floor as the others, and touches nothing of `buildingMask`.
    static int CheckBuildingFlagByPosition(const BuildingRowData& row, Vec3 position, LayerMask buildingMask);

    /// For debugging.
    std::string_view label() const { return "位置编辑"; }

    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    void DoUpdate() override;

private:
    void StartDrag(const MBuildingModel& building);
    void Drag(MBuildingModel& building);

    /// The cell of the footprint that is under the finger; empty between drags.
    std::optional<glm::ivec2> _grabbedCell;
};

}  // namespace Menagerie
