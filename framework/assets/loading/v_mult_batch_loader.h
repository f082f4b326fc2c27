#pragma once

#include <functional>

#include "framework/assets/asset_callbacks.h"
#include "framework/core/v_logic.h"

namespace Trelix {

class VBatchLoader;

enum class EWMultBatchLoaderState { Waiting, Loading, Complete };

/// A loader made of steps that run one after another. Their weights must add up to exactly 1 in `float`.
class VMultBatchLoader : public VLogic {
public:
    /// Only before the loader is entered.
    void AddBatchLoader(const std::shared_ptr<VBatchLoader>& batchLoader);
    /// A step whose action runs in this loader's name.
    void AddBatchLoader(float weight, std::function<void()> loadAction);

    /// False unless it was waiting.
    virtual bool Enter();
    /// Offers the bundle to the running step.
    void AddBundle(const std::shared_ptr<VBundle>& bundle);

    /// Holds 0.99 for a frame before it reads 1, which it also does in the end when the loader has failed.
    float progress() const { return _progress; }
    bool hasFailed() const { return _hasFailed; }

    void DoUpdate() override;
    void DoDestroy() override;

protected:
    virtual void LoadComplete() {}
    /// Logs that something indispensable did not load. No further step starts.
    void Fail(const std::string& configPath);

private:
    void RunSteps();
    void DropSteps();

    std::vector<std::shared_ptr<VBatchLoader>> _allBatchLoader;
    std::shared_ptr<VBatchLoader> _currentBatch;
    EWMultBatchLoaderState _currentState = EWMultBatchLoaderState::Waiting;
    float _progress = 0;
    bool _hasFailed = false;
};

}  // namespace Trelix
