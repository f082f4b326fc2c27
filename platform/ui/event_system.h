#pragma once

#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"

/// Turns the frame's touches into pointer events, from the moment that the first canvas is enabled.
namespace Platform::EventSystem {

/// Every graphic under a screen point, topmost first, across all canvases.
std::vector<Ref<Graphic>> RaycastAll(Vec2 screenPoint);
/// The topmost of them; empty when the point is on no UI.
Ref<Graphic> Raycast(Vec2 screenPoint);

/// False when the node lies on a canvas whose raycaster takes no taps: then no control on it may act.
bool TakesTaps(const Node& node);
/// The node, or its nearest ancestor, that answers the pointer; empty when none does.
Ref<Node> FindHandler(Ref<Node> node);
/// Gives an event to the handlers on that very node, as the pointer would have. False when it has none, or when the
/// node takes no taps.
bool Send(Ref<Node> target, PointerFunction function, const PointerEvent& event = {});
/// Ends a press that `Send` began, on a node that takes taps or not, so that no control is left pressed.
bool Release(Ref<Node> target, const PointerEvent& event = {});

}  // namespace Platform::EventSystem
