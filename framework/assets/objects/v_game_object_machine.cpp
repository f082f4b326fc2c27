#include "framework/assets/objects/v_game_object_machine.h"

#include "framework/core/v.h"
#include "platform/core/log.h"

namespace Trelix {

void VGameObjectMachine::OnAnimatorNormalizedUpdate(bool isInTransition, int layer,
                                                    const AnimatorStateInfo& stateInfo) {
    const auto report = [&](VState* state) {
        if (auto* objectState = dynamic_cast<VGameObjectState*>(state)) {
            objectState->OnAnimatorNormalizedUpdate(isInTransition, layer, stateInfo);
        }
    };
    report(trunkState());
    for (const auto& branch : std::vector(branchStates())) report(branch.get());
}

bool VGameObjectState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!gameObjectMachine()) {
        DoComplete(stateArgs, false);
        return false;
    }
    if (!VState::DoEnter(preState, stateArgs)) return false;

    _enterDT = Clock::Now();
    return true;
}

void VGameObjectState::DoUpdate() {
    VState::DoUpdate();

    const int limit = _exitMillSecond();
    if (limit != kNoTimeOut && _phase == EStatePhase::Doing && (Clock::Now() - _enterDT).totalMilliseconds() > limit) {
        if (V::logEnable()) Log::Info("state time out {} millsecond", limit);
        _phase = EStatePhase::Complete;
    }
    if (phase() == EStatePhase::Complete && machine()) machine()->Leave(VType::Of(*this));
}

}  // namespace Trelix
