#pragma once

#include "framework/tables/building_tables.h"
#include "game/foundation/ui/m_base_ui_comp.h"

namespace Menagerie {

struct MDesignModelView;

/// The card of one blueprint. Whether it is locked is decided when it is made.
class MBPModel final : public MComponent<MDesignModelView> {
public:
    static constexpr std::string_view kTemplate = "designmodel";

    MBPModel(const WorkshopRowData& row, const Ref<Node>& parent);

    int GetBPType() const { return _data.bpType; }
    int GetDataKey() const { return _data.key; }

    void DoDestroy() override;

private:
    const WorkshopRowData& _data;
};

}  // namespace Menagerie
