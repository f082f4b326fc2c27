/*
 * Tests rays against a box by carrying the ray into the node's local space, where the box lies
 * along the axes, and clipping it against a pair of faces per axis. The inverse matrix is kept
 * until the node's pose version changes, so a test straight after a move uses the new pose.
 * Enabling and disabling enter and leave the active set.
 */
#include "platform/physics/box_collider.h"

#include <limits>

#include "platform/core/fields.h"
#include "platform/scene/active_set.h"

namespace Platform {
namespace {

const ComponentType<Rigidbody> kRigidbodyType("Rigidbody");
const ComponentType<BoxCollider> kBoxColliderType("BoxCollider");

}  // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    if (_cachedPose != node().poseVersion()) {
        _cachedPose = node().poseVersion();
        const Mat4& matrix = node().worldMatrix();
        _worldToLocal =
            std::abs(glm::determinant(matrix)) > 1e-12f ? std::optional(glm::inverse(matrix)) : std::nullopt;
    }
    if (!_worldToLocal) return std::nullopt;

    // The direction keeps its scale, so distances along it are still the world's.
    const Vec3 origin = *_worldToLocal * Vec4(ray.origin, 1);
    const Vec3 direction = *_worldToLocal * Vec4(ray.direction, 0);
    const Bounds box = localBounds();

    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these faces the ray cannot cross them, and dividing could give NaN. It
        // either misses or gets no limit from this axis.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
        const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
        // From z = -2 along +z, a unit box gives 1.5 and 2.5.
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    // A negative entry rules out a start inside the box and a box behind.
    if (enter < 0 || enter > leave) return std::nullopt;
    return enter;
}

void BoxCollider::Fields(FieldVisitor& field) {
    field("center", _center);
    field("size", _size);
}

void BoxCollider::OnEnable() {
    ActiveSet<BoxCollider>::Get().Add(*this);
}

void BoxCollider::OnDisable() {
    ActiveSet<BoxCollider>::Get().Remove(*this);
}

}  // namespace Platform
