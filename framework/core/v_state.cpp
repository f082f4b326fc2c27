/*
 * Holds a state's phase and the arguments of its current entry, and reports the outcome of that
 * entry when it is refused or left.
 */
#include "framework/core/v_state.h"

#include "framework/core/v_call_back_module.h"
#include "framework/core/v_state_machine.h"

namespace Trelix {

VState::VState(VStateMachine& machine) : _machine(machine) {}

bool VState::DoEnter(VState* /*preState*/, const VStateArgsPtr& stateArgs) {
    if (!_machine || _phase == EStatePhase::Doing) {
        DoComplete(stateArgs, false);
        return false;
    }

    _phase = EStatePhase::Doing;
    _wStateArgs = stateArgs;
    return true;
}

bool VState::DoLeave(VState* /*nextState*/) {
    if (_phase == EStatePhase::Empty) return false;

    // Reports before the phase is cleared, since only Complete counts as success; the Empty check
    // above keeps a second leave from reporting again.
    DoComplete(_wStateArgs, _phase == EStatePhase::Complete);
    _phase = EStatePhase::Empty;
    return true;
}

void VState::DoDestroy() {
    _machine = nullptr;
    _wStateArgs = nullptr;
    _phase = EStatePhase::Empty;
    VLogic::DoDestroy();
}

void VState::DoComplete(const VStateArgsPtr& stateArgs, bool isComplete) {
    if (stateArgs) VCallBackModule::Report(stateArgs->onComplete, isComplete);
}

const VArgs& VState::args() const {
    static const VArgs kNone;
    return _wStateArgs ? _wStateArgs->args : kNone;
}

}  // namespace Trelix
