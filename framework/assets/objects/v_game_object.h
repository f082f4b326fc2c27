#pragma once

#include <string>

#include "framework/core/v_logic.h"
#include "framework/core/v_type.h"
#include "platform/scene/node.h"

namespace Trelix {

class VGameObjectMachine;

/// The logic that drives one object of the scene, with a state machine of its own if it wants one.
class VGameObject : public VLogic {
public:
    /// Empty once this wrapper is destroyed.
    const Ref<Node>& gameobject() const { return _gameobject; }
    /// Null without one, before `OnCreate`, and once this wrapper is destroyed.
    VGameObjectMachine* machine() const { return _machine.get(); }
    virtual std::string name() const;

    // Each reaches the children, then the machine.
    void DoUpdate() override;
    void DoFixedUpdate() override;
    void DoLateUpdate() override;
    void DoOnGUI() override;
    void DoDestroy() override;

protected:
    VGameObject() = default;

    /// Creates and initialises the machine.
    void OnCreate() override;
    /// `return Make<SomeMachine>(*this);`
    virtual std::shared_ptr<VGameObjectMachine> CreateMachine() { return nullptr; }
    // Called at the machine's next update after the change.
    virtual void OnEnterState(const VType& /*state*/) {}
    virtual void OnLeaverState(const VType& /*state*/) {}

    Ref<Node> _gameobject;

private:
    void DriveMachine(void (VLogic::*hook)());

    std::shared_ptr<VGameObjectMachine> _machine;
};

}  // namespace Trelix
