#include "framework/assets/loading/v_scene_loader.h"

#include "framework/assets/loading/v_batch_loader.h"
#include "framework/assets/v_bundle.h"
#include "framework/assets/v_load_module.h"
#include "framework/core/v.h"

namespace Trelix {
namespace {

constexpr float kEmptySceneWeight = 0.1f;
constexpr float kPreLoadWeight = 0.1f;
constexpr float kSceneWeight = 0.65f;
constexpr float kPostLoadWeight = 0.15f;

}  // namespace

void VSceneLoader::OnCreate() {
    VMultBatchLoader::OnCreate();
    AddBatchLoader(Make<VEmptySceneBatchLoader>(kEmptySceneWeight));
    AddBatchLoader(kPreLoadWeight, [this] { PreLoad(); });
    AddBatchLoader(kSceneWeight, [this] { LoadScene(); });
    AddBatchLoader(kPostLoadWeight, [this] { PostLoad(); });
}

void VSceneLoader::LoadScene() {
    _sceneBundle = V::LoadModule().GetBundle(_sceneBundlePath);
    // The use is this loader's from now on, whether or not it lives to hear the answer.
    _sceneBundle->GetAsset();
    _sceneBundle->PreLoadAsset({*this, [this](const std::string& path, const std::shared_ptr<Asset>& scene) {
                                    if (!scene) Fail(path);
                                }});
}

void VSceneLoader::PostLoad() {
    if (_sceneBundle) std::exchange(_sceneBundle, nullptr)->RetrieveAsset(/*unloadAsset=*/false);
    V::LoadModule().GCUnUseBundle();
}

void VSceneLoader::DoDestroy() {
    // A scene is put up when its bundle loads, so a bundle left over from a loader that was cut short would keep the
    // next loader from showing it.
    if (const std::shared_ptr<VBundle> bundle = std::exchange(_sceneBundle, nullptr)) {
        bundle->RetrieveAsset(/*unloadAsset=*/false);
        bundle->SafeDestroy();
    }
    VMultBatchLoader::DoDestroy();
}

}  // namespace Trelix
