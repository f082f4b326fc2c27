/*
 * Builds tweens of a node's position, scale and angles from a getter and a setter of that vector.
 * The public functions pick the vector and go through TweenVector for all of it or TweenAxis for
 * one component, and both end in TweenProperty. Motions that are not a straight way to the target,
 * such as jumps, shakes and turns, set a path: a function of start, target and progress that gives
 * the value.
 */
#include "platform/anim/tween.h"
#include "platform/core/random.h"

namespace Platform {
namespace {

/// A vector of a node's pose.
struct PoseVector {
    // Getter and setter must be of the same space. A world position written back as a local one
    // would move any node whose parent is not at the origin.
    Vec3 (Node::*read)() const;
    void (Node::*write)(Vec3);
};

constexpr PoseVector kPosition{&Node::position, &Node::SetPosition};
constexpr PoseVector kLocalPosition{&Node::localPosition, &Node::SetLocalPosition};
constexpr PoseVector kLocalScale{&Node::localScale, &Node::SetLocalScale};
constexpr PoseVector kLocalAngles{&Node::localEulerAngles, &Node::SetLocalEulerAngles};

enum Axis { kX, kY, kZ };

Tween TweenVector(const Owner& owner, Node* node, PoseVector vector, Tweenable to, float seconds) {
    // Without a node the result is an empty Tween, and the SetEase and SetPath calls that callers
    // chain run on that one too.
    if (!node) return {};
    // The closures hold a bare pointer, so they may run only while the node lives.
    const auto read = [=] { return Tweenable((node->*vector.read)()); };
    const auto write = [=](Tweenable value) { (node->*vector.write)(Vec3(value)); };
    return TweenProperty(owner, *node, read, write, to, seconds);
}

Tween TweenAxis(const Owner& owner, Node* node, PoseVector vector, Axis axis, float to, float seconds) {
    if (!node) return {};
    const auto read = [=] { return Tweenable((node->*vector.read)()[axis]); };
    const auto write = [=](Tweenable value) {
        // The vector is read again at each write, so tweens of X and Y can run on one node side by
        // side without undoing each other.
        Vec3 whole = (node->*vector.read)();
        whole[axis] = value.x;
        (node->*vector.write)(whole);
    };
    return TweenProperty(owner, *node, read, write, to, seconds);
}

// The target of 0 has no effect, because the shake path ignores it and returns to the start. The
// linear ease keeps the swings equally long.
Tween Shake(const Owner& owner, Node* node, PoseVector vector, float strength, float seconds, int vibrato) {
    return TweenVector(owner, node, vector, 0, seconds)
        .SetEase(Ease::Linear)
        .SetPath(ShakePath(strength, vibrato, seconds));
}

}  // namespace

// Adds one parabola per jump to the straight way, with its top at `power`. With 2 jumps of power
// 3, a progress of 0.25 is 3 above the line and 0.5 is back on it. At 1 the fraction is 0, so the
// motion ends on the target.
TweenPath JumpPath(float power, int jumps) {
    return [=](Vec4 from, Vec4 to, float progress) {
        const float ofJump = glm::fract(progress * static_cast<float>(jumps));
        return glm::mix(from, to, progress) + Vec4(0, 4 * power * ofJump * (1 - ofJump), 0, 0);
    };
}

TweenPath ShakePath(float strength, int vibrato, float seconds) {
    // At least 2 swings, as the first and last offsets are zero and there must be one between
    // them. A vibrato of 10 over 0.5 s gives 5 swings and offsets 0 to 5, of which 1 to 4 have the
    // strength times 1, 0.8, 0.6 and 0.4.
    const int swings = std::max(2, TruncateToInt(static_cast<float>(vibrato) * seconds));
    std::vector<Vec3> offsets(swings + 1, kZero);
    for (int i = 1; i < swings; ++i) {
        Vec3 direction = Normalized(Random::stream().InsideUnitSphere());
        // Turned around if it points to the same side as the one before, so that the motion keeps
        // crossing the middle.
        if (glm::dot(direction, offsets[i - 1]) > 0) direction = -direction;
        offsets[i] = direction * strength * (1 - static_cast<float>(i - 1) / static_cast<float>(swings));
    }
    // The offsets are drawn once and copied into the path, so the same progress gives the same
    // place each time.
    return [offsets, swings](Vec4 from, Vec4, float progress) {
        const float place = Clamp01(progress) * static_cast<float>(swings);
        // At progress 1 the place equals `swings`. The limit keeps `swing + 1` within the list,
        // and the mix then yields the last offset, which is zero.
        const int swing = std::min(static_cast<int>(place), swings - 1);
        return from + Vec4(glm::mix(offsets[swing], offsets[swing + 1], place - static_cast<float>(swing)), 0);
    };
}

Tween TweenMove(const Owner& owner, Ref<Node> node, Vec3 to, float seconds) {
    return TweenVector(owner, node.get(), kPosition, to, seconds);
}

Tween TweenMoveY(const Owner& owner, Ref<Node> node, float to, float seconds) {
    return TweenAxis(owner, node.get(), kPosition, kY, to, seconds);
}

Tween TweenLocalMove(const Owner& owner, Ref<Node> node, Vec3 to, float seconds) {
    return TweenVector(owner, node.get(), kLocalPosition, to, seconds);
}

Tween TweenLocalMoveX(const Owner& owner, Ref<Node> node, float to, float seconds) {
    return TweenAxis(owner, node.get(), kLocalPosition, kX, to, seconds);
}

Tween TweenLocalMoveY(const Owner& owner, Ref<Node> node, float to, float seconds) {
    return TweenAxis(owner, node.get(), kLocalPosition, kY, to, seconds);
}

Tween TweenLocalMoveZ(const Owner& owner, Ref<Node> node, float to, float seconds) {
    return TweenAxis(owner, node.get(), kLocalPosition, kZ, to, seconds);
}

Tween TweenLocalJump(const Owner& owner, Ref<Node> node, Vec3 to, float power, int jumps, float seconds) {
    // An ease other than linear would make some jumps quicker than others.
    return TweenLocalMove(owner, node, to, seconds).SetEase(Ease::Linear).SetPath(JumpPath(power, jumps));
}

Tween TweenScale(const Owner& owner, Ref<Node> node, Tweenable to, float seconds) {
    return TweenVector(owner, node.get(), kLocalScale, to, seconds);
}

// Each axis turns the shorter way: from 350 to 10 degrees it adds 20 and ends at 370, the same
// direction as 10.
Tween TweenLocalRotate(const Owner& owner, Ref<Node> node, Vec3 toDegrees, float seconds) {
    const auto shortestWay = [](Vec4 from, Vec4 to, float progress) {
        return from + Vec4(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z), 0) * progress;
    };
    return TweenVector(owner, node.get(), kLocalAngles, toDegrees, seconds).SetPath(shortestWay);
}

// The path's second argument is the turn here, not a target. It is scaled as angles before it
// becomes a rotation, so 720 degrees makes two full turns. Multiplied on the right, it turns about
// the node's own axes as they stand at the start.
Tween TweenLocalRotateBy(const Owner& owner, Ref<Node> node, Vec3 degrees, float seconds) {
    const auto turnedBy = [](Vec4 from, Vec4 turn, float progress) {
        return Vec4(ToEuler(FromEuler(Vec3(from)) * FromEuler(Vec3(turn) * progress)), 0);
    };
    return TweenVector(owner, node.get(), kLocalAngles, degrees, seconds).SetPath(turnedBy);
}

Tween TweenShakePosition(const Owner& owner, Ref<Node> node, float strength, float seconds, int vibrato) {
    return Shake(owner, node.get(), kLocalPosition, strength, seconds, vibrato);
}

// The offsets are added to the scale and not multiplied with it, so a strength of 0.2 is felt more
// by a small node than by a large one.
Tween TweenShakeScale(const Owner& owner, Ref<Node> node, float strength, float seconds, int vibrato) {
    return Shake(owner, node.get(), kLocalScale, strength, seconds, vibrato);
}

}  // namespace Platform
