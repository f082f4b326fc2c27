#pragma once

#include "framework/core/v_game_machine.h"

namespace Trelix {

/// The window of the one progress bar that a state fills.
struct VProgressStateArgs : VStateArgs {
    /// The window is clamped to 0..1, and its end to its start.
    VProgressStateArgs(Callback<bool> onComplete, float start, float end);

    const float progressStart;
    const float progressEnd;
    const float progressTotal;
};

/// A state of the game machine whose progress the loading panels show. Its arguments are `VProgressStateArgs`, or none
/// for the whole bar.
class VProgressState : public VGameState {
public:
    using VGameState::VGameState;

    /// Where the bar should stand, within this state's window.
    virtual float progress() const { return 0; }

    float progressStart() const { return _gameStateArgs ? _gameStateArgs->progressStart : 0; }
    float progressEnd() const { return _gameStateArgs ? _gameStateArgs->progressEnd : 1; }
    float progressTotal() const { return _gameStateArgs ? _gameStateArgs->progressTotal : 1; }

    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;

protected:
    /// The point of the window at which that share of the work is done.
    float PointOfWindow(float share) const;
    /// Logs the reason and reports the entry as failed. Always false.
    static bool Refuse(const VStateArgsPtr& stateArgs, std::string_view reason = "参数错误");

private:
    std::shared_ptr<const VProgressStateArgs> _gameStateArgs;
};

}  // namespace Trelix
