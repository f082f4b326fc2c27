#pragma once

#include "platform/scene/node.h"

namespace Platform {

/// Points are in screen units.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
};

/// A second base for a component that answers the pointer. Events go to the nearest node, from the graphic that was
/// hit upwards, that has an active and enabled one.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the pointer is still over the node and no drag took it away.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The node became the one last pressed; `OnUpdateSelected` follows in every frame in which it still is.
    virtual void OnSelect(const PointerEvent&) {}
    virtual void OnUpdateSelected(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A second base for a component that can be dragged. It is found like a `PointerHandler`, but apart from it, so that
/// a list scrolls from a press on one of its buttons.
class DragHandler {
public:
    /// On the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// One kind of event, such as `&PointerHandler::OnPointerClick`.
using PointerFunction = void (PointerHandler::*)(const PointerEvent&);

}  // namespace Platform
