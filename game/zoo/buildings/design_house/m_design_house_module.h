#pragma once

#include "framework/core/v_module.h"
#include "game/zoo/buildings/design_house/m_blue_print_data.h"

namespace Menagerie {

/// Knows which slots the player has and which blueprints are left.
class MDesignHouseModule final : public VModule {
public:
    /// Gives a new player the first slot.
    void Initialize() override;

    /// The blueprints whose building is neither owned nor in a slot, in table order.
    std::vector<const WorkshopRowData*> GetActiveBluePrintDatas() const;
    /// Null while that slot is locked.
    static std::shared_ptr<MBluePrintData> FindSlot(MBluePrintID id);
    /// Puts that blueprint's building into the catalogue's stock.
    static void GrantBuilding(const WorkshopRowData& blueprint);
};

}  // namespace Menagerie
