#pragma once

#include <optional>

#include "platform/physics/box_collider.h"

namespace Platform {

struct RaycastHit {
    Vec3 point{0};
    float distance = 0;
    Ref<BoxCollider> collider;
    Ref<Rigidbody> body;  ///< May be empty.
    Ref<Node> node;       ///< The body's node, or else the collider's.
};

namespace Physics {

/// The nearest collider on those layers, as the scene stands at this very moment.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);

}  // namespace Physics
}  // namespace Platform
