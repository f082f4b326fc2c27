#pragma once

#include "platform/scene/node.h"

namespace Platform {

/// A round body that keeps its height and slides along walls. Writing its node's position bypasses them.
class CharacterController : public Component {
public:
    float radius = 0.5f;
    /// The box colliders on these layers are its walls, however high they are.
    LayerMask wallLayers = 1u << 2;

    /// Moves for this frame at that many units a second; the vertical part is ignored.
    void SimpleMove(Vec3 speed);

    void Fields(FieldVisitor& field) override;
};

}  // namespace Platform
