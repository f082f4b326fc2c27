/*
 * Shows one page of text in a bubble sized to fit it, until the background button is tapped. Open
 * takes the first text ID, and DialogPage supplies both the words and the size.
 */
#include "game/foundation/dialogs/m_common_dialog_box_panel.h"

#include "game/foundation/dialogs/dialog_page.h"
#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {

struct MCommonDialogBoxPanelView : VView {
    Ref<Button> bg_button;
    Ref<Image> ld_dialogRect_image;
    Ref<Label> text_label;

    VIEW_FIELDS(MCommonDialogBoxPanelView, bg_button, ld_dialogRect_image, text_label);
};

MCommonDialogBoxPanel::MCommonDialogBoxPanel() : MPanel("common_dialogbox_panel") {}

void MCommonDialogBoxPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->bg_button, [this] { CloseSelf(); });
}

void MCommonDialogBoxPanel::Open(bool /*direct*/, const VArgs& args) {
    MPanel::Open(false, {});

    const Args* given = args.Find<Args>();
    const bool hasPage = given && !given->textIDs.empty();
    // An empty list counts as missing too. The bubble still opens, without words and at the usual
    // 867 by 516, and a tap closes it.
    if (!hasPage) Log::Error("{} was opened without a text", prefabName());

    const DialogPage page = hasPage ? DialogPage::FromText(given->textIDs.front()) : DialogPage();
    MV->ld_dialogRect_image->rectTransform()->SetSize(page.bubbleSize);
    MV->text_label->SetText(page.text);
}

}  // namespace Menagerie
