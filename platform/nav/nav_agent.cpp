/*
 * Moves agents along paths over the navigation mesh. The first agent to be enabled starts a
 * `System` that advances the enabled agents once a frame. Choosing a destination snaps it to the
 * mesh and plans the corners; each step then replans if the node was moved from outside, turns the
 * node, picks a speed and walks. A path exists only while a destination is set, which `Plan`
 * relies on.
 */
#include "platform/nav/nav_agent.h"

#include <limits>

#include "platform/core/time.h"
#include "platform/scene/active_set.h"
#include "platform/scene/node.h"

namespace Platform {
namespace {

const ComponentType<NavAgent> kNavAgentType("NavAgent");

/// Above the rounding of a round trip through a parent's matrix.
constexpr float kWarpDistance = 1e-3f;
// Without a floor, an agent of radius 0 would look at its own position and find no heading.
constexpr float kShortestLookAhead = 0.2f;

}  // namespace

struct NavAgent::System : Owner {
    System() {
        Runtime::Current().EachFrame(Phase::Navigation, *this, [] {
            const float seconds = Time::deltaTime();
            ActiveSet<NavAgent>::Get().ForEach([&](NavAgent& agent) { agent.Advance(seconds); });
        });
    }
};

void NavAgent::SetAreaMask(AreaMask areas) {
    if (std::exchange(_areaMask, areas) != areas && hasPath()) Plan();
}

bool NavAgent::SetDestination(Vec3 point) {
    if (!isActiveAndEnabled()) return false;
    const std::optional<Vec3> snapped = Navigation::SamplePosition(point, std::numeric_limits<float>::max(), _areaMask);
    if (!snapped) return false;

    _destination = snapped;
    Plan();
    return true;
}

Vec3 NavAgent::destination() const {
    return _destination.value_or(node().position());
}

void NavAgent::Plan() {
    _position = node().position();
    const NavMesh* mesh = NavMesh::Current();
    _corners = mesh ? mesh->FindPath(_position, *_destination, _areaMask) : std::vector<Vec3>();

    _remainingDistance = 0;
    Vec3 from = _position;
    for (const Vec3 corner : _corners) _remainingDistance += glm::distance(std::exchange(from, corner), corner);
    // Reversed so that the next corner can be popped off the end.
    std::ranges::reverse(_corners);
}

void NavAgent::Advance(float seconds) {
    if (hasPath() && glm::distance(node().position(), _position) > kWarpDistance) Plan();
    if (!hasPath()) return;

    const Vec3 ahead = PointAhead(std::max(_radius, kShortestLookAhead)) - _position;
    if (const Vec3 heading(ahead.x, 0, ahead.z); glm::length(heading) > kWarpDistance) {
        node().SetRotation(RotateTowards(node().rotation(), LookRotation(heading), _angularSpeed * seconds));
    }

    // Never faster than it can still brake from; the floor keeps rounding from stalling it short of the end.
    const float gain = _acceleration * seconds;
    // The speed from which `_acceleration` stops the agent in the distance left, from v² = 2ad:
    // with 8 and 0.25 left it is 2.
    const float braking = std::max(std::sqrt(2 * _acceleration * std::max(_remainingDistance, 0.f)), gain);
    _currentSpeed = std::min({_currentSpeed + gain, _speed, braking});
    Walk(_currentSpeed * seconds);
    node().SetPosition(_position);
}

Vec3 NavAgent::PointAhead(float distance) const {
    Vec3 point = _position;
    for (auto corner = _corners.rbegin(); corner != _corners.rend(); ++corner) {
        const float leg = glm::distance(point, *corner);
        if (leg > distance) return MoveTowards(point, *corner, distance);
        distance -= leg;
        point = *corner;
    }
    return point;
}

// A step can pass several corners: one of 0.5 with the next corner 0.2 away uses 0.2 to reach it
// and spends 0.3 on the leg after. Landing on the last corner, copied exactly, ends the path and
// the speed.
void NavAgent::Walk(float distance) {
    _remainingDistance -= distance;
    while (hasPath() && glm::distance(_position, _corners.back()) <= distance) {
        distance -= glm::distance(_position, _corners.back());
        _position = _corners.back();
        _corners.pop_back();
    }
    if (hasPath()) {
        _position = MoveTowards(_position, _corners.back(), distance);
    } else {
        _currentSpeed = 0;
    }
}

void NavAgent::Fields(FieldVisitor& field) {
    field("speed", _speed);
    field("angularSpeed", _angularSpeed);
    field("acceleration", _acceleration);
    field("radius", _radius);
    field("areaMask", _areaMask);
}

void NavAgent::OnEnable() {
    Runtime::Get<System>();
    ActiveSet<NavAgent>::Get().Add(*this);
}

void NavAgent::OnDisable() {
    ActiveSet<NavAgent>::Get().Remove(*this);
    // With the destination gone, `destination` answers the node's position again.
    _destination.reset();
    _corners.clear();
    _currentSpeed = 0;
}

}  // namespace Platform
