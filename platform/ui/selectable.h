#pragma once

#include <memory>

#include "platform/ui/eased_value.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"

namespace Platform {

class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

/// What a control's target image shows in each state; null leaves it its own sprite.
struct SpriteState {
    std::shared_ptr<Sprite> highlighted, pressed, disabled;
};

/// The base of controls. Its whole branch presses in, and turns grey while the control is not interactable. These looks
/// exist only in drawing: they leave the node's scale and the graphics' colours to tweens and clips.
class Selectable : public UiComponent, public PointerHandler {
public:
    /// The control's own switch.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether it answers the pointer now: active, enabled, switched on itself and in every group above it, and on a
    /// canvas that takes taps.
    bool IsInteractable() const;

    /// The one that the template names, or else the first graphic on its node or below.
    Ref<Graphic> targetGraphic() const;
    const SpriteState& spriteState() const { return _spriteState; }
    void SetSpriteState(SpriteState sprites);

    SelectionState state() const { return _state; }
    /// Reads the groups above it again.
    void OnCanvasGroupChanged() { RefreshState(); }

    /// Takes on the look of a state. Called at every change of state.
    virtual void DoStateTransition(SelectionState state, bool instant);

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void ModifyPaint(PaintState& state) const override;
    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool _pressesIn = true;

private:
    SelectionState CurrentState() const;
    void RefreshState();
    void ShowStateSprite(SelectionState state);

    Ref<Graphic> _targetGraphic;
    SpriteState _spriteState;
    bool _interactable = true;
    bool _greysWhenDisabled = true;

    SelectionState _state = SelectionState::Normal;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    EasedValue<float> _depression{0};  ///< 1 when pressed in; below 0 when lifted under the pointer.
};

}  // namespace Platform
