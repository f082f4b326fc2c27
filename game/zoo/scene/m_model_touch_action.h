#pragma once

#include <optional>

#include "game/foundation/menagerie.h"
#include "platform/core/event.h"
#include "platform/physics/collider_picker.h"

namespace Menagerie {

/// Turns the pointer events of an object of the park into taps and long presses. They come even through the UI.
class MModelTouchAction final : public Component, public ColliderListener {
public:
    static constexpr float kNoProgress = -1;

    /// A press begins.
    Event<> onMouseEnter;
    /// On every frame that the pointer is over the object.
    Event<> onMouseOver;
    /// A tap.
    Event<> onPress;
    /// How near a held press is to being a long one, up to 1; `kNoProgress` when it no longer leads there.
    Event<float> onPressing;
    Event<> onLongPress;
    /// A press that has not become a long one is released, or slides off the object.
    Event<> onPressExit;

    void OnMouseDown() override;
    void OnMouseOver() override;
    void OnMouseUp() override { EndPress(); }
    void OnMouseExit() override { EndPress(); }

private:
    bool isPointerStill() const;
    void EndPress();
    void HideProgress();

    std::optional<double> _pressTime;
    Vec2 _enterTouchPos{0};
    float _pressingProgress = kNoProgress;
};

}  // namespace Menagerie
