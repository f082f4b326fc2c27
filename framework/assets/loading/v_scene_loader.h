#pragma once

#include "framework/assets/loading/v_mult_batch_loader.h"

namespace Trelix {

/// Changes the scene: switches to the empty one, pre-loads, loads the scene's bundle, and post-loads. It fails when the
/// scene does not load.
class VSceneLoader : public VMultBatchLoader {
public:
    const std::string& sceneBundlePath() const { return _sceneBundlePath; }

    void DoDestroy() override;

protected:
    explicit VSceneLoader(std::string sceneBundlePath) : _sceneBundlePath(std::move(sceneBundlePath)) {}

    void OnCreate() override;

    /// Asks for what the new scene needs; the loader waits for it. What is only pre-loaded here is dropped again by
    /// the base's `PostLoad`.
    virtual void PreLoad() {}
    /// Drops every bundle that nothing uses. A subclass calls this first and then makes its own requests.
    virtual void PostLoad();

private:
    void LoadScene();

    std::string _sceneBundlePath;
    std::shared_ptr<VBundle> _sceneBundle;  ///< Set while this loader holds a use of it.
};

class VSingleSceneLoader : public VSceneLoader {
public:
    explicit VSingleSceneLoader(std::string sceneBundlePath) : VSceneLoader(std::move(sceneBundlePath)) {}
};

}  // namespace Trelix
