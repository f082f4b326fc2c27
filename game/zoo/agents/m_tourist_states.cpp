/*
 * Covers the stages around roaming: walking to the queue, standing in it and going home. The two
 * walking states poll for arrival and then hand over to the model, while waiting has no end of its
 * own.
 */
#include "game/zoo/agents/m_tourist_states.h"

namespace Menagerie {

bool MTouristEntranceState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!MNavAbleState::DoEnter(preState, stateArgs)) return false;

    model().Play("walk");
    return true;
}

void MTouristEntranceState::DoUpdate() {
    MNavAbleState::DoUpdate();

    MTouristModel& tourist = model();
    if (!tourist.HasArrived(tourist.agent().radius())) return;

    // Marked first, because Waiting makes the machine enter another state from inside this update.
    _phase = EStatePhase::Complete;
    tourist.Waiting(tourist.position());
}

bool MTouristWaitingState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!MNavAbleState::DoEnter(preState, stateArgs)) return false;

    model().Play("idle");
    return true;
}

bool MTouristLeaveState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!MNavAbleState::DoEnter(preState, stateArgs)) return false;

    model().Play("walk");
    return true;
}

void MTouristLeaveState::DoUpdate() {
    MNavAbleState::DoUpdate();

    MTouristModel& tourist = model();
    // Twice the tolerance of the entrance walk: 0.3 with the radius of 0.15 that the model sets.
    if (!tourist.HasArrived(2 * tourist.agent().radius())) return;

    _phase = EStatePhase::Complete;
    // Destroys the visitor, so nothing after it may touch the model.
    tourist.GetOn();
}

}  // namespace Menagerie
