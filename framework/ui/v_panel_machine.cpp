/*
 * Moves a panel through its four states, with input and animation following each one. Entering a
 * state first blocks input and plays its animation; the opened state then restores interaction and
 * the closed one lets touches through. Opening and closing check at every update whether their
 * animation is over and then pass on to the next state.
 */
#include "framework/ui/v_panel_machine.h"

#include "framework/ui/v_panel.h"
#include "platform/anim/animator.h"
#include "platform/ui/canvas_group.h"

namespace Trelix {

VPanelMachine::VPanelMachine(VPanel& panel) : _panel(panel) {}

void VPanelMachine::Initialize() {
    RegistState(Make<VPanelClosedState>(*this));
    RegistState(Make<VPanelClosingState>(*this));
    RegistState(Make<VPanelOpenedState>(*this));
    RegistState(Make<VPanelOpeningState>(*this));
}

void VPanelMachine::WhileThunkStateIsNull() {
    Enter<VPanelClosedState>();
}

bool VPanelState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!VState::DoEnter(preState, stateArgs)) return false;

    // The strictest setting comes first, and the states that allow more loosen it after this call.
    if (const Ref<CanvasGroup>& group = panel().canvasGroup()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(true);
    }
    const Ref<Animator>& animator = panel().animator();
    if (animator && animator->HasState(triggerParams())) animator->Play(triggerParams());
    return true;
}

bool VPanelState::isAnimationOver() const {
    const Ref<Animator>& animator = panel().animator();
    // A normalized time of 1 is one full run, so 0.6 waits and 1 ends it; without the animation
    // the state ends at its first check.
    return !animator || !animator->IsInState(triggerParams()) || animator->currentState().normalizedTime >= 1;
}

bool VPanelClosedState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!VPanelState::DoEnter(preState, stateArgs)) return false;

    if (panel().canvasGroup()) panel().canvasGroup()->SetBlocksRaycasts(false);
    if (panel().gameobject()) panel().gameobject()->SetAsFirstSibling();
    return true;
}

void VPanelOpeningState::DoUpdate() {
    VPanelState::DoUpdate();
    if (isAnimationOver()) machine()->Enter<VPanelOpenedState>();
}

bool VPanelOpenedState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    if (!VPanelState::DoEnter(preState, stateArgs)) return false;

    if (panel().canvasGroup()) panel().canvasGroup()->SetInteractable(true);
    return true;
}

void VPanelClosingState::DoUpdate() {
    VPanelState::DoUpdate();
    if (isAnimationOver()) machine()->Enter<VPanelClosedState>();
}

}  // namespace Trelix
