/*
 * Puts a question with the refund written into it, and runs the caller's callback when the left
 * button confirms. The right button closes the panel without running it. The refund is only
 * displayed here; whatever giving up involves is left to the callback.
 */
#include "game/zoo/buildings/design_house/popups/m_pop_cancel_work_shop_panel.h"

#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {
namespace {

constexpr int kQuestionText = 100225;

}  // namespace

struct MPopCancelWorkShopPanelView : VView {
    Ref<Label> desc_label;
    Ref<Button> left_button;
    Ref<Button> right_button;

    VIEW_FIELDS(MPopCancelWorkShopPanelView, desc_label, left_button, right_button);
};

MPopCancelWorkShopPanel::MPopCancelWorkShopPanel() : MPanel("pop_dh_cancelworkshop_panel") {}

void MPopCancelWorkShopPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->left_button, [this] { OnClickConfirm(); });
    OnClick(MV->right_button, [this] { CloseSelf(); });
}

void MPopCancelWorkShopPanel::Open(bool /*direct*/, const VArgs& args) {
    MPanel::Open(false, args);
    const auto& [onConfirm, refund] = args.Get<Args>();
    _onConfirm = onConfirm;
    MV->desc_label->SetText(VTools::GetLanguageText(kQuestionText, MTools::FormatMoney(refund)));
}

void MPopCancelWorkShopPanel::OnClickConfirm() {
    // Runs while this panel is still open; the closing is asked for afterwards.
    _onConfirm();
    CloseSelf();
}

}  // namespace Menagerie
