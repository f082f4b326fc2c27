/*
 * Carries the shop's opening arguments through the help screen: Open keeps them, a close by the
 * player marks the return, and Closed hands them back to the shop.
 */
#include "game/shop/piggy/m_depositbox_help_panel.h"

#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {

struct MDepositHelpPanelView : VView {
    Ref<Button> close_button;

    VIEW_FIELDS(MDepositHelpPanelView, close_button);
};

MDepositboxHelpPanel::MDepositboxHelpPanel() : MPanel("deposithelp_panel") {}

void MDepositboxHelpPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
}

void MDepositboxHelpPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (const Args* given = args.Find<Args>()) _bankPanelOpenArgs = *given;
}

void MDepositboxHelpPanel::OnClickClose() {
    _isReturningToShop = true;
    CloseSelf();
}

void MDepositboxHelpPanel::StayClosed() {
    _isReturningToShop = false;
    _bankPanelOpenArgs = {};
}

void MDepositboxHelpPanel::Closed() {
    MPanel::Closed();
    const Args args = std::exchange(_bankPanelOpenArgs, {});
    // Closes that did not come through OnClickClose leave the mark unset and open nothing.
    if (std::exchange(_isReturningToShop, false)) V::UIModule().OpenPanel<MBankPanel>(args);
}

}  // namespace Menagerie
