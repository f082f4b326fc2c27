/*
 * Implements the handles through which tweens are made, set up and stopped. Start makes a running
 * tween and puts it in the TweenSystem, which owns it and advances it once a frame, while a handle
 * holds only a weak pointer. Calls on a handle go through Running, which gives null for a tween
 * that has gone, so they then do nothing. A tween added to a sequence is marked as its member, and
 * from then on the sequence owns and drives it.
 */
#include "platform/anim/tween.h"

#include "platform/anim/running_tween.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace Platform {
namespace {

/// Holds the tweens that are no member of a sequence, and advances them in the order in which they were made.
class TweenSystem : public Owner {
public:
    TweenSystem() {
        Runtime::Current().EachFrame(Phase::Tweens, *this, [this] { Advance(); });
    }

    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        _tweens.push_back(tween);
        return tween;
    }

    template <class Matches>
    static void KillWhere(Matches matches) {
        TweenSystem* system = Runtime::Find<TweenSystem>();
        if (!system) return;
        // Kill only marks a tween and leaves this list as it is, so the loop stays valid; Advance
        // erases the marked ones later.
        for (const auto& tween : system->_tweens) {
            if (!tween->isMember && matches(*tween)) tween->Kill();
        }
    }

    // Counted one by one, because tweens that have gone stay in the list until the next Advance.
    int liveCount() const { return static_cast<int>(std::ranges::count_if(_tweens, IsLive)); }

private:
    // A member fails this test, so the list lets go of it and only the sequence's clock moves it.
    // Otherwise it would advance twice in a frame.
    static bool IsLive(const std::shared_ptr<RunningTween>& tween) { return !tween->isMember && !tween->isGone(); }

    void Advance() {
        // A tween that a callback makes waits for the next frame. The copy also keeps what is erased here until the
        // list is in order again, since releasing a callback may run destructors that kill tweens.
        const std::vector<std::shared_ptr<RunningTween>> snapshot = _tweens;
        std::erase_if(_tweens, std::not_fn(IsLive));
        for (const auto& tween : snapshot) {
            // Asked again for each tween, since a callback earlier in this loop may have killed it
            // or put it in a sequence.
            if (!IsLive(tween)) continue;
            // Stays true if an exception leaves Advance before the line that clears it.
            bool hasThrown = true;
            Guarded([&] {
                tween->Advance();
                hasThrown = false;
            });
            if (hasThrown) tween->Kill();  // It would only throw again in every frame.
        }
    }

    // Shared ownership here is what keeps a tween alive when nobody stores its handle.
    std::vector<std::shared_ptr<RunningTween>> _tweens;
};

template <class T, class... Args>
std::shared_ptr<T> Start(Args&&... args) {
    // The tween joins the list without being advanced, which leaves the caller time to chain
    // options before the first step.
    return Runtime::Get<TweenSystem>().Add(std::make_shared<T>(std::forward<Args>(args)...));
}

/// Null for a tween that has gone or is of another kind.
template <class T>
std::shared_ptr<T> As(const std::shared_ptr<RunningTween>& tween) {
    return std::dynamic_pointer_cast<T>(tween);
}

// The call is not added to the TweenSystem, since the sequence that receives it will own it.
// Having no length, it completes at the first Seek that reaches it, and that runs the callback.
std::shared_ptr<RunningTween> MakeCall(const Lifeline& owner, std::function<void()> callback) {
    const auto call = std::make_shared<RunningTween>(owner, 0.0f);
    call->onComplete = std::move(callback);
    return call;
}

}  // namespace

std::shared_ptr<RunningTween> Tween::Running() const {
    // The locked pointer keeps the tween alive for the whole call that uses it, even if a callback
    // drops the last other reference.
    std::shared_ptr<RunningTween> tween = _running.lock();
    return tween && !tween->isGone() ? tween : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = Running()) tween->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto tween = Running()) tween->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, Loop kind) const {
    if (const auto tween = Running()) {
        // Any negative count means endless, and 0 is raised to 1, so the clock can rely on at
        // least one pass.
        tween->loops = count < 0 ? kForever : std::max(count, 1);
        tween->loopKind = kind;
    }
    return *this;
}

Tween Tween::SetPath(TweenPath path) const {
    if (const auto tween = As<RunningValueTween>(Running())) tween->path = std::move(path);
    return *this;
}

Tween Tween::SetTarget(Ref<Node> target) const {
    // An empty target ends the tween at once, because isGone takes a target that is set but empty
    // for a destroyed one.
    if (const auto tween = Running()) tween->targetNode = std::move(target);
    return *this;
}

Tween Tween::Unscaled() const {
    if (const auto tween = Running()) tween->isUnscaled = true;
    return *this;
}

Tween Tween::Scaled() const {
    if (const auto tween = Running()) tween->isUnscaled = false;
    return *this;
}

Tween Tween::Snapped() const {
    if (const auto tween = As<RunningValueTween>(Running())) tween->isSnapped = true;
    return *this;
}

Tween Tween::Kept() const {
    if (const auto tween = Running()) tween->isKept = true;
    return *this;
}

Tween Tween::From(Tweenable start) const {
    // The end stays as it was; only the start is fixed, so it is no longer read after the delay.
    if (const auto tween = As<RunningValueTween>(Running())) tween->StartFrom(start);
    return *this;
}

Tween Tween::From() const {
    if (const auto tween = As<RunningValueTween>(Running())) tween->SwapEnds();
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (const auto tween = Running()) tween->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto tween = Running()) tween->onComplete = std::move(callback);
    return *this;
}

bool Tween::isAlive() const {
    return Running() != nullptr;
}

bool Tween::isPlaying() const {
    const auto tween = Running();
    // A kept tween that has completed is alive but not playing.
    return tween && !tween->isPaused && !tween->isComplete();
}

float Tween::totalSeconds() const {
    const auto tween = Running();
    // An endless tween gives infinity, which survives the cast to float; one that has gone gives
    // 0.
    return tween ? static_cast<float>(tween->totalSeconds()) : 0;
}

Tween Tween::Pause() const {
    if (const auto tween = Running()) tween->isPaused = true;
    return *this;
}

Tween Tween::Resume() const {
    // The clock stood still during the pause, so the tween goes on from the same moment.
    if (const auto tween = Running()) tween->isPaused = false;
    return *this;
}

void Tween::Restart() const {
    if (const auto tween = Running()) {
        tween->isPaused = false;
        // Rewind also clears the completed state. That lets a kept tween play again, and lets
        // onComplete restart its own tween before Finish would kill it.
        tween->Rewind();
    }
}

Tween Tween::Retarget(Tweenable end, float seconds) const {
    if (const auto tween = As<RunningValueTween>(Running())) tween->Retarget(end, seconds);
    return *this;
}

void Tween::Complete() const {
    const auto tween = Running();
    // Seeking to the total ends the last pass and runs the callbacks inside this call. A completed
    // tween is skipped so that they do not run twice.
    if (tween && !tween->isComplete() && tween->loops != kForever) tween->Seek(tween->totalSeconds());
}

void Tween::Kill() const {
    if (const auto tween = Running()) tween->Kill();
}

// An empty sequence has no length and would complete at its first step, so members should be added
// right after it is made.
Sequence::Sequence(const Owner& owner) : Tween(Start<RunningSequence>(owner.lifeline())) {}

Sequence Sequence::Append(const Tween& member) const {
    // A member that has gone arrives as null, and the sequence ignores it.
    if (const auto sequence = As<RunningSequence>(Running())) sequence->Append(member.Running());
    return *this;
}

Sequence Sequence::Join(const Tween& member) const {
    if (const auto sequence = As<RunningSequence>(Running())) {
        // If the last append began at 2 s, this member begins at 2 s too. After AppendInterval it
        // begins together with the interval.
        sequence->Insert(sequence->lastAppendSeconds(), member.Running());
    }
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& member) const {
    // A time below 0 counts as 0, and a member that ends later than the others lengthens the
    // sequence.
    if (const auto sequence = As<RunningSequence>(Running())) sequence->Insert(atSeconds, member.Running());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = As<RunningSequence>(Running())) sequence->AppendInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (const auto sequence = As<RunningSequence>(Running())) {
        // The call takes the sequence's owner, so it ends with that owner, and it adds no length
        // to the sequence.
        sequence->Append(MakeCall(sequence->owner(), std::move(callback)));
    }
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (const auto sequence = As<RunningSequence>(Running())) {
        sequence->Insert(atSeconds, MakeCall(sequence->owner(), std::move(callback)));
    }
    return *this;
}

Tween Delay(const Owner& owner, float seconds, std::function<void()> callback) {
    // A plain RunningTween shows nothing, so its one pass is simply the wait, and completion is
    // the call.
    return Tween(Start<RunningTween>(owner.lifeline(), seconds)).Unscaled().OnComplete(std::move(callback));
}

Tween TweenValue(const Owner& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    // Both functions share this number, so a Retarget starts from the last value applied. It has
    // to be shared because each function is stored as a copy of its own.
    const auto present = std::make_shared<float>(from);
    const auto read = [present] { return Tweenable(*present); };
    const auto write = [present, apply = std::move(apply)](Tweenable value) { apply(*present = value.x); };
    return Tween(Start<RunningValueTween>(owner.lifeline(), read, write, Tweenable(to), seconds));
}

Tween TweenProperty(const Owner& owner, Node& target, std::function<Tweenable()> read,
                    std::function<void(Tweenable)> write, Tweenable to, float seconds) {
    return Tween(Start<RunningValueTween>(owner.lifeline(), std::move(read), std::move(write), to, seconds))
        .SetTarget(target);
}

Tween TweenProperty(const Owner& owner, Component& target, std::function<Tweenable()> read,
                    std::function<void(Tweenable)> write, Tweenable to, float seconds) {
    const auto tween = Start<RunningValueTween>(owner.lifeline(), std::move(read), std::move(write), to, seconds);
    // The tween ends with the component or with its node, whichever goes first, and KillTweens on
    // the node finds it as well.
    tween->targetComponent = target.lifeline();
    return Tween(tween).SetTarget(target.node());
}

void KillTweens(Ref<Node> target) {
    if (target)
        TweenSystem::KillWhere(
            [&](const RunningTween& tween) { return tween.targetNode && *tween.targetNode == target; });
}

void KillTweensOwnedBy(const Owner& owner) {
    TweenSystem::KillWhere([&](const RunningTween& tween) { return tween.owner().BelongsTo(owner); });
}

int LiveTweenCount() {
    // Find may give null when no tween has been made yet, which counts as 0.
    const TweenSystem* system = Runtime::Find<TweenSystem>();
    return system ? system->liveCount() : 0;
}

}  // namespace Platform
