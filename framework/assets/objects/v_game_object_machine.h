#pragma once

#include "framework/assets/objects/v_game_object.h"
#include "framework/core/v_state_machine.h"
#include "platform/core/date_time.h"

namespace Platform {
struct AnimatorStateInfo;
}

namespace Trelix {

/// The state machine of one wrapper, driven by it. A subclass registers its states in `Initialize`.
class VGameObjectMachine : public VStateMachine {
public:
    explicit VGameObjectMachine(VGameObject& owner) : _gameobject(owner) {}

    /// The owning wrapper. Null once it is destroyed, and for the typed form when it is of another class.
    VGameObject* gameobject() const { return _gameobject.get(); }
    template <class T>
    T* GetGameObject() const {
        return dynamic_cast<T*>(gameobject());
    }

    /// Passes an animator's report to the running states, the trunk first.
    void OnAnimatorNormalizedUpdate(bool isInTransition, int layer, const AnimatorStateInfo& stateInfo);

private:
    Ref<VGameObject> _gameobject;
};

/// A state of a `VGameObjectMachine`. Entering it while it runs starts it anew, and it leaves in the very update in
/// which it is complete.
class VGameObjectState : public VState {
public:
    static constexpr int kNoTimeOut = -1;

    using VState::VState;

    /// Null for another kind of machine.
    VGameObjectMachine* gameObjectMachine() const { return dynamic_cast<VGameObjectMachine*>(machine()); }
    /// The wrapper that owns the machine; null when it is gone or of another class.
    template <class T>
    T* GetGameObject() const {
        const VGameObjectMachine* owner = gameObjectMachine();
        return owner ? owner->GetGameObject<T>() : nullptr;
    }

    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    void DoUpdate() override;
    virtual void OnAnimatorNormalizedUpdate(bool /*isInTransition*/, int /*layer*/, const AnimatorStateInfo&) {}

protected:
    /// After so many milliseconds of the device's clock the state completes by itself.
    virtual int _exitMillSecond() const { return kNoTimeOut; }

    DateTime _enterDT;
};

}  // namespace Trelix
