#include "framework/assets/objects/v_game_object.h"

#include "framework/assets/objects/v_game_object_machine.h"

namespace Trelix {

void VGameObject::OnCreate() {
    VLogic::OnCreate();
    _machine = CreateMachine();
    if (!_machine) return;

    _machine->Initialize();
    _machine->onEnterState.Subscribe(*this, [this](const VType& state) { OnEnterState(state); });
    _machine->onLeaveState.Subscribe(*this, [this](const VType& state) { OnLeaverState(state); });
}

std::string VGameObject::name() const {
    return Text::ClassName(typeid(*this));
}

void VGameObject::DoUpdate() {
    VLogic::DoUpdate();
    DriveMachine(&VLogic::DoUpdate);
}

void VGameObject::DoFixedUpdate() {
    VLogic::DoFixedUpdate();
    DriveMachine(&VLogic::DoFixedUpdate);
}

void VGameObject::DoLateUpdate() {
    VLogic::DoLateUpdate();
    DriveMachine(&VLogic::DoLateUpdate);
}

void VGameObject::DoOnGUI() {
    VLogic::DoOnGUI();
    DriveMachine(&VLogic::DoOnGUI);
}

void VGameObject::DriveMachine(void (VLogic::*hook)()) {
    // Held, because a state may destroy this wrapper.
    if (const std::shared_ptr<VLogic> machine = _machine) (*machine.*hook)();
}

void VGameObject::DoDestroy() {
    if (_machine) {
        _machine->onEnterState.Unsubscribe(*this);
        _machine->onLeaveState.Unsubscribe(*this);
        _machine->Destroy();
        _machine = nullptr;
    }
    VLogic::DoDestroy();
}

}  // namespace Trelix
