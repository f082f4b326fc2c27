/*
 * Advances every active animator's clock once a frame and hands its state and clip time to a Rig,
 * which applies the pose. Entering a state only records it and raises flags; the next Pose
 * consumes them, either in the Animators phase or, for a state entered after that, in the Cameras
 * phase of the same frame. A `_state` other than kNoState implies a controller, so the methods
 * test it before they use `_controller`.
 */
#include "platform/anim/animator.h"

#include "platform/anim/rig.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/active_set.h"

namespace Platform {

const ComponentType<Animator> kAnimatorType("Animator");

class AnimatorSystem : public Owner {
public:
    AnimatorSystem() {
        Runtime::Current().EachFrame(Phase::Animators, *this, [] { ActiveSet<Animator>::Get().ForEach(Advance); });
        // What was shown or played since then must not be drawn for a frame in its old pose.
        Runtime::Current().EachFrame(Phase::Cameras, *this, [] { ActiveSet<Animator>::Get().ForEach(PoseIfNew); });
    }

private:
    static void Advance(Animator& animator) {
        Guarded([&] { animator.Advance(); });
    }

    static void PoseIfNew(Animator& animator) {
        if (animator._isEntering) Guarded([&] { animator.Pose(); });
    }
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    // The member is emptied before Rest, since switching nodes can run hooks that come back to
    // this animator. The next Pose then binds a new rig to the new controller.
    if (const std::shared_ptr<Rig> rig = std::exchange(_rig, nullptr)) rig->Rest();
    _controller = std::move(controller);
    StartOver();
}

bool Animator::HasState(std::string_view state) const {
    return _controller && _controller->FindState(state);
}

bool Animator::IsInState(std::string_view state) const {
    return _state != kNoState && _controller->states()[_state].name == state;
}

AnimatorStateInfo Animator::currentState() const {
    if (_state == kNoState) return {};
    const AnimatorController::State& state = _controller->states()[_state];
    // `_time` is not wrapped, so 3 s into a clip of 2 s gives 1.5.
    return {state.name, static_cast<float>(_time / state.clip.length), state.clip.length};
}

void Animator::Play(std::string_view state) {
    if (!IsInState(state)) Replay(state);
}

void Animator::Replay(std::string_view state) {
    if (_state == kNoState) return;
    const std::optional<int> index = _controller->FindState(state);
    if (!index) return Log::Warning("The animator of {} has no state \"{}\"", node().path(), state);
    Enter(*index);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (_state == kNoState) return;
    const std::optional<int> index = _controller->FindTriggeredState(trigger);
    if (!index) return Log::Warning("The animator of {} has no trigger \"{}\"", node().path(), trigger);
    Enter(*index);
}

void Animator::Fields(FieldVisitor& field) {
    field("unscaled", _usesUnscaledTime);
    field("speed", _speed);
    if (!field.isReading()) {
        field("controller", _controller);
        return;
    }
    // Data without the key keeps the present controller and does not restart it.
    if (!field.Has("controller")) return;

    Json controller;
    field("controller", controller);
    std::shared_ptr<AnimatorController> read;
    if (controller.isObject()) {
        read = AnimatorController::FromDescription(controller);
    } else {
        FromJson(controller, read, field.context());
    }
    SetController(std::move(read));
}

void Animator::OnEnable() {
    // The system's constructor registers the frame callbacks, without which this animator would
    // not advance.
    Runtime::Get<AnimatorSystem>();
    ActiveSet<Animator>::Get().Add(*this);
    StartOver();
}

void Animator::OnDisable() {
    ActiveSet<Animator>::Get().Remove(*this);
    // The rig stays, and with it the pose. Enabling again starts over, which puts the rig to rest
    // at the next pose.
    _state = kNoState;
}

void Animator::OnStateEnded() {
    if (const std::optional<int> next = _controller->states()[_state].next) Enter(*next);
}

void Animator::Enter(int state) {
    _state = state;
    _time = 0;
    // A copy, so that SetLooping can override it without touching the clip, which other animators
    // may share.
    _loops = _controller->states()[state].clip.loops;
    _isEntering = true;
    _holdsLastPose = false;
}

void Animator::StartOver() {
    _state = kNoState;
    if (!_controller || !isActiveAndEnabled()) return;
    Enter(_controller->defaultState());
    _isStartingOver = true;
}

void Animator::Advance() {
    if (_state == kNoState) return;
    _time += (_usesUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * _speed;
    Pose();
    // Hooks run by Pose may have disabled the animator, so the state is tested again. The time
    // beyond the end is dropped: leaving a clip of 0.5 s at 0.52 s starts the next one at 0.
    if (_state != kNoState && _time >= _controller->states()[_state].clip.length) OnStateEnded();
}

void Animator::Pose() {
    if (_state == kNoState || _holdsLastPose) return;
    if (!_rig) _rig = std::make_shared<Rig>(_controller, node());

    // Switching a node on or off runs hooks that may do anything to this animator, so all is settled beforehand.
    const std::shared_ptr<Rig> rig = _rig;
    const int state = _state;
    const double length = _controller->states()[state].clip.length;
    // At 5 s in a clip of 2 s, a looping state shows 1 s and any other stays at 2 s.
    const auto seconds = static_cast<float>(_loops ? std::fmod(_time, length) : std::min(_time, length));
    // Both flags are cleared before the rig is touched, so a state that a hook enters meanwhile
    // keeps its own flags for the next Pose.
    const bool isStartingOver = std::exchange(_isStartingOver, false);
    const bool isEntering = std::exchange(_isEntering, false);
    _holdsLastPose = !_loops && _time >= length;

    if (isStartingOver) rig->Rest();
    if (isEntering) rig->Enter(state);
    rig->Pose(state, seconds);
}

}  // namespace Platform
