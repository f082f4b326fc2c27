#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace Platform {

class AnimatorController;
class Rig;

/// Where an animator stands. Without a state the name is empty and the times are 0.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  ///< 1 at the end of the clip; it keeps growing, whether or not the clip loops.
    float length = 0;          ///< In seconds.

    bool IsName(std::string_view other) const { return name == other; }
};

/// Plays the states of a controller on its node's tree; docs/content/animation.md describes their text.
///
/// It starts in the default state whenever it becomes active or gets a controller. While it is inactive or disabled it
/// has no state and ignores requests. A request changes the state at once, and the pose before the frame is drawn.
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& controller() const { return _controller; }
    /// Whatever the earlier controller moved goes back to rest.
    void SetController(std::shared_ptr<AnimatorController> controller);

    bool usesUnscaledTime() const { return _usesUnscaledTime; }
    void SetUnscaledTime(bool unscaled) { _usesUnscaledTime = unscaled; }
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    bool HasState(std::string_view state) const;
    bool IsInState(std::string_view state) const;
    AnimatorStateInfo currentState() const;

    /// Cuts to that state; a cross-fade of no length is just this. The current state is not restarted.
    void Play(std::string_view state);
    /// Cuts to the start of that state, even if it is the current one.
    void Replay(std::string_view state);
    /// Replays the state that the controller gives for that trigger.
    void SetTrigger(std::string_view trigger);

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Each frame in which the current state has played to its end. Here it follows the state's exit transition.
    virtual void OnStateEnded();
    /// Overrides the looping of the current state's clip until the next state.
    void SetLooping(bool loops) { _loops = loops; }

private:
    friend class AnimatorSystem;

    static constexpr int kNoState = -1;

    void Enter(int state);
    void StartOver();
    void Advance();
    void Pose();

    std::shared_ptr<AnimatorController> _controller;
    std::shared_ptr<Rig> _rig;  ///< Bound at the first pose, when the tree is complete.
    int _state = kNoState;
    double _time = 0;
    float _speed = 1;
    bool _usesUnscaledTime = false;
    bool _loops = false;
    bool _isStartingOver = false;
    bool _isEntering = false;
    bool _holdsLastPose = false;
};

}  // namespace Platform
