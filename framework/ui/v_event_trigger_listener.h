#pragma once

#include "framework/core/trelix.h"
#include "platform/core/callback.h"
#include "platform/ui/pointer_handler.h"

namespace Trelix {

/// Turns the pointer events of a UI object into callbacks, each of which is given that object.
class VEventTriggerListener final : public Component, public PointerHandler {
public:
    using VoidDelegate = Callback<Node&>;

    /// The object's listener, which is added when it has none.
    static Ref<VEventTriggerListener> Get(const Ref<Node>& object) { return object->GetOrAdd<VEventTriggerListener>(); }

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    void OnPointerClick(const PointerEvent&) override { onClick(node()); }
    void OnPointerDown(const PointerEvent&) override { onDown(node()); }
    void OnPointerEnter(const PointerEvent&) override { onEnter(node()); }
    void OnPointerExit(const PointerEvent&) override { onExit(node()); }
    void OnPointerUp(const PointerEvent&) override { onUp(node()); }
    void OnSelect(const PointerEvent&) override { onSelect(node()); }
    void OnUpdateSelected(const PointerEvent&) override { onUpdateSelect(node()); }
};

}  // namespace Trelix
