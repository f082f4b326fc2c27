#include "framework/assets/loading/v_scene_load_module.h"

#include "framework/assets/loading/v_assets_cache_state.h"
#include "framework/assets/loading/v_launch_loader.h"
#include "framework/assets/loading/v_scene_module.h"
#include "framework/assets/v_bundle.h"
#include "framework/core/v.h"
#include "framework/core/v_launch_manager.h"
#include "framework/statistics/v_statistics_module.h"

namespace Trelix {
namespace {

/// A bad update or a damaged cache must never keep the player from the game that is installed.
void RestartOnPackage() {
    VAssetsCacheState::RefuseServerContent();
    if (VLaunchManager* launcher = VLaunchManager::instance()) launcher->ReStart(/*saveArchive=*/false);
}

}  // namespace

VSceneLoadModule::VSceneLoadModule(std::shared_ptr<VLaunchLoader> launchLoader)
    : _launchLoader(launchLoader ? std::move(launchLoader) : Make<VLaunchLoader>()) {}

bool VSceneLoadModule::hasLoadingFailed() const {
    return (_launchLoader && _launchLoader->hasFailed()) || (_currentLoader && _currentLoader->hasFailed());
}

bool VSceneLoadModule::EnterLoading(const std::shared_ptr<VMultBatchLoader>& loader) {
    if (!loader) return false;
    if (loader == _currentLoader && loader->progress() != 1) return true;

    V::SceneMudule().LeaveCurrent();
    if (!loader->Enter()) return false;

    if (loader != _currentLoader) RemoveFromDirveList(_currentLoader, /*destroy=*/true);
    _currentLoader = loader;
    AddToDirveList(loader);
    return true;
}

void VSceneLoadModule::DoLateUpdate() {
    VModule::DoLateUpdate();
    if (hasLoadingFailed() && VBundle::areReadFromServer()) return RestartOnPackage();
    if (!dynamic_cast<VLaunchLoader*>(_currentLoader.get()) || _currentLoader->progress() != 1) return;

    RemoveFromDirveList(std::exchange(_currentLoader, nullptr), /*destroy=*/true);
    // Even a game that supplies no common values has its records sent from here on.
    if (auto* statistics = V::Module<VStatisticsModule>()) {
        statistics->FillEventCommonValue();
        statistics->FillResourceCommonValue();
    }
}

void VSceneLoadModule::DoDestroy() {
    if (const std::shared_ptr<VLaunchLoader> launchLoader = std::exchange(_launchLoader, nullptr)) {
        launchLoader->RetrieveLaunchLoadedAsset();
        launchLoader->Destroy();
    }
    _currentLoader = nullptr;
    VModule::DoDestroy();
}

}  // namespace Trelix
