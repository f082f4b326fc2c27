#pragma once

#include "framework/tables/building_tables.h"
#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

class MBPModel;
struct MPopAddWorkShopPanelView;

/// Names the time and the price of a research before it begins.
class MPopAddWorkShopPanel final : public MPanel<MPopAddWorkShopPanelView> {
public:
    struct Args {
        const WorkshopRowData* row = nullptr;
        Ref<MBPModel> card;
    };

    MPopAddWorkShopPanel();

    void DoStart() override;
    /// Never direct.
    void Open(bool direct, const VArgs& args) override;

private:
    void OnClickConfirm();

    const WorkshopRowData* _conFirmWorkShopData = nullptr;
    Ref<MBPModel> _tempBPModel;
};

}  // namespace Menagerie
