#include "game/foundation/dialogs/m_quite_game_tips_panel.h"

#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {

struct MQuiteGameTipPanelView : VView {
    Ref<Button> continue_button;
    Ref<Button> close_button;

    VIEW_FIELDS(MQuiteGameTipPanelView, continue_button, close_button);
};

MQuiteGameTipsPanel::MQuiteGameTipsPanel() : MPanel("quitegametip_panel") {}

void MQuiteGameTipsPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->continue_button, [this] { Continue(); });
    OnClick(MV->close_button, [this] { Quit(); });
}

void MQuiteGameTipsPanel::Continue() {
    CloseSelf();
}

void MQuiteGameTipsPanel::Quit() {
    CloseSelf();
}

}  // namespace Menagerie
