/*
 * Wires the two buttons of the prompt: one closes the panel and the game goes on, the other asks
 * the SDK to exit, which does nothing while there is no SDK instance.
 */
#include "game/shop/prompts/m_out_app_panel.h"

#include "game/foundation/ui/panel_kit.h"
#include "game/services/sdk/qorva_sdk.h"

namespace Menagerie {

struct MOutAppPanelView : VView {
    Ref<Button> continue_button;
    Ref<Button> close_button;

    VIEW_FIELDS(MOutAppPanelView, continue_button, close_button);
};

MOutAppPanel::MOutAppPanel() : MPanel("outapp_panel", EFixDepthPanel::PopTips) {}

void MOutAppPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->continue_button, [this] { CloseSelf(); });
    OnClick(MV->close_button, [] {
        if (QorvaSdk* sdk = QorvaSdk::Instance()) sdk->Exit();
    });
}

}  // namespace Menagerie
