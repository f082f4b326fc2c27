/*
 * Adds a click event to Selectable, raised from its pointer-click handler.
 */
#pragma once

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace Platform {

class Button : public Selectable {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Platform
