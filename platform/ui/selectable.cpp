/*
 * Works out whether a control is normal, highlighted, pressed or disabled and shows it by an
 * animated depression and by the target image's sprite. Pointer events set two flags;
 * `RefreshState` derives the state from these and from whether the control is interactable, and
 * starts a transition only on a change. `ModifyPaint` turns the current depression into tint and
 * scale in the paint state alone, so the control's own rectangle keeps its size.
 */
#include "platform/ui/selectable.h"

#include "platform/render/sprite.h"
#include "platform/scene/ref_fields.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/paint/painter.h"

namespace Platform {
namespace {

constexpr float kTransitionSeconds = 0.08f;
// Negative, so a highlighted control grows slightly where a pressed one shrinks.
constexpr float kHighlightDepression = -0.35f;
constexpr float kPressedShade = 0.1f;
// A pressed control shrinks by this share, but a large one by no more than so many units.
constexpr float kPressedShrink = 0.07f;
constexpr float kMostShrinkUnits = 26;

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    RefreshState();
    // A group may have disabled the control already, in which case `RefreshState` sees no change,
    // yet the sprite depends on `_interactable` itself.
    ShowStateSprite(_state);
}

bool Selectable::IsInteractable() const {
    if (!_interactable || !isActiveAndEnabled()) return false;
    // The search starts at the control's own node, and a single group that is not interactable is
    // enough to block it.
    for (const Node* above = &node(); above; above = above->parentPointer()) {
        const auto* group = FindLive<CanvasGroup>(*above);
        if (group && !group->interactable()) return false;
    }
    // Also for an event that is sent to the control directly, rather than by the pointer.
    return EventSystem::TakesTaps(node());
}

Ref<Graphic> Selectable::targetGraphic() const {
    return _targetGraphic ? _targetGraphic : node().GetInChildren<Graphic>();
}

void Selectable::SetSpriteState(SpriteState sprites) {
    _spriteState = std::move(sprites);
    // The sprite now on show may be one of those replaced.
    ShowStateSprite(_state);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    const float depression = state == SelectionState::Pressed       ? 1
                             : state == SelectionState::Highlighted ? kHighlightDepression
                                                                    : 0;
    _depression.MoveTo(depression, instant ? 0 : kTransitionSeconds);
    ShowStateSprite(state);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _isPointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _isPointerInside = false;
    RefreshState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Both are set, so that a down sent directly, with no enter before it, still shows as a press.
    _isPointerInside = _isPointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _isPointerDown = false;
    RefreshState();
}

void Selectable::ModifyPaint(PaintState& state) const {
    // Depends on the control's own flag, so a group that blocks input does not grey it.
    if (!_interactable && _greysWhenDisabled) state.grey = 1;

    const float depression = _depression.value();
    if (!_pressesIn || depression == 0) return;

    // A full press gives 1 - 0.1 = 0.9. The negative depression of a highlight is cut to 0 and
    // leaves the colours alone.
    const float shade = 1 - kPressedShade * std::max(depression, 0.0f);
    state.tint = state.tint * Color{shade, shade, shade, 1};

    const RectTransform& rect = *rectTransform();
    // The longer side decides: 100 units shrink by 0.07, or 7 units, but 1000 by 26 / 1000 =
    // 0.026, or 26 units. The 1 prevents a division by zero for an empty rectangle.
    const float shrink = std::min(kPressedShrink, kMostShrinkUnits / std::max({rect.width(), rect.height(), 1.0f}));
    const float scale = 1 - shrink * depression;
    // The translation holds the centre still while scaling: centre * (1 - scale) + centre * scale
    // = centre.
    const Mat4 warp = ComposeMatrix(rect.worldCenter() * (1 - scale), kNoRotation, Vec3(scale));
    // Multiplied on the right, this warp acts first, and one that is already there applies to its
    // result.
    state.warp = state.warp ? *state.warp * warp : warp;
}

void Selectable::Fields(FieldVisitor& field) {
    field("interactable", _interactable);
    field("press", _pressesIn);
    field("grey", _greysWhenDisabled);
    field("target", _targetGraphic);
    field("highlightedSprite", _spriteState.highlighted);
    field("pressedSprite", _spriteState.pressed);
    field("disabledSprite", _spriteState.disabled);
}

void Selectable::OnEnable() {
    // Set without `RefreshState`, which would skip an unchanged state, whereas the sprite and
    // depression must be brought in line here at once.
    _state = CurrentState();
    DoStateTransition(_state, true);
}

void Selectable::OnDisable() {
    // No exit or up is dispatched to a disabled component, so flags left set would make the
    // control come back highlighted or pressed.
    _isPointerInside = _isPointerDown = false;
    _state = SelectionState::Normal;
    DoStateTransition(_state, true);
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Tested before the down flag, so a press that slides off looks normal and, if still held on
    // its return, looks pressed again.
    if (!_isPointerInside) return SelectionState::Normal;
    return _isPointerDown ? SelectionState::Pressed : SelectionState::Highlighted;
}

void Selectable::RefreshState() {
    // While the component is off, `CurrentState` would say `Disabled` and replace the normal state
    // that `OnDisable` has set.
    if (!isActiveAndEnabled()) return;
    const SelectionState state = CurrentState();
    if (std::exchange(_state, state) != state) DoStateTransition(state, false);
}

void Selectable::ShowStateSprite(SelectionState state) {
    // Other kinds of graphic take no state sprite and show the state by paint alone.
    const Ref<Image> image = targetGraphic().As<Image>();
    if (!image) return;

    // A group that holds input back for a moment must not make its controls look disabled.
    image->SetOverrideSprite(!_interactable                         ? _spriteState.disabled
                             : state == SelectionState::Pressed     ? _spriteState.pressed
                             : state == SelectionState::Highlighted ? _spriteState.highlighted
                                                                    : nullptr);
}

}  // namespace Platform
