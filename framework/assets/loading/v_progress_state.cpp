#include "framework/assets/loading/v_progress_state.h"

#include "platform/core/log.h"
#include "platform/core/math.h"

namespace Trelix {

VProgressStateArgs::VProgressStateArgs(Callback<bool> onComplete, float start, float end)
    : VStateArgs(std::move(onComplete)),
      progressStart(Clamp01(start)),
      progressEnd(std::clamp(end, progressStart, 1.0f)),
      progressTotal(progressEnd - progressStart) {}

bool VProgressState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    auto progressArgs = std::dynamic_pointer_cast<const VProgressStateArgs>(stateArgs);
    if (stateArgs && !progressArgs) return Refuse(stateArgs);
    if (!VGameState::DoEnter(preState, stateArgs)) return false;

    _gameStateArgs = std::move(progressArgs);
    return true;
}

float VProgressState::PointOfWindow(float share) const {
    // The sum may miss the end by a rounding step.
    return share >= 1 ? progressEnd() : progressStart() + progressTotal() * share;
}

bool VProgressState::Refuse(const VStateArgsPtr& stateArgs, std::string_view reason) {
    Log::Error("{}", reason);
    DoComplete(stateArgs, false);
    return false;
}

}  // namespace Trelix
