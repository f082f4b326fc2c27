/*
 * Converts points between world, screen and rectangle space by casting a camera ray onto the
 * rectangle's plane. ScreenToLocal builds on ScreenToWorld, while the containment test solves the
 * same intersection without inverting the node's full matrix.
 */
#include "platform/ui/coordinates.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/insets.h"

namespace Platform {

Vec2 WorldToScreen(Vec3 worldPoint, const Camera& camera) {
    return camera.WorldToScreenPoint(worldPoint);
}

Vec2 ScreenToLocal(const RectTransform& rect, Vec2 screenPoint, const Camera& camera) {
    return rect.node().InverseTransformPoint(ScreenToWorld(rect, screenPoint, camera));
}

Vec3 ScreenToWorld(const RectTransform& rect, Vec2 screenPoint, const Camera& camera) {
    constexpr float kEdgeOn = 1e-6f;
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const Vec3 normal = rect.node().forward();
    const float approach = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would make the division below blow up, so the ray's own
    // origin stands in for the missing intersection.
    if (std::abs(approach) < kEdgeOn) return ray.origin;
    return ray.PointAt(glm::dot(rect.node().position() - ray.origin, normal) / approach);
}

bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera& camera, float margin) {
    // Scale along z is often left at 0 or ignored, so only the rectangle's own two axes are inverted.
    const Mat4& matrix = rect.node().worldMatrix();
    const Vec3 right = matrix[0];
    const Vec3 up = matrix[1];
    const Vec3 normal = glm::cross(right, up);
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const float approach = glm::dot(ray.direction, normal);
    // Zero when the ray runs along the plane, and also when either axis has no length, as the
    // cross product is then zero.
    if (approach == 0) return false;

    // Solves origin + t * direction = position + x * right + y * up. Crossing with the direction
    // removes t, and the dot products with up and right then leave x and y, each times approach.
    const Vec3 sweep = glm::cross(ray.direction, ray.origin - Vec3(matrix[3]));
    const Vec2 local = Vec2(glm::dot(sweep, up), -glm::dot(sweep, right)) / approach;
    // Negative insets widen: a margin of 10 turns a width of 100 into 120.
    return Insets{-margin, -margin, -margin, -margin}.Shrink(rect.rect()).Contains(local);
}

Rect ScreenRectOf(const RectTransform& rect, const Camera& camera) {
    // Inverted limits, so that the first corner replaces both.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Vec3& corner : rect.worldCorners()) {
        const Vec2 point = WorldToScreen(corner, camera);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Ref<Camera> CanvasCameraOf(const Node& node) {
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    return canvas ? canvas->camera() : nullptr;
}

Vec2 ScreenPointOf(const Node& node) {
    return WorldToScreen(node.position(), *CanvasCameraOf(node));
}

}  // namespace Platform
