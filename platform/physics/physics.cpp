/*
 * Finds the nearest hit by testing the ray against the active box colliders on the wanted layers.
 */
#include "platform/physics/physics.h"

#include "platform/scene/active_set.h"

namespace Platform::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    BoxCollider* nearest = nullptr;
    ActiveSet<BoxCollider>::Get().ForEach([&](BoxCollider& collider) {
        if (!collider.node().IsOnLayers(layers)) return;
        const std::optional<float> distance = collider.Intersect(ray);
        if (!distance || *distance > maxDistance) return;
        nearest = &collider;
        // Each hit lowers the limit for the rest: from 100, hits at 8, 12 and 5 leave 8, 8 and 5.
        maxDistance = *distance;
    });
    if (!nearest) return std::nullopt;

    const Ref<Rigidbody> body = nearest->body();
    return RaycastHit{ray.PointAt(maxDistance), maxDistance, nearest, body, body ? body->node() : nearest->node()};
}

}  // namespace Platform::Physics
