#pragma once

#include "framework/core/v_module.h"

namespace Trelix {

class VLaunchLoader;
class VMultBatchLoader;

/// Runs one loader at a time, and owns the launch loader, whose assets it holds until it is destroyed.
class VSceneLoadModule : public VModule {
public:
    /// A plain `VLaunchLoader` for null.
    explicit VSceneLoadModule(std::shared_ptr<VLaunchLoader> launchLoader = nullptr);

    const std::shared_ptr<VLaunchLoader>& launchLoader() const { return _launchLoader; }
    /// The launch loader is dropped when it is done; any other stays until the next one.
    VMultBatchLoader* currentLoader() const { return _currentLoader.get(); }
    /// Whether the launch loader or the latest loader lacked something indispensable.
    bool hasLoadingFailed() const;

    /// Leaves the current scene and starts the loader in place of the running one. False when it cannot be started.
    bool EnterLoading(const std::shared_ptr<VMultBatchLoader>& loader);

    void DoLateUpdate() override;
    void DoDestroy() override;

private:
    std::shared_ptr<VLaunchLoader> _launchLoader;
    std::shared_ptr<VMultBatchLoader> _currentLoader;
};

}  // namespace Trelix
