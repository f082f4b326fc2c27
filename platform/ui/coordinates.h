#pragma once

#include <optional>

#include "platform/ui/rect_transform.h"

namespace Platform {

class Camera;

// Conversions between the world, the screen and a rectangle's own space, as a given camera sees them.

Vec2 WorldToScreen(Vec3 worldPoint, const Camera& camera);
/// The point of the rectangle's plane under a screen point, in the rectangle's own space: (0, 0) is its pivot.
Vec2 ScreenToLocal(const RectTransform& rect, Vec2 screenPoint, const Camera& camera);
Vec3 ScreenToWorld(const RectTransform& rect, Vec2 screenPoint, const Camera& camera);
/// False for a rectangle that is scaled to nothing. The margin widens it on every side, in its own units.
bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera& camera, float margin = 0);
/// The smallest upright screen rectangle around it.
Rect ScreenRectOf(const RectTransform& rect, const Camera& camera);

/// The camera of the canvas that the node is in; empty when it is in none.
Ref<Camera> CanvasCameraOf(const Node& node);
/// Where a node of a canvas is on the screen. Throws for a node in no canvas.
Vec2 ScreenPointOf(const Node& node);

}  // namespace Platform
