#include "framework/assets/loading/v_loading_state.h"

#include "framework/assets/loading/v_scene_load_module.h"
#include "framework/assets/loading/v_scene_loader.h"
#include "framework/assets/loading/v_scene_module.h"
#include "framework/core/v.h"
#include "platform/core/log.h"

namespace Trelix {

float VLoadingState::progress() const {
    return _loadingStateArgs ? PointOfWindow(_loadingStateArgs->loader->progress()) : 0;
}

bool VLoadingState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    auto loadingArgs = std::dynamic_pointer_cast<const LoadingStateArgs>(stateArgs);
    if (!loadingArgs || !loadingArgs->loader) return Refuse(stateArgs, "Loading状态参数异常，无法进入Loading!");
    if (!VProgressState::DoEnter(preState, stateArgs)) return false;

    _loadingStateArgs = std::move(loadingArgs);
    _startloader = false;
    return true;
}

bool VLoadingState::DoLeave(VState* nextState) {
    if (_loadingStateArgs && _loadingStateArgs->loader->progress() != 1) return false;
    return VProgressState::DoLeave(nextState);
}

void VLoadingState::DoUpdate() {
    VProgressState::DoUpdate();
    if (_phase != EStatePhase::Doing) return;

    if (!_startloader) {
        StartLoader();
    } else if (_loadingStateArgs->loader->progress() == 1) {
        Finish();
    }
}

void VLoadingState::StartLoader() {
    _startloader = true;
    if (V::SceneLoaderModule().EnterLoading(_loadingStateArgs->loader)) return;

    const VMultBatchLoader& loader = *_loadingStateArgs->loader;
    Log::Error("进入 {} 失败……", Text::ClassName(typeid(loader)));
    _phase = EStatePhase::Complete;
}

void VLoadingState::Finish() {
    const std::shared_ptr<const LoadingStateArgs> args = _loadingStateArgs;
    if (args->loader->hasFailed()) {
        _phase = EStatePhase::Break;
        return;
    }

    _phase = EStatePhase::Complete;
    if (!args->scene) return;
    if (dynamic_cast<const VSceneLoader*>(args->loader.get())) {
        V::SceneMudule().EnterScene(args->scene);
    } else {
        Log::Error("只有使用WSceneLoader加载的资源才可以进入VScene……");
    }
}

}  // namespace Trelix
