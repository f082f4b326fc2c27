/*
 * Samples a node's position every few frames and lets go of the node once it has barely moved
 * between two samples. BeginCheck stores the first position, OnUpdate compares and replaces it,
 * and an empty target means rest.
 */
#include "game/progression/guide/m_guide_target_state_checker.h"

#include <utility>

namespace Menagerie {
namespace {

constexpr int kFramesUntilFirstSample = 2;
constexpr int kFramesBetweenSamples = 3;
constexpr float kRestingDistanceSquared = 0.0005f;

}  // namespace

void MGuideTargetStateChecker::BeginCheck(Ref<Node> target) {
    _uiTarget = target;
    _framesUntilSample = kFramesUntilFirstSample;
    if (target) oriPos = target->position();
}

void MGuideTargetStateChecker::OnUpdate() {
    // Counting down from 2, the first sample falls on the second update; later ones come on every
    // third.
    if (!_uiTarget || --_framesUntilSample > 0) return;

    _framesUntilSample = kFramesBetweenSamples;
    const Vec3 moved = _uiTarget->position() - std::exchange(oriPos, _uiTarget->position());
    // Both sides are squared, so the limit is a move of about 0.022 units.
    if (glm::dot(moved, moved) < kRestingDistanceSquared) _uiTarget = nullptr;
}

}  // namespace Menagerie
