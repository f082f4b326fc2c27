#pragma once

#include "framework/assets/loading/v_progress_state.h"

namespace Trelix {

class VMultBatchLoader;
class VScene;

struct LoadingStateArgs final : VProgressStateArgs {
    LoadingStateArgs(std::shared_ptr<VMultBatchLoader> loader, std::shared_ptr<VScene> scene,
                     Callback<bool> onComplete = {}, float start = 0, float end = 1)
        : VProgressStateArgs(std::move(onComplete), start, end), loader(std::move(loader)), scene(std::move(scene)) {}
    LoadingStateArgs(std::shared_ptr<VMultBatchLoader> loader, Callback<bool> onComplete, float start, float end)
        : LoadingStateArgs(std::move(loader), nullptr, std::move(onComplete), start, end) {}

    const std::shared_ptr<VMultBatchLoader> loader;
    const std::shared_ptr<VScene> scene;  ///< Entered when the loader is done; may be null.
};

/// Runs a loader and then enters a scene. It cannot be left before the loader has ended, and completes with false,
/// entering no scene, when the loader failed.
class VLoadingState : public VProgressState {
public:
    using VProgressState::VProgressState;

    float progress() const override;
    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    bool DoLeave(VState* nextState) override;
    void DoUpdate() override;

private:
    void StartLoader();
    void Finish();

    std::shared_ptr<const LoadingStateArgs> _loadingStateArgs;
    bool _startloader = false;
};

}  // namespace Trelix
