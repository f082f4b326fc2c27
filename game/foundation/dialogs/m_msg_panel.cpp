/*
 * Shows one toast line at a time by restarting a single fade sequence for each message. Msg
 * activates the line, sets its text and lays it out before the sequence starts; the end of the
 * sequence deactivates it.
 */
#include "game/foundation/dialogs/m_msg_panel.h"

#include "game/foundation/ui/panel_kit.h"
#include "platform/core/random.h"
#include "platform/host/input.h"

namespace Menagerie {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kHoldSeconds = 2;

/// A random identifier in the usual five groups: a sample message that is never the same twice.
std::string NewGuid() {
    // Only the x places are filled in; the dashes, the 4 and the 8 stay.
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[Random::Range(0, 16)];
    }
    return guid;
}

}  // namespace

struct MsgView : VView {
    Ref<CanvasGroup> fixed_canvasgroup;
    Ref<Label> text_label;

    VIEW_FIELDS(MsgView, fixed_canvasgroup, text_label);
};

MMsgPanel::MMsgPanel() : MPanel("msg_panel", EFixDepthPanel::Msg) {}

void MMsgPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (Input::WasKeyPressed(Key::M)) Msg(NewGuid());
}

void MMsgPanel::Msg(std::string text) {
    if (!isOpening() && !isOpened()) {
        Log::Error("界面未打开，不接受消息……");
        return;
    }

    const Ref<CanvasGroup> line = MV->fixed_canvasgroup;
    line->node().SetActive(true);
    MV->text_label->SetText(std::move(text));
    Layout::Rebuild(*line);

    // An older sequence left running would fade the new message and then hide it. The new one
    // takes 1 + 2 + 1 = 4 seconds in all.
    _fade.Kill();
    _fade = Sequence(*this)
                .Append(TweenFade(*this, line, 1, kFadeSeconds))
                .AppendInterval(kHoldSeconds)
                .Append(TweenFade(*this, line, 0, kFadeSeconds))
                .OnComplete([line] { line->node().SetActive(false); });
}

}  // namespace Menagerie
