/*
 * Turns requests for asset caching and loading into entries to two states, packing the caller's
 * values and completion callback into an argument object. `Initialize` must run first, because it
 * registers the states that `CacheAssets` and `RunLoader` enter.
 */
#include "framework/core/v_game_machine.h"

#include "framework/assets/loading/v_assets_cache_state.h"
#include "framework/assets/loading/v_loading_state.h"

namespace Trelix {

void VGameMachine::Initialize() {
    RegistState(Make<VAssetsCacheState>(*this));
    RegistState(Make<VLoadingState>(*this));
}

void VGameMachine::CacheAssets(std::string rootPath, int batchIndex, Callback<bool> onComplete, float progressStart,
                               float progressEnd) {
    Enter<VAssetsCacheState>(std::make_shared<VAssetsCacheStateArgs>(
        std::move(rootPath), batchIndex, std::move(onComplete), progressStart, progressEnd));
}

void VGameMachine::RunLoader(std::shared_ptr<VMultBatchLoader> loader, std::shared_ptr<VScene> scene,
                             Callback<bool> onComplete, float progressStart, float progressEnd) {
    // The loader, the scene and the callback are moved on, so the state's arguments take over this
    // call's shares in them.
    Enter<VLoadingState>(std::make_shared<LoadingStateArgs>(std::move(loader), std::move(scene), std::move(onComplete),
                                                            progressStart, progressEnd));
}

}  // namespace Trelix
