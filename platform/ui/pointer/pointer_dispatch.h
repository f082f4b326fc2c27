#pragma once

#include <vector>

#include "platform/core/log.h"
#include "platform/ui/pointer_handler.h"

namespace Platform {

// `Handler` is `PointerHandler` or `DragHandler`.

template <class Handler>
std::vector<Ref<Component>> LiveHandlersOn(const Node& node) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node.components()) {
        if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            handlers.emplace_back(*component);
    }
    return handlers;
}

template <class Handler>
Ref<Node> NearestNodeWith(Node* node) {
    while (node && LiveHandlersOn<Handler>(*node).empty()) node = node->parentPointer();
    return node;
}

/// A handler may destroy anything, and what it throws is logged. False when the node has none.
template <class Handler>
bool Dispatch(const Ref<Node>& target, void (Handler::*function)(const PointerEvent&), PointerEvent event) {
    if (!target) return false;
    const std::vector<Ref<Component>> handlers = LiveHandlersOn<Handler>(*target);
    for (const Ref<Component>& component : handlers) {
        if (component) Guarded([&] { (dynamic_cast<Handler&>(*component).*function)(event); });
    }
    return !handlers.empty();
}

}  // namespace Platform
