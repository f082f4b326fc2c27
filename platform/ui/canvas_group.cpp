/*
 * Fades a branch by scaling the tint it is painted with, and tells the controls below when the
 * group's interactable switch flips.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/fields.h"
#include "platform/ui/paint/painter.h"
#include "platform/ui/selectable.h"

namespace Platform {
namespace {

const ComponentType<CanvasGroup> kCanvasGroupType("CanvasGroup");

}  // namespace

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == _interactable) return;
    _interactable = interactable;
    // The field is already set here, so a control that reads it during the call gets the new
    // value.
    for (const Ref<Selectable>& control : node().GetAllInChildren<Selectable>()) control->OnCanvasGroupChanged();
}

void CanvasGroup::ModifyPaint(PaintState& state) const {
    // Multiplies rather than replaces: an incoming alpha of 0.5 under a group at 0.5 becomes 0.25.
    state.tint.a *= _alpha;
}

void CanvasGroup::Fields(FieldVisitor& field) {
    field("alpha", _alpha);
    field("interactable", _interactable);
    field("blocksRaycasts", _blocksRaycasts);
}

}  // namespace Platform
