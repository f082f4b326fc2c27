#include "framework/assets/loading/v_mult_batch_loader.h"

#include <algorithm>

#include "framework/assets/loading/v_batch_loader.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Trelix {
namespace {

constexpr float kAlmostDone = 0.99f;

}  // namespace

void VMultBatchLoader::AddBatchLoader(const std::shared_ptr<VBatchLoader>& batchLoader) {
    if (!batchLoader || std::ranges::count(_allBatchLoader, batchLoader) > 0) return;
    const VBatchLoader& step = *batchLoader;
    if (_currentState != EWMultBatchLoaderState::Waiting) {
        const char* state = _currentState == EWMultBatchLoaderState::Loading ? "Loading" : "Complete";
        Log::Error("{} 状态下不能再追加加载请求,{}", state, Text::ClassName(typeid(step)));
        return;
    }

    // In float and in order, as in `RunSteps`: in double the same weights miss 1.
    float weights = 0;
    for (const auto& added : _allBatchLoader) weights += added->totalProgress();
    if (weights + step.totalProgress() > 1) {
        Log::Error("总进度大于1,当前不可追加下载任务!");
        return;
    }
    _allBatchLoader.push_back(batchLoader);
}

void VMultBatchLoader::AddBatchLoader(float weight, std::function<void()> loadAction) {
    AddBatchLoader(Make<VBatchLoader>(weight, Callback<>(*this, std::move(loadAction))));
}

bool VMultBatchLoader::Enter() {
    if (_currentState != EWMultBatchLoaderState::Waiting) return false;

    _currentState = EWMultBatchLoaderState::Loading;
    return true;
}

void VMultBatchLoader::AddBundle(const std::shared_ptr<VBundle>& bundle) {
    if (_currentBatch) _currentBatch->AddBundle(bundle);
}

void VMultBatchLoader::DoUpdate() {
    VLogic::DoUpdate();

    if (_currentState == EWMultBatchLoaderState::Loading) {
        RunSteps();
    } else if (_currentState == EWMultBatchLoaderState::Complete) {
        DropSteps();
        _progress = 1;
        LoadComplete();
        _currentState = EWMultBatchLoaderState::Waiting;
    }
}

void VMultBatchLoader::RunSteps() {
    if (const std::shared_ptr<VBatchLoader> step = _currentBatch) {
        if (step->complete()) {
            _currentBatch = nullptr;
        } else {
            step->DoUpdate();
        }
    }

    float progress = 0;
    for (const auto& step : std::vector(_allBatchLoader)) {
        if (!_currentBatch && !step->complete() && !_hasFailed) {
            _currentBatch = step;
            step->StartLoad();
        }
        progress += step->progress();
    }

    const bool hasEnded = progress >= 1 || (_hasFailed && !_currentBatch);
    _progress = hasEnded ? kAlmostDone : progress;
    if (hasEnded) _currentState = EWMultBatchLoaderState::Complete;
}

void VMultBatchLoader::Fail(const std::string& configPath) {
    Log::Error("必需的资源加载失败,path={}", configPath);
    _hasFailed = true;
}

void VMultBatchLoader::DropSteps() {
    _currentBatch = nullptr;
    for (const auto& step : std::exchange(_allBatchLoader, {})) step->Destroy();
}

void VMultBatchLoader::DoDestroy() {
    DropSteps();
    VLogic::DoDestroy();
}

}  // namespace Trelix
