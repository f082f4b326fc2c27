#pragma once

#include <optional>

#include "platform/scene/node.h"

namespace Platform {

/// Makes its node answer for all colliders at and below it: hits report it, and pointer events go to it.
class Rigidbody : public Component {};

/// A box that rays hit while it is active and enabled. It moves, turns and scales with its node.
class BoxCollider : public Component {
public:
    Vec3 center() const { return _center; }
    Vec3 size() const { return _size; }
    void SetCenter(Vec3 center) { _center = center; }
    void SetSize(Vec3 size) { _size = size; }

    /// In the world.
    Bounds bounds() const { return localBounds().Transformed(node().worldMatrix()); }
    /// The body on this node or the nearest ancestor; may be empty.
    Ref<Rigidbody> body() const { return node().GetInParents<Rigidbody>(); }

    /// How far along the ray it enters the box. A ray that starts inside never does.
    std::optional<float> Intersect(const Ray& ray) const;

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Bounds localBounds() const { return {_center - glm::abs(_size) / 2.f, _center + glm::abs(_size) / 2.f}; }

    Vec3 _center = kZero;
    Vec3 _size = kOne;
    mutable std::optional<Mat4> _worldToLocal;  ///< Empty while the node is scaled to nothing.
    mutable std::optional<std::uint32_t> _cachedPose;
};

}  // namespace Platform
