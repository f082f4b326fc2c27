#pragma once

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace Platform {

/// A value from 0 to 1, shown left to right by a fill and a handle. Without a handle it only shows the value.
class Slider final : public Selectable, public DragHandler {
public:
    Event<float> onValueChanged;

    Slider() { _pressesIn = false; }

    float value() const { return _value; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void ShowValue();

    float _value = 0;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace Platform
