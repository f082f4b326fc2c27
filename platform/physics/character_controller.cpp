/*
 * Moves a circle over the ground plane and pushes it out of the box colliders on its wall layers.
 * The frame's move is cut into short steps, and after each one the walls correct the position in
 * turn, which leaves the part of the step along a wall intact. The node is written once, at the
 * end.
 */
#include "platform/physics/character_controller.h"

#include "platform/core/fields.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/active_set.h"

namespace Platform {
namespace {

const ComponentType<CharacterController> kCharacterControllerType("CharacterController");

constexpr int kMostSteps = 1000;

/// The nearest place to `position` where a circle of that radius is clear of the wall, as seen from above.
Vec3 PushOut(const BoxCollider& wall, Vec3 position, float radius) {
    const Node& node = wall.node();
    const Vec3 offset = position - node.TransformPoint(wall.center());
    const Vec3 half = glm::abs(wall.size() * node.worldScale()) / 2.f;
    const Vec2 local{glm::dot(offset, node.right()), glm::dot(offset, node.forward())};

    // Measured from the faces in the wall's own axes; negative on an axis where the centre lies
    // between them.
    const Vec2 beyond = glm::abs(local) - Vec2(half.x, half.z);
    const Vec2 outside = glm::max(beyond, 0.f);
    const float gap = glm::length(outside);
    if (gap >= radius) return position;

    // With the centre inside, the nearest face wins: half sizes 1, radius 0.5 and local (0.8, 0.1)
    // give a push of 0.7, to x = 1.5.
    Vec2 push = beyond.x > beyond.y ? Vec2(radius - beyond.x, 0) : Vec2(0, radius - beyond.y);
    if (gap > 0) push = outside / gap * (radius - gap);
    // The push was worked out without signs, so it takes the side the body is on.
    const Vec3 shift = node.right() * std::copysign(push.x, local.x) + node.forward() * std::copysign(push.y, local.y);
    return position + Vec3(shift.x, 0, shift.z);
}

}  // namespace

void CharacterController::SimpleMove(Vec3 speed) {
    if (!isActiveAndEnabled()) return;

    std::vector<const BoxCollider*> walls;
    ActiveSet<BoxCollider>::Get().ForEach([&](const BoxCollider& collider) {
        if (collider.node().IsOnLayers(wallLayers)) walls.push_back(&collider);
    });

    // Steps shorter than the radius cannot jump a wall.
    const Vec3 move = Vec3(speed.x, 0, speed.z) * Time::deltaTime();
    // A move of 1.2 at radius 0.5 makes 5 steps of 0.24.
    const int steps = std::clamp(CeilToInt(2 * glm::length(move) / radius), 1, kMostSteps);
    Vec3 position = node().position();
    for (int step = 0; step < steps; ++step) {
        // The limit of half a radius matters once the step count is capped: the body then falls
        // short instead of jumping a wall.
        position = MoveTowards(position, position + move / static_cast<float>(steps), radius / 2);
        for (const BoxCollider* wall : walls) position = PushOut(*wall, position, radius);
    }
    node().SetPosition(position);
}

void CharacterController::Fields(FieldVisitor& field) {
    field("radius", radius);
    field("wallLayers", wallLayers);
}

}  // namespace Platform
