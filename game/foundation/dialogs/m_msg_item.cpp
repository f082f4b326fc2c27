/*
 * Runs the whole life of a toast line from its constructor: it sets the text, starts a shake and a
 * delayed fade together, and destroys the component when the fade ends.
 */
#include "game/foundation/dialogs/m_msg_item.h"

#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {
namespace {

constexpr float kShakeStrength = 1;
constexpr float kShakeSeconds = 0.3f;
constexpr float kHoldSeconds = 2;
constexpr float kFadeSeconds = 0.8f;

}  // namespace

struct MsgItemView : VView {
    Ref<CanvasGroup> node_canvasgroup;
    Ref<Label> text_label;

    VIEW_FIELDS(MsgItemView, node_canvasgroup, text_label);
};

MMsgItem::MMsgItem(std::string text, const Ref<Node>& parent) : MComponent(kTemplate, parent) {
    if (!MV) return;

    const Ref<CanvasGroup> line = MV->node_canvasgroup;
    MV->text_label->SetText(std::move(text));
    line->SetAlpha(1);
    line->node().SetLocalScale(1);
    TweenShakeScale(*this, line->node(), kShakeStrength, kShakeSeconds);
    // The delay counts from the start and so includes the 0.3-second shake; the line is gone after
    // 2 + 0.8 = 2.8 seconds.
    TweenFade(*this, line, 0, kFadeSeconds).SetDelay(kHoldSeconds).OnComplete([this] { Destroy(); });
}

}  // namespace Menagerie
