#pragma once

#include "platform/scene/node.h"

namespace Platform {

/// Endless idle motion about a node's resting pose, for what needs no clip: a tail, a flag, a wheel. It owns the
/// node's local pose, so nothing else should animate the same node.
class Sway : public Behaviour {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Vec3 _rot{0};   ///< Degrees to either side.
    Vec3 _move{0};  ///< Units to either side.
    Vec3 _grow{0};  ///< Shares of the scale to either side.
    Vec3 _spin{0};  ///< Degrees a second.
    float _period = 2;
    float _phase = 0;  ///< In periods.

    Vec3 _restPosition{0};
    Quat _restRotation = kNoRotation;
    Vec3 _restScale{1};
    double _headStart = 0;
};

}  // namespace Platform
