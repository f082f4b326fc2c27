#pragma once

#include <map>

#include "platform/host/input.h"
#include "platform/ui/pointer_handler.h"

namespace Platform {

/// Follows each finger, and the mouse, from press to release and sends the events that come of it.
class PointerTracker {
public:
    void Update();

private:
    struct Pointer {
        PointerEvent event;
        Ref<Node> hovered;
        Ref<Node> pressed;
        Ref<Node> dragged;  ///< What a drag would move, from the press on.
        bool isDragging = false;
    };

    void Follow(const Touch& touch);
    /// Returns the node of the graphic under the pointer.
    Ref<Node> MoveTo(Pointer& pointer, Vec2 position);
    void Hover(Pointer& pointer, Ref<Node> node);
    void Press(Pointer& pointer, Ref<Node> hit);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool mayClick);

    std::map<int, Pointer> _pointers;
    Ref<Node> _selected;
};

}  // namespace Platform
