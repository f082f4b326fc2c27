#pragma once

#include <functional>
#include <memory>

#include "platform/anim/ease.h"
#include "platform/core/math.h"
#include "platform/scene/node.h"

namespace Platform {

class RunningTween;

/// A number, vector or colour, as the four numbers that a tween blends. A single number fills all four.
struct Tweenable : Vec4 {
    Tweenable(float value) : Vec4(value) {}
    Tweenable(Vec2 value) : Vec4(value, 0, 0) {}
    Tweenable(Vec3 value) : Vec4(value, 0) {}
    Tweenable(Vec4 value) : Vec4(value) {}
    Tweenable(Color value) : Vec4(value.r, value.g, value.b, value.a) {}

    Color color() const { return {x, y, z, w}; }
};

/// The value on the way between two others; `progress` is already eased.
using TweenPath = std::function<Vec4(Vec4 from, Vec4 to, float progress)>;

enum class Loop { Restart, Yoyo };

/// A handle to a running tween. It need not be kept: a tween plays from the moment it is made, on the scaled clock with
/// `Ease::OutQuad` unless told otherwise, until it completes, is killed, or its owner or target is destroyed. Every
/// call on the handle of a tween that has gone does nothing.
///
///     TweenScale(*this, card, 1, 0.5f).From(0).SetEase(Ease::OutBack).OnComplete([this] { ShowReward(); });
///
/// Start values are read when the tween starts, after its delay. It never completes inside the call that made it, and
/// its callbacks may make, kill or destroy anything.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> running) : _running(std::move(running)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all: with `Loop::Yoyo`, 2 is there and back.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    Tween SetPath(TweenPath path) const;
    /// Ends with that node, and lets `KillTweens` find it. Tweens of a node or component have their target already.
    Tween SetTarget(Ref<Node> target) const;
    Tween Unscaled() const;
    Tween Scaled() const;
    /// Rounds every value to whole units.
    Tween Snapped() const;
    /// Stays after completion, for `Restart` and `Retarget`.
    Tween Kept() const;
    /// Starts from that value, which is applied at once.
    Tween From(Tweenable start) const;
    /// Comes from the given end value, which is applied at once, to the present one.
    Tween From() const;
    /// Each replaces the earlier one, and belongs to the tween's owner.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Not gone: playing, paused, or complete and kept.
    bool isAlive() const;
    explicit operator bool() const { return isAlive(); }
    /// True during the delay too.
    bool isPlaying() const;
    /// With its delay and all its loops.
    float totalSeconds() const;

    Tween Pause() const;
    Tween Resume() const;
    /// Goes back to the start value and plays again, delay included.
    void Restart() const;
    /// Plays again from the present value to a new end; a negative time keeps the length. `From` may follow.
    Tween Retarget(Tweenable end, float seconds = -1) const;
    /// Jumps to the end and runs the callbacks at once. An endless tween has no end, and goes on.
    void Complete() const;
    /// Stops where it is, without completing.
    void Kill() const;

    bool operator==(const Tween& other) const { return _running.lock() == other._running.lock(); }

protected:
    /// Null when the tween has gone.
    std::shared_ptr<RunningTween> Running() const;

private:
    friend class Sequence;

    std::weak_ptr<RunningTween> _running;
};

/// Tweens and calls on one time line. Its members follow its clock and end with it. Give the options of `Tween` last:
///
///     Sequence(*this).Append(TweenScale(*this, tile, 1.2f, 0.1f)).Append(TweenScale(*this, tile, 0, 0.3f)).Unscaled();
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    /// After everything so far. The member may be another sequence.
    Sequence Append(const Tween& member) const;
    /// Together with the member appended last.
    Sequence Join(const Tween& member) const;
    Sequence Insert(float atSeconds, const Tween& member) const;
    /// A negative interval counts as 0.
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;
};

/// Calls back later, on the unscaled clock unless `Scaled()` follows.
Tween Delay(const Owner& owner, float seconds, std::function<void()> callback);

/// Reports each value on the way.
Tween TweenValue(const Owner& owner, float from, float to, float seconds, std::function<void(float)> apply);

/// The general form, on which the tweens of nodes and components are built. It ends with `target`.
Tween TweenProperty(const Owner& owner, Node& target, std::function<Tweenable()> read,
                    std::function<void(Tweenable)> write, Tweenable to, float seconds);
Tween TweenProperty(const Owner& owner, Component& target, std::function<Tweenable()> read,
                    std::function<void(Tweenable)> write, Tweenable to, float seconds);

/// A straight way with `jumps` arcs of height `power` on y laid over it. Best with `Ease::Linear`.
TweenPath JumpPath(float power, int jumps);
/// Trembles about the start value and dies down, turning `vibrato` times a second. Best with `Ease::Linear`.
TweenPath ShakePath(float strength, int vibrato, float seconds);

// Tweens of a node. One of an empty or destroyed node has gone from the start. Those of single axes combine.

Tween TweenMove(const Owner& owner, Ref<Node> node, Vec3 to, float seconds);
Tween TweenMoveY(const Owner& owner, Ref<Node> node, float to, float seconds);
Tween TweenLocalMove(const Owner& owner, Ref<Node> node, Vec3 to, float seconds);
Tween TweenLocalMoveX(const Owner& owner, Ref<Node> node, float to, float seconds);
Tween TweenLocalMoveY(const Owner& owner, Ref<Node> node, float to, float seconds);
Tween TweenLocalMoveZ(const Owner& owner, Ref<Node> node, float to, float seconds);
Tween TweenLocalJump(const Owner& owner, Ref<Node> node, Vec3 to, float power, int jumps, float seconds);
/// To a vector, or to one number on all axes.
Tween TweenScale(const Owner& owner, Ref<Node> node, Tweenable to, float seconds);
/// To those Euler angles, each by the shortest way.
Tween TweenLocalRotate(const Owner& owner, Ref<Node> node, Vec3 toDegrees, float seconds);
/// By those angles about the node's own axes; they may exceed a full turn.
Tween TweenLocalRotateBy(const Owner& owner, Ref<Node> node, Vec3 degrees, float seconds);
Tween TweenShakePosition(const Owner& owner, Ref<Node> node, float strength, float seconds, int vibrato = 10);
Tween TweenShakeScale(const Owner& owner, Ref<Node> node, float strength, float seconds, int vibrato = 10);

/// Kills the tweens of that node and of its components, apart from members of a sequence. An empty node has none.
void KillTweens(Ref<Node> target);
/// Kills the tweens, sequences and delays that were made in that owner's name.
void KillTweensOwnedBy(const Owner& owner);

/// Tweens, sequences and delays that have not gone; a sequence counts once.
int LiveTweenCount();

}  // namespace Platform
