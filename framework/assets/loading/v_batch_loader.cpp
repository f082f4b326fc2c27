/*
 * Takes a step through its stages: StartLoad runs the action once and gathers the bundles added
 * meanwhile, then DoUpdate waits for them, calls InitAsset, and calls LoadComplete once
 * initProgress is 1.
 */
#include "framework/assets/loading/v_batch_loader.h"

#include "framework/assets/v_bundle.h"
#include "framework/core/v_define.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/scene/scene.h"

namespace Trelix {

VBatchLoader::VBatchLoader(float totalProgress, Callback<> loadAction)
    : _totalProgress(totalProgress), _loadAction(std::move(loadAction)) {}

void VBatchLoader::StartLoad() {
    _beginAdd = true;
    Guarded(std::exchange(_loadAction, nullptr));
    _beginAdd = false;
}

void VBatchLoader::AddBundle(const std::shared_ptr<VBundle>& bundle) {
    if (_beginAdd && std::ranges::find(_bundleList, bundle) == _bundleList.end()) _bundleList.push_back(bundle);
}

void VBatchLoader::DoUpdate() {
    VLogic::DoUpdate();
    // An action still held means StartLoad has not run. A step created without an action is not
    // held back here.
    if (_loadAction) return;

    if (_loadProgress != 1) _loadProgress = VBundle::DropFinished(_bundleList);

    if (!_doneInitAsset && loadProgress() == 1) {
        _doneInitAsset = true;
        // Being an else branch, completion comes one update after InitAsset at the earliest.
        InitAsset();
    } else if (_doneInitAsset && !_doneComplete && initProgress() == 1) {
        _doneComplete = true;
        LoadComplete();
    }
}

void VEmptySceneBatchLoader::InitAsset() {
    Scene::Current().LoadEmpty(std::string(Text::FileStem(VDefine::TransitScene)));
}

}  // namespace Trelix
