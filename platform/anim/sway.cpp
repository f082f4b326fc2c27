/*
 * Swings a node about the local pose found in OnStart and adds a steady spin. OnUpdate computes
 * each pose afresh from that rest pose and the clock, so no error builds up from frame to frame.
 */
#include "platform/anim/sway.h"

#include <numbers>

#include "platform/core/fields.h"
#include "platform/core/time.h"

namespace Platform {
namespace {

const ComponentType<Sway> kSwayType("Sway");

}  // namespace

void Sway::Fields(FieldVisitor& field) {
    field("rot", _rot);
    field("move", _move);
    field("grow", _grow);
    field("spin", _spin);
    field("period", _period);
    field("phase", _phase);
    if (_period <= 0) throw JsonError("the period must be above 0");
}

void Sway::OnStart() {
    _restPosition = node().localPosition();
    _restRotation = node().localRotation();
    _restScale = node().localScale();

    // Siblings keep time with each other, but two animals of a herd do not.
    if (const Node* parent = node().parentPointer()) _headStart = glm::dot(parent->position(), Vec3(1.7f, 0, 2.9f));
}

void Sway::OnUpdate() {
    const double seconds = Time::preciseTime() + _headStart;
    // With a period of 2 and a phase of 0.25, time 0 gives sin(π/2) = 1, the full swing.
    const auto swing = static_cast<float>(std::sin(2 * std::numbers::pi * (seconds / _period + _phase)));
    // Wrapped as doubles, since a large angle would lose precision as a float: 90 degrees a second
    // for 5 s is 450, which becomes 90.
    const Vec3 spun(glm::mod(glm::dvec3(_spin) * seconds, 360.0));

    node().SetLocalPosition(_restPosition + _move * swing);
    node().SetLocalRotation(_restRotation * FromEuler(_rot * swing + spun));
    node().SetLocalScale(_restScale * (kOne + _grow * swing));
}

}  // namespace Platform
