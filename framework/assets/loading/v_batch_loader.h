#pragma once

#include "framework/assets/asset_callbacks.h"
#include "framework/core/v_logic.h"

namespace Trelix {

/// One weighted step of a `VMultBatchLoader`. It waits for every bundle that is asked for while its action runs.
class VBatchLoader : public VLogic {
public:
    explicit VBatchLoader(float totalProgress = 1, Callback<> loadAction = {});

    /// From 0 to the step's weight.
    virtual float progress() const { return loadProgress() * initProgress() * _totalProgress; }
    float totalProgress() const { return _totalProgress; }
    bool complete() const { return _doneComplete; }

    virtual void StartLoad();
    /// Kept only while the action runs.
    virtual void AddBundle(const std::shared_ptr<VBundle>& bundle);
    void DoUpdate() override;

protected:
    virtual float loadProgress() const { return _loadProgress; }
    /// Runs once the bundles are in; the step is complete when `initProgress` is 1 after that.
    virtual void InitAsset() {}
    virtual float initProgress() const { return 1; }
    virtual void LoadComplete() {}

private:
    float _totalProgress;
    Callback<> _loadAction;
    bool _beginAdd = false;
    VBundleList _bundleList;
    float _loadProgress = 0;
    bool _doneInitAsset = false;
    bool _doneComplete = false;
};

/// The step that clears the way for a scene by switching to the empty one.
class VEmptySceneBatchLoader : public VBatchLoader {
public:
    explicit VEmptySceneBatchLoader(float totalProgress) : VBatchLoader(totalProgress) {}

protected:
    void InitAsset() override;
};

}  // namespace Trelix
