#pragma once

#include "framework/core/v_module.h"
#include "framework/core/v_state.h"
#include "platform/core/event.h"

namespace Trelix {

/// A module whose registered objects are states. Notifications and completions never run inside `Enter` or `Leave`.
class VStateMachine : public VModule {
public:
    // Raised at the machine's next update.
    Event<VType> onEnterState;
    Event<VType> onLeaveState;

    /// `RegistState(Make<SomeState>(*this))`. A subclass takes the place of its registered base.
    template <class T>
    bool RegistState(const std::shared_ptr<T>& targetState) {
        return AddLogic(targetState, true);
    }

    VState* GetState(const VType& type) const;
    template <class T>
    T* GetState() const {
        return GetLogic<T>();
    }

    /// True when the state was entered or merged.
    virtual bool Enter(const VType& targetType, const VStateArgsPtr& stateArgs);
    template <class T>
    bool Enter(const VStateArgsPtr& stateArgs = nullptr) {
        return Enter(VType::Of<T>(), stateArgs);
    }
    /// For a state that names the type of its arguments `Args`.
    template <class T>
    bool Enter(typename T::Args args, Callback<bool> onComplete = {}) {
        return Enter(VType::Of<T>(), std::make_shared<VStateArgs>(std::move(onComplete), VArgs::Of(std::move(args))));
    }

    /// Leaves the running state of that class or of a subclass.
    virtual bool Leave(const VType& targetType);
    template <class T>
    bool Leave() {
        return Leave(VType::Of<T>());
    }

    template <class T>
    bool isInState() const {
        return IsRunning(GetState<T>());
    }
    VState* trunkState() const { return _trunkState.get(); }
    const std::vector<std::shared_ptr<VState>>& branchStates() const { return _branchStates; }

    void DoUpdate() override;
    void DoDestroy() override;

protected:
    /// Called at each update in which no trunk state runs.
    virtual void WhileThunkStateIsNull() {}

private:
    struct Change {
        VType type;
        bool entered;
    };

    bool EnterTrunk(const std::shared_ptr<VState>& state, const VStateArgsPtr& stateArgs);
    bool EnterBranch(const std::shared_ptr<VState>& state, const VStateArgsPtr& stateArgs);
    bool Begin(const std::shared_ptr<VState>& state, VState* preState, const VStateArgsPtr& stateArgs);
    bool End(std::shared_ptr<VState> state, VState* nextState);
    bool IsRunning(const VState* state) const;
    void DeliverChanges();

    std::vector<Change> _changeStateList;
    std::shared_ptr<VState> _trunkState;
    std::vector<std::shared_ptr<VState>> _branchStates;
};

}  // namespace Trelix
