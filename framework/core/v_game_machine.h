#pragma once

#include "framework/core/v_state_machine.h"

namespace Trelix {

class VMultBatchLoader;
class VScene;

/// The entry's state machine, which runs asset caching and loading.
class VGameMachine : public VStateMachine {
public:
    void Initialize() override;

    // Each enters a state that fills the given window of the progress bar.
    void CacheAssets(std::string rootPath, int batchIndex, Callback<bool> onComplete, float progressStart,
                     float progressEnd);
    /// `scene` may be null.
    void RunLoader(std::shared_ptr<VMultBatchLoader> loader, std::shared_ptr<VScene> scene, Callback<bool> onComplete,
                   float progressStart, float progressEnd);
};

/// The base of the game machine's states.
class VGameState : public VState {
public:
    using VState::VState;

    /// Null when the machine is of another class.
    VGameMachine* gameMachine() const { return dynamic_cast<VGameMachine*>(machine()); }
};

}  // namespace Trelix
