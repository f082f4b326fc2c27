#pragma once

#include "framework/core/v_state_machine.h"

namespace Trelix {

/// The entry's state machine, which runs asset caching and loading.
class VGameMachine : public VStateMachine {
public:
    void Initialize() override;
};

/// The base of the game machine's states.
class VGameState : public VState {
public:
    using VState::VState;

    /// Null when the machine is of another class.
    VGameMachine* gameMachine() const { return dynamic_cast<VGameMachine*>(machine()); }
};

}  // namespace Trelix
