/*
 * Turns a press or drag along the handle's parent into a value from 0 to 1, moves the handle and
 * fill to match, and then tells the listeners. Pointer input goes through SetValue like any other
 * change, while enabling redraws the stored value without raising the event.
 */
#include "platform/ui/slider.h"

#include "platform/render/camera.h"
#include "platform/scene/ref_fields.h"
#include "platform/ui/coordinates.h"
#include "platform/ui/image.h"

namespace Platform {
namespace {

const ComponentType<Slider> kSliderType("Slider");

}  // namespace

void Slider::SetValue(float value) {
    value = Clamp01(value);
    // Compared after clamping, so dragging on past an end raises nothing more.
    if (value == _value) return;
    _value = value;
    ShowValue();
    onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!_handle || !IsInteractable()) return;
    const RectTransform& track = *_handle->parent();
    const Vec2 point = ScreenToLocal(track, event.position, *CanvasCameraOf(node()));
    // On a track from x = -100 to 100, a point at 50 gives 0.75.
    SetValue(InverseLerp(track.rect().min().x, track.rect().max().x, point.x));
}

void Slider::Fields(FieldVisitor& field) {
    Selectable::Fields(field);
    field("value", _value);
    field("fill", _fill);
    field("handle", _handle);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    // Both x anchors take the value, and the y anchors stay as they were.
    if (_handle) _handle->SetAnchors({_value, _handle->anchorMin().y}, {_value, _handle->anchorMax().y});
    if (!_fill) return;

    auto* image = _fill->node().TryGet<Image>();
    if (image && image->type() == ImageType::Filled) return image->SetFillAmount(_value);
    _fill->SetAnchors({0, _fill->anchorMin().y}, {_value, _fill->anchorMax().y});
}

}  // namespace Platform
