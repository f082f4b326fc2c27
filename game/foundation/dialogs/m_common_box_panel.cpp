/*
 * Shows a message and passes the player's choice to the opener's callback. Open copies the
 * arguments into the panel, either button leads to Answer, and Close empties them again.
 */
#include "game/foundation/dialogs/m_common_box_panel.h"

#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {

struct MCommonPanelView : VView {
    Ref<Label> description_label;
    Ref<Button> ok_button;
    Ref<Button> close_button;

    VIEW_FIELDS(MCommonPanelView, description_label, ok_button, close_button);
};

MAnswerBoxPanel::MAnswerBoxPanel(std::string_view templateName) : MPanel(templateName, EFixDepthPanel::PopTips) {}

void MAnswerBoxPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->ok_button, [this] { Answer(true); });
    OnClick(MV->close_button, [this] { Answer(false); });
}

void MAnswerBoxPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (const Args* given = args.Find<Args>()) {
        _boxUIArgs = *given;
    } else {
        // The arguments are then still at their defaults, so the box shows an empty message and no
        // cross.
        Log::Error("{} was opened without a message", prefabName());
    }
    MV->description_label->SetText(_boxUIArgs.msg);
    MV->close_button->node().SetActive(_boxUIArgs.isCloseBtnOpen);
}

void MAnswerBoxPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // Lets go of whatever the callback holds. Since this also wipes the callback, Answer has to
    // call it before it closes the box.
    _boxUIArgs = {};
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MAnswerBoxPanel::Answer(bool isOk) {
    // A callback that fails must not leave the player stuck behind the box.
    Guarded([&] { _boxUIArgs.callback(isOk); });
    CloseSelf();
}

}  // namespace Menagerie
