#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MPopCancelWorkShopPanelView;

/// Asks whether a research is really to be given up.
class MPopCancelWorkShopPanel final : public MPanel<MPopCancelWorkShopPanelView> {
public:
    struct Args {
        Callback<> onConfirm;
        int refund = 0;
    };

    MPopCancelWorkShopPanel();

    void DoStart() override;
    /// Never direct.
    void Open(bool direct, const VArgs& args) override;

private:
    void OnClickConfirm();

    Callback<> _onConfirm;
};

}  // namespace Menagerie
