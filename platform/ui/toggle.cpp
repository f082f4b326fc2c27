/*
 * Changes a toggle's value and keeps its group in step. A click or a caller goes through SetIsOn,
 * which collects the group's other toggles that are on, stores and shows the value, turns those
 * others off and then raises the event. Membership is worked out on demand: a toggle looks up the
 * tree for its group, and a group looks down for toggles that name it.
 */
#include "platform/ui/toggle.h"

#include "platform/scene/ref_fields.h"

namespace Platform {
namespace {

const ComponentType<Toggle> kToggleType("Toggle");
const ComponentType<ToggleGroup> kToggleGroupType("ToggleGroup");

}  // namespace

std::vector<Ref<Toggle>> ToggleGroup::toggles() const {
    std::vector<Ref<Toggle>> members = node().GetAllInChildren<Toggle>(Search::IncludeInactive);
    // A toggle under a nested group names that nearer one, so it is dropped here.
    std::erase_if(members, [this](const Ref<Toggle>& toggle) { return toggle->group() != this; });
    return members;
}

void ToggleGroup::Fields(FieldVisitor& field) {
    field("allowSwitchOff", _allowSwitchOff);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    const std::vector<Ref<Toggle>> others = OthersThatAreOn();
    const bool mustStayOn = isActiveAndEnabled() && group() && !group()->allowSwitchOff() && others.empty();
    if (!isOn && mustStayOn) return;

    // Stored before the others go off, so that each of them finds this one on and passes its own
    // mustStayOn test.
    _isOn = isOn;
    ShowValue();
    for (const Ref<Toggle>& other : others) {
        if (isOn && other) other->SetIsOn(false);
    }
    onValueChanged.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Fields(FieldVisitor& field) {
    Selectable::Fields(field);
    field("isOn", _isOn);
    field("on", _onNode);
    field("off", _offNode);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

std::vector<Ref<Toggle>> Toggle::OthersThatAreOn() const {
    if (!group()) return {};
    std::vector<Ref<Toggle>> others = group()->toggles();
    std::erase_if(others, [this](const Ref<Toggle>& toggle) { return toggle == this || !toggle->isOn(); });
    return others;
}

void Toggle::ShowValue() {
    if (_onNode) _onNode->SetActive(_isOn);
    if (_offNode) _offNode->SetActive(!_isOn);
}

}  // namespace Platform
