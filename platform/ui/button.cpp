/*
 * Passes a pointer click on to `onClick` only while the button is interactable.
 */
#include "platform/ui/button.h"

namespace Platform {
namespace {

const ComponentType<Button> kButtonType("Button");

}  // namespace

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace Platform
