/*
 * Keeps the clock of a tween and turns it into moments to show. Advance adds the frame's time and
 * calls Seek, which finds the current pass, shows it through the virtual Show, then runs onUpdate
 * and, at the end, Finish. A value tween writes a blended value, while a sequence seeks its
 * members in turn. Callbacks may restart or kill the tween, so steps compare the run number before
 * they go on.
 */
#include "platform/anim/running_tween.h"

#include <limits>

#include "platform/core/time.h"

namespace Platform {
namespace {

/// Lets 0.1 s be six frames although neither length is exact.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

bool RunningTween::isGone() const {
    return _isKilled || !_owner.isAlive() || (targetNode && !*targetNode) ||
           (targetComponent && !targetComponent->isAlive());
}

// The delay counts once, not for each pass: a delay of 0.5 and 3 loops of 2 s make 6.5.
double RunningTween::totalSeconds() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + _passSeconds * loops;
}

// Pausing and completion are checked only here, so Seek still moves a paused tween when Complete
// or a sequence asks.
void RunningTween::Advance() {
    if (isPaused || _isComplete) return;
    Seek(_elapsed + (isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime()));
}

void RunningTween::Seek(double seconds) {
    if (isGone()) return;
    _elapsed = seconds;
    if (!_hasBegun && seconds + kTimeTolerance < delay) return;
    _hasBegun = true;

    const auto hold = _owner.Hold();
    const int run = _run;
    const bool isOver = seconds + kTimeTolerance >= totalSeconds();
    const double played = std::max(seconds - delay, 0.0);
    std::int64_t pass = 0;
    if (isOver) {
        // At the end of 3 passes of 2 s the division would give 6 / 2 = 3, but the last pass is 2.
        pass = loops - 1;
    } else if (_passSeconds > 0) {
        pass = static_cast<std::int64_t>(played / _passSeconds);
    }

    if (pass > _pass) {
        // No callback at the end of a pass may be stepped over.
        ShowPass(_pass, _passSeconds, true);
        if (WasInterrupted(run)) return;
        // With passes of 1 s and 1.25 s played, pass 0 is shown at 1 and then pass 1 at 0.25.
        // Going back to the start between them resets a sequence's members, which would otherwise
        // stay complete.
        if (loopKind == Loop::Restart) ShowStart();
    }
    _pass = pass;
    ShowPass(pass, isOver ? _passSeconds : played - static_cast<double>(pass) * _passSeconds, isOver);
    if (WasInterrupted(run)) return;

    _isComplete = isOver;
    // The copy keeps the function alive while it runs, even if it replaces onUpdate.
    if (const auto callback = onUpdate) callback();
    if (isOver && !WasInterrupted(run)) Finish();
}

// In a yoyo the odd passes run backwards: 0.5 s into a pass of 2 s shows 1.5, and such a pass ends
// at the start value.
void RunningTween::ShowPass(std::int64_t pass, double seconds, bool isOver) {
    const bool isBackwards = loopKind == Loop::Yoyo && pass % 2 == 1;
    Show(isBackwards ? _passSeconds - seconds : seconds, isOver && !isBackwards);
}

void RunningTween::Finish() {
    // A Seek further up the stack sees the new number and returns before it can overwrite the
    // completed state.
    ++_run;
    if (const auto callback = onComplete) callback();
    // The callback may have restarted it.
    if (_isComplete && !isKept && !isMember) Kill();
}

void RunningTween::Rewind() {
    if (isGone()) return;
    const auto hold = _owner.Hold();
    // Read before ResetClock clears it; a tween still in its delay has no change to undo.
    const bool hadBegun = _hasBegun;
    ResetClock();
    if (hadBegun) ShowStart();
}

void RunningTween::ResetClock() {
    ++_run;
    _elapsed = 0;
    _pass = 0;
    _hasBegun = false;
    _isComplete = false;
}

RunningValueTween::RunningValueTween(const Lifeline& owner, std::function<Tweenable()> read,
                                     std::function<void(Tweenable)> write, Vec4 to, float seconds)
    : RunningTween(owner, seconds), _read(std::move(read)), _write(std::move(write)), _to(to) {}

void RunningValueTween::StartFrom(Vec4 start) {
    _from = start;
    ShowStart();
}

// With a present value of 3 and an end of 10, the value jumps to 10 and then moves to 3.
void RunningValueTween::SwapEnds() {
    StartFrom(std::exchange(_to, _read()));
}

void RunningValueTween::Retarget(Vec4 end, float seconds) {
    // Without a start, the next Show reads the present value, once the delay has passed again.
    _from.reset();
    _to = end;
    if (seconds >= 0) _passSeconds = seconds;
    isPaused = false;
    ResetClock();
}

void RunningValueTween::Show(double seconds, bool isEnd) {
    if (!_from) _from = _read();
    // The end is exactly 1 whatever the easing gives, and a pass of no length never divides by 0.
    const float progress = isEnd ? 1 : _passSeconds > 0 ? Eased(ease, static_cast<float>(seconds / _passSeconds)) : 0;
    const Vec4 value = path ? path(*_from, _to, progress) : glm::mix(*_from, _to, progress);
    _write(isSnapped ? glm::roundEven(value) : value);
}

void RunningValueTween::ShowStart() {
    if (_from) _write(*_from);
}

void RunningSequence::Insert(double atSeconds, std::shared_ptr<RunningTween> member) {
    if (!member) return;
    if (member->loops == Tween::kForever) throw std::logic_error("An endless tween cannot be part of a sequence");

    member->isMember = true;
    const double start = std::max(atSeconds, 0.0);
    // The member's length is read once, here, so a delay or loops set on it later do not lengthen
    // the sequence.
    _passSeconds = std::max(_passSeconds, start + member->totalSeconds());
    // Members with equal starts stay in the order in which they were added.
    _members.insert(std::ranges::upper_bound(_members, start, {}, &Member::start), {start, std::move(member)});
}

void RunningSequence::Append(std::shared_ptr<RunningTween> member) {
    _lastAppendSeconds = _passSeconds;
    Insert(_passSeconds, std::move(member));
}

void RunningSequence::AppendInterval(double seconds) {
    _lastAppendSeconds = _passSeconds;
    _passSeconds += std::max(seconds, 0.0);
}

void RunningSequence::Kill() {
    RunningTween::Kill();
    for (const Member& member : _members) member.tween->Kill();
}

void RunningSequence::Show(double seconds, bool) {
    if (seconds < _shownSeconds) return ShowBackwards(seconds);
    _shownSeconds = seconds;

    const int startedRun = run();
    // By index, since a callback may add members.
    for (std::size_t i = 0; i < _members.size() && _members[i].start <= seconds + kTimeTolerance; ++i) {
        // The copy keeps the tween alive and the data valid if a callback makes the list grow.
        const Member member = _members[i];
        if (!member.tween->isComplete()) member.tween->Seek(seconds - member.start);
        if (WasInterrupted(startedRun)) return;
    }
}

// Goes from the last member to the first, so that where several move one value, the earliest has
// the final word. For a member from 1 to 3 s, going back to 0.5 rewinds it, 2 seeks it to 1, and 4
// leaves it as it is.
void RunningSequence::ShowBackwards(double seconds) {
    _shownSeconds = seconds;
    for (std::size_t i = _members.size(); i-- > 0;) {
        const Member member = _members[i];
        if (seconds < member.start) {
            member.tween->Rewind();
        } else if (seconds + kTimeTolerance < member.start + member.tween->totalSeconds()) {
            member.tween->Seek(seconds - member.start);
        }
    }
}

void RunningSequence::ShowStart() {
    _shownSeconds = 0;
    for (std::size_t i = _members.size(); i-- > 0;) _members[i].tween->Rewind();
}

}  // namespace Platform
