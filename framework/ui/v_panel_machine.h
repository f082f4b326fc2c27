#pragma once

#include <string_view>

#include "framework/core/v_define.h"
#include "framework/core/v_state_machine.h"

namespace Trelix {

class VPanel;

/// Takes a panel through its four states, in step with the animator on its object.
class VPanelMachine : public VStateMachine {
public:
    explicit VPanelMachine(VPanel& panel);

    VPanel& panel() const { return *_panel; }
    void Initialize() override;

protected:
    void WhileThunkStateIsNull() override;

private:
    Ref<VPanel> _panel;
};

/// On entry it has the panel hold back all input and plays the animator state of its name.
class VPanelState : public VState {
public:
    explicit VPanelState(VPanelMachine& machine) : VState(machine), _vPanelMachine(machine) {}

    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    bool DoMerge(const VStateArgsPtr&) override { return true; }
    /// The name of the animator state.
    virtual std::string_view triggerParams() const = 0;

protected:
    VPanel& panel() const { return _vPanelMachine->panel(); }
    /// Also true when there is no such animation to wait for, or something else has taken the animator over.
    bool isAnimationOver() const;

private:
    Ref<VPanelMachine> _vPanelMachine;
};

class VPanelClosedState final : public VPanelState {
public:
    using VPanelState::VPanelState;
    std::string_view triggerParams() const override { return VDefine::Closed; }
    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
};

class VPanelOpeningState final : public VPanelState {
public:
    using VPanelState::VPanelState;
    std::string_view triggerParams() const override { return VDefine::Opening; }
    void DoUpdate() override;
};

class VPanelOpenedState final : public VPanelState {
public:
    using VPanelState::VPanelState;
    std::string_view triggerParams() const override { return VDefine::Opened; }
    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
};

class VPanelClosingState final : public VPanelState {
public:
    using VPanelState::VPanelState;
    std::string_view triggerParams() const override { return VDefine::Closing; }
    void DoUpdate() override;
};

}  // namespace Trelix
