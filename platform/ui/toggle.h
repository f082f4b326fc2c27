#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace Platform {

class Toggle;

/// Keeps at most one of the toggles below it on, hidden ones included.
class ToggleGroup final : public Component {
public:
    /// When false, the one that is on cannot be turned off, except by turning another on.
    bool allowSwitchOff() const { return _allowSwitchOff; }
    std::vector<Ref<Toggle>> toggles() const;

    void Fields(FieldVisitor& field) override;

private:
    bool _allowSwitchOff = false;
};

/// A control that a click turns on or off. It belongs to the nearest group above it, if there is one.
class Toggle : public Selectable {
public:
    /// In a group, the toggle that goes off tells before the one that comes on.
    Event<bool> onValueChanged;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    Ref<ToggleGroup> group() const { return node().GetInParents<ToggleGroup>(); }

    void OnPointerClick(const PointerEvent& event) override;
    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;

private:
    std::vector<Ref<Toggle>> OthersThatAreOn() const;
    void ShowValue();

    bool _isOn = false;
    Ref<Node> _onNode;   ///< Active only while on.
    Ref<Node> _offNode;  ///< Active only while off.
};

}  // namespace Platform
