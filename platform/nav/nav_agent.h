#pragma once

#include <vector>

#include "platform/nav/nav_mesh.h"

namespace Platform {

/// Walks its node over the scene's navigation mesh, facing the way it goes. Agents pass through each other.
///
/// Disabling it drops its path. Writing the node's position warps it, and it heads on from there.
class NavAgent : public Component {
public:
    float speed() const { return _speed; }
    /// Degrees a second.
    float angularSpeed() const { return _angularSpeed; }
    float acceleration() const { return _acceleration; }
    /// A larger agent starts to turn farther ahead of a corner.
    float radius() const { return _radius; }
    AreaMask areaMask() const { return _areaMask; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    void SetRadius(float radius) { _radius = radius; }
    void SetAreaMask(AreaMask areas);

    /// Heads for the nearest point on its areas, and stops exactly there, or as near as it can get.
    /// False when it is disabled or there is no such point.
    bool SetDestination(Vec3 point);
    /// The snapped point, at once; the agent's own position when it was given none.
    Vec3 destination() const;
    bool hasPath() const { return !_corners.empty(); }

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct System;

    void Plan();
    void Advance(float seconds);
    /// The point so far along the rest of the path.
    Vec3 PointAhead(float distance) const;
    void Walk(float distance);

    float _speed = 3.5f;
    float _angularSpeed = 120;
    float _acceleration = 8;
    float _radius = 0.5f;
    AreaMask _areaMask = kAllAreas;

    std::optional<Vec3> _destination;
    std::vector<Vec3> _corners;  ///< Those still to pass, the next one last.
    Vec3 _position{0};           ///< Where the agent left its node.
    float _remainingDistance = 0;
    float _currentSpeed = 0;
};

}  // namespace Platform
