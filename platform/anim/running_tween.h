#pragma once

#include <optional>
#include <vector>

#include "platform/anim/tween.h"

namespace Platform {

/// What a `Tween` handle leads to: a clock with a delay and loops. Subclasses say what a moment of one pass looks like;
/// this class alone is a delayed call.
class RunningTween {
public:
    RunningTween(const Lifeline& owner, float seconds) : _passSeconds(std::max(seconds, 0.0f)), _owner(owner) {}
    virtual ~RunningTween() = default;

    const Lifeline& owner() const { return _owner; }
    bool isGone() const;
    bool isComplete() const { return _isComplete; }
    /// Infinite for an endless tween.
    double totalSeconds() const;

    /// Moves on by the frame's time.
    void Advance();
    /// Shows the moment that many seconds after the start, delay included; reaching the end completes the tween.
    void Seek(double seconds);
    /// Back to before the delay, showing the start value if the tween has one yet.
    void Rewind();
    virtual void Kill() { _isKilled = true; }

    Ease ease = Ease::OutQuad;
    double delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    bool isUnscaled = false;
    bool isPaused = false;
    bool isKept = false;
    bool isMember = false;  ///< Of a sequence, which then drives it.
    std::optional<Ref<Node>> targetNode;
    std::optional<Lifeline> targetComponent;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

protected:
    /// Shows the moment that many seconds into a pass; `isEnd` tells the two ends of a pass of no length apart.
    virtual void Show(double /*seconds*/, bool /*isEnd*/) {}
    virtual void ShowStart() {}

    /// Lets a step notice that a callback killed, restarted or completed the tween under it.
    int run() const { return _run; }
    bool WasInterrupted(int run) const { return isGone() || run != _run; }
    /// Puts the clock back without showing anything.
    void ResetClock();

    double _passSeconds;

private:
    void ShowPass(std::int64_t pass, double seconds, bool isOver);
    void Finish();

    Lifeline _owner;
    double _elapsed = 0;
    std::int64_t _pass = 0;
    int _run = 0;
    bool _hasBegun = false;
    bool _isComplete = false;
    bool _isKilled = false;
};

/// Takes a value from a start to an end.
class RunningValueTween final : public RunningTween {
public:
    RunningValueTween(const Lifeline& owner, std::function<Tweenable()> read, std::function<void(Tweenable)> write,
                      Vec4 to, float seconds);

    void StartFrom(Vec4 start);
    void SwapEnds();
    void Retarget(Vec4 end, float seconds);

    TweenPath path;
    bool isSnapped = false;

private:
    void Show(double seconds, bool isEnd) override;
    void ShowStart() override;

    std::function<Tweenable()> _read;
    std::function<void(Tweenable)> _write;
    std::optional<Vec4> _from;
    Vec4 _to;
};

/// Drives its members from its own clock.
class RunningSequence final : public RunningTween {
public:
    explicit RunningSequence(const Lifeline& owner) : RunningTween(owner, 0) {}

    double endSeconds() const { return _passSeconds; }
    double lastAppendSeconds() const { return _lastAppendSeconds; }

    void Insert(double atSeconds, std::shared_ptr<RunningTween> member);
    void Append(std::shared_ptr<RunningTween> member);
    void AppendInterval(double seconds);
    void Kill() override;

private:
    struct Member {
        double start;
        std::shared_ptr<RunningTween> tween;
    };

    void Show(double seconds, bool isEnd) override;
    void ShowStart() override;
    void ShowBackwards(double seconds);

    std::vector<Member> _members;  ///< In order of their start.
    double _lastAppendSeconds = 0;
    double _shownSeconds = 0;
};

}  // namespace Platform
