#pragma once

#include "game/shop/bank/m_bank_panel.h"

namespace Menagerie {

struct MDepositHelpPanelView;

/// Explains the piggy bank in place of the shop, which it opens again with these arguments when the player closes it.
class MDepositboxHelpPanel final : public MPanel<MDepositHelpPanelView> {
public:
    using Args = MBankPanel::MBankPanelOpenArgs;

    MDepositboxHelpPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Closed() override;
    void OnPressBack() override { OnClickClose(); }

    /// Once closed it leaves the shop closed, as when the screen that the shop belonged to has been left.
    void StayClosed();

private:
    void OnClickClose();

    Args _bankPanelOpenArgs;
    bool _isReturningToShop = false;
};

}  // namespace Menagerie
