#pragma once

#include "game/shop/bank/m_bank_panel.h"

namespace Menagerie {

struct MDepositHelpPanelView;

/// Explains the piggy bank in place of the shop, which it opens again with these arguments when it has closed.
class MDepositboxHelpPanel final : public MPanel<MDepositHelpPanelView> {
public:
    using Args = MBankPanel::MBankPanelOpenArgs;

    MDepositboxHelpPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Closed() override;
    void OnPressBack() override { CloseSelf(); }

private:
    Args _bankPanelOpenArgs;
};

}  // namespace Menagerie
