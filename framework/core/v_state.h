#pragma once

#include "framework/core/v_args.h"
#include "framework/core/v_logic.h"
#include "platform/core/callback.h"
#include "platform/scene/ref.h"

namespace Trelix {

class VStateMachine;

enum class EStateLevel {
    Trunk,   ///< One runs at a time.
    Branch,  ///< Any number run side by side.
};

/// A running state sets `Break` or `Complete` to have its machine leave it.
enum class EStatePhase { Empty, Doing, Break, Complete };

/// What one entry into a state carries.
struct VStateArgs {
    explicit VStateArgs(Callback<bool> onComplete = {}, VArgs args = {})
        : onComplete(std::move(onComplete)), args(std::move(args)) {}
    virtual ~VStateArgs() = default;

    Callback<bool> onComplete;  ///< Called once, after the state is left or refused; true when it had completed.
    VArgs args;
};

using VStateArgsPtr = std::shared_ptr<VStateArgs>;

/// A state of a `VStateMachine`, driven by it while it runs. Overrides of the three steps call the base first.
class VState : public VLogic {
public:
    explicit VState(VStateMachine& machine);

    /// Null once either is destroyed.
    VStateMachine* machine() const { return _machine.get(); }
    virtual EStateLevel level() const { return EStateLevel::Trunk; }
    virtual EStatePhase phase() const { return _phase; }

    /// False refuses the entry. `stateArgs` may be null.
    virtual bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs);
    /// True absorbs an entry into this state while it runs; false has it left and entered anew.
    virtual bool DoMerge(const VStateArgsPtr& /*stateArgs*/) { return false; }
    /// False refuses to be left.
    virtual bool DoLeave(VState* nextState);
    void DoDestroy() override;

    /// Has the arguments' `onComplete` called at the callback module's next update.
    static void DoComplete(const VStateArgsPtr& stateArgs, bool isComplete);

protected:
    /// What the current entry was given: `args().Get<Args>()`.
    const VArgs& args() const;

    EStatePhase _phase = EStatePhase::Empty;

private:
    Ref<VStateMachine> _machine;
    VStateArgsPtr _wStateArgs;
};

}  // namespace Trelix
