/*
 * Slides the help page in and out together with the wheel. One number from 0 to 1 places both, so
 * a slide can be cut short and turned round from wherever it stands.
 */
#include "game/shop/prompts/m_turntable_panel.h"

#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {
namespace {

constexpr float MaxCircle = 234;
constexpr float MaxHelp = 562;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

struct MTurntablePanelView : VView {
    Ref<RectTransform> circle_recttransform;
    Ref<RectTransform> help_recttransform;
    Ref<Button> helpswitch_button;

    VIEW_FIELDS(MTurntablePanelView, circle_recttransform, help_recttransform, helpswitch_button);
};

MTurntablePanel::MTurntablePanel() : MPanel("turntable_panel") {}

void MTurntablePanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->helpswitch_button, [this] { SwitchHelp(); });
    PlaceHelp(0);
}

void MTurntablePanel::SwitchHelp() {
    _isOpening = !_isOpening;
    const float end = _isOpening ? 1 : 0;
    _helperStateTweener.Kill();
    // The time shrinks with the distance left: turned round at 0.4, the way back to 0 takes 0.2
    // seconds.
    _helperStateTweener = TweenValue(*this, _MovedDistance, end, std::abs(end - _MovedDistance) * kSlideSeconds,
                                     [this](float position) { PlaceHelp(position); });
}

// Both parts follow the same position: at 0.5 the circle stands at 117 and the help at 281.
void MTurntablePanel::PlaceHelp(float position) {
    _MovedDistance = position;
    MV->circle_recttransform->SetAnchoredX(position * MaxCircle);
    MV->help_recttransform->SetAnchoredX((1 - position) * MaxHelp);
}

}  // namespace Menagerie
