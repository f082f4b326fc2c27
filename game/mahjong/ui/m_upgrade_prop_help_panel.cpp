/*
 * Shows a help screen whose close button and back press take the same path: the panel closes
 * itself first and then opens the panel from which a level is entered.
 */
#include "game/mahjong/ui/m_upgrade_prop_help_panel.h"

#include "game/foundation/ui/panel_kit.h"
#include "game/mahjong/ui/m_enter_game_panel.h"

namespace Menagerie {

struct MUpgradePropHelpPanelView : VView {
    Ref<Button> close_button;

    VIEW_FIELDS(MUpgradePropHelpPanelView, close_button);
};

MUpgradePropHelpPanel::MUpgradePropHelpPanel() : MPanel("upgrade_prop_help_panel") {}

void MUpgradePropHelpPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
}

void MUpgradePropHelpPanel::OnClickClose() {
    CloseSelf();
    MEnterGamePanel::OpenMEnterGamePanel();
}

}  // namespace Menagerie
