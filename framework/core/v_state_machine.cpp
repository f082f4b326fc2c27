/*
 * Runs one trunk state beside a list of branch states and moves between them. Enter finds the
 * registered state, offers it a merge if it already runs, and otherwise ends what must give way
 * before Begin enters it. Changes are queued in _changeStateList; DoUpdate raises them first and
 * then leaves the states whose phase says they are finished. Overrides of the states run inside
 * these calls and may enter, leave or destroy in turn, so pointers and lists are copied before
 * use.
 */
#include "framework/core/v_state_machine.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Trelix {

VState* VStateMachine::GetState(const VType& type) const {
    return dynamic_cast<VState*>(GetLogic(type));
}

bool VStateMachine::Enter(const VType& targetType, const VStateArgsPtr& stateArgs) {
    VState* target = GetState(targetType);
    if (!target) {
        Log::Warning("进入一个未注册的状态!");
        VState::DoComplete(stateArgs, false);
        return false;
    }

    // Overrides called from here may drop the last owner of the machine or of the state; these two
    // pointers keep both alive until the return.
    const auto hold = weak_from_this().lock();
    const auto state = target->SharedAs<VState>();
    // A state that absorbs the entry takes charge of stateArgs, as neither DoEnter nor DoComplete
    // is called for them here.
    if (IsRunning(target) && state->DoMerge(stateArgs)) return true;
    return state->level() == EStateLevel::Trunk ? EnterTrunk(state, stateArgs) : EnterBranch(state, stateArgs);
}

bool VStateMachine::EnterTrunk(const std::shared_ptr<VState>& state, const VStateArgsPtr& stateArgs) {
    const std::shared_ptr<VState> previous = _trunkState;
    if (previous) {
        if (!End(previous, state.get())) {
            VState::DoComplete(stateArgs, false);
            return false;
        }
        // The old trunk state has already been left, so it does not come back if Begin is then
        // refused.
        _changeStateList.push_back({VType::Of(*previous), false});
    }
    return Begin(state, previous.get(), stateArgs);
}

bool VStateMachine::EnterBranch(const std::shared_ptr<VState>& state, const VStateArgsPtr& stateArgs) {
    if (IsRunning(state.get()) && !End(state, nullptr)) {
        VState::DoComplete(stateArgs, false);
        return false;
    }
    return Begin(state, nullptr, stateArgs);
}

bool VStateMachine::Begin(const std::shared_ptr<VState>& state, VState* preState, const VStateArgsPtr& stateArgs) {
    if (!state->DoEnter(preState, stateArgs) || isDestroyed()) return false;

    _changeStateList.push_back({VType::Of(*state), true});
    if (state->level() == EStateLevel::Branch) {
        _branchStates.push_back(state);
    } else if (!_trunkState) {
        _trunkState = state;
    } else {
        // The state went on to another from within its own entry, and only one trunk state may run.
        if (_trunkState != state && state->DoLeave(_trunkState.get())) {
            // If trunk state A enters B from its own DoEnter, the nested call records B first, so
            // the list reads B entered, A entered, A left.
            _changeStateList.push_back({VType::Of(*state), false});
        }
        return true;
    }
    AddToDirveList(state);
    return true;
}

// Takes the state by value: Leave passes _trunkState itself, and a reference would turn null at
// the reset below, before the two removals use it.
bool VStateMachine::End(std::shared_ptr<VState> state, VState* nextState) {
    if (!state->DoLeave(nextState)) return false;

    if (_trunkState == state) _trunkState = nullptr;
    std::erase(_branchStates, state);
    RemoveFromDirveList(state);
    return true;
}

bool VStateMachine::Leave(const VType& targetType) {
    const auto hold = weak_from_this().lock();
    const auto leave = [&](const std::shared_ptr<VState>& state) {
        if (!End(state, nullptr)) return false;
        _changeStateList.push_back({targetType, false});
        return true;
    };

    if (_trunkState && targetType.Includes(*_trunkState)) return leave(_trunkState);
    // Walks a copy, because End erases from _branchStates.
    for (const std::shared_ptr<VState>& state : std::vector(_branchStates)) {
        if (targetType.Includes(*state) && leave(state)) return true;
    }
    return false;
}

bool VStateMachine::IsRunning(const VState* state) const {
    if (!state) return false;
    return state == _trunkState.get() || std::ranges::count(_branchStates, state, &std::shared_ptr<VState>::get) > 0;
}

void VStateMachine::DoUpdate() {
    const auto hold = weak_from_this().lock();
    DeliverChanges();

    if (_trunkState && (_trunkState->phase() == EStatePhase::Complete || _trunkState->phase() == EStatePhase::Break)) {
        Leave(VType::Of(*_trunkState));
    }
    for (const std::shared_ptr<VState>& state : std::vector(_branchStates)) {
        if (state->phase() != EStatePhase::Doing) Leave(VType::Of(*state));
    }
    if (isDestroyed()) return;

    if (!_trunkState) WhileThunkStateIsNull();
    VModule::DoUpdate();
}

void VStateMachine::DeliverChanges() {
    while (!_changeStateList.empty()) {
        const Change change = _changeStateList.front();
        // Removed before raising, so a listener that enters or leaves a state only appends, and
        // this same loop delivers that change too.
        _changeStateList.erase(_changeStateList.begin());
        (change.entered ? onEnterState : onLeaveState).Raise(change.type);
    }
}

void VStateMachine::DoDestroy() {
    std::vector<std::shared_ptr<VState>> running = std::exchange(_branchStates, {});
    if (_trunkState) running.insert(running.begin(), _trunkState);
    for (const std::shared_ptr<VState>& state : running) {
        // VState::DoDestroy drops the arguments, so the completion has to be reported before it.
        // The result is ignored: no state can refuse here.
        state->DoLeave(nullptr);
        state->Destroy();
    }

    _trunkState = nullptr;
    _changeStateList.clear();
    onEnterState.Clear();
    onLeaveState.Clear();
    VModule::DoDestroy();
}

}  // namespace Trelix
