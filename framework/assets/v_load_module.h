#pragma once

#include <deque>
#include <span>

#include "framework/assets/asset_callbacks.h"
#include "framework/core/v_module.h"
#include "platform/core/asset.h"
#include "platform/core/event.h"

namespace Platform {
class BundleManifest;
}

namespace Trelix {

class VAssetsBatchInfo;

/// The one asset service. Every asset lies alone in a bundle and is named by its short path, such as
/// "resources/assets/vbundles/material/normal_outline.mat".
///
/// - Every `GetAsset` takes one use, also when the asset turns out null, and is balanced by one `RetrieveAsset`. The
///   exception is an answer whose owner is gone by then: that use is handed back for it.
/// - Every instance is handed back with `RetrieveInstance`, as dirty when it is no longer as its template made it.
/// - Callbacks run in this module's update of a later frame, in request order for each bundle.
/// - A bundle is destroyed only by `SafeDestroy` or `GCUnUseBundle`, and only when nothing uses it.
///
/// The bundles, with their assets and pools, belong to the running platform instance and survive a soft restart. Config
/// sheets that it loads are looked up through `V::SheetData` and `V::RowData`.
class VLoadModule : public VModule {
public:
    Event<> onEnterLoading;
    Event<float> onLoadingProgress;
    Event<> onExitLoading;

    void GetAsset(const std::string& configPath, AssetCallback callback);
    /// `GetAsset<Material>(path, *this, [this](std::shared_ptr<Material> material) { … })`; null for another kind.
    template <class T>
    void GetAsset(const std::string& configPath, const Owner& owner, std::function<void(std::shared_ptr<T>)> onLoaded) {
        GetAsset(configPath, {owner, [onLoaded](const std::string&, const std::shared_ptr<Asset>& asset) {
                                  onLoaded(std::dynamic_pointer_cast<T>(asset));
                              }});
    }
    /// The asset if it is loaded. Takes a use, but does not start loading it.
    std::shared_ptr<Asset> GetAsset(const std::string& configPath);
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& configPath) {
        return std::dynamic_pointer_cast<T>(GetAsset(configPath));
    }
    /// Loads an asset and adds that many instances to its pool. Takes no use, so the next `GCUnUseBundle` may drop it.
    void PreLoadAsset(const std::string& configPath, AssetCallback callback = {}, int instanceCount = 0);
    void RetrieveAsset(const std::string& configPath, bool unloadAsset = true);
    /// Ignores null, and an asset that no bundle here loaded.
    void RetrieveAsset(const std::shared_ptr<const Asset>& asset, bool unloadAsset = true);

    /// A root of the scene, at once; empty unless the template is loaded.
    Ref<Node> GetInstance(const std::string& configPath);
    void GetInstance(const std::string& configPath, InstanceCallback callback);
    /// Ignores an object that is destroyed or that no bundle made.
    void RetrieveInstance(const Ref<Node>& instance, bool isDirty = false);

    /// The only operation by path that does not create the bundle.
    bool IsAssetLoaded(const std::string& configPath) const;
    void UnloadAssetBundleSaveAsset(const std::string& configPath);
    void SafeDestroy(const std::string& configPath);
    /// Destroys every bundle that nothing uses.
    void GCUnUseBundle();

    /// Finds the bundle, or creates it with its dependencies and starts reading its file.
    std::shared_ptr<VBundle> GetBundle(const std::string& configPath);
    std::shared_ptr<VBundle> CreateBundle(const std::string& folderName, const std::string& bundleName);

    /// One asset is decoded in a frame, so that a burst of requests cannot make the game stutter. Behind a loading
    /// screen there is nothing to stutter, and more may be.
    int assetsPerFrame() const { return _assetsPerFrame; }
    void SetAssetsPerFrame(int count) { _assetsPerFrame = count; }

    /// While on, the bundles of the next batch are downloaded one by one whenever nothing else loads.
    bool enableSlientCache() const { return _enableSlientCache; }
    void SetEnableSlientCache(bool enable);

    /// The inactive node "Pool", under which idle instances wait.
    static Ref<Node> root();
    /// Every live bundle, in order of creation.
    const VBundleList& bundles() const;
    OrderedMap<std::string, OrderedMap<std::string, std::shared_ptr<VBundle>>> folderName2BundleName2BundleDict() const;
    const VBundleList& loadingBundleList() const;
    const OrderedMap<std::string, std::shared_ptr<BundleManifest>>& folder2manifestDict() const;
    const OrderedMap<std::string, std::shared_ptr<VAssetsBatchInfo>>& folder2batchinfoDict() const;
    /// A folder's bundles of the batches 0 to `batch`: all of its manifest when it has no listing, none without either.
    std::span<const std::string> BundleNamesUpTo(const std::string& folderName, int batch) const;

    // Called by the bundles.
    virtual void OnAssetLoaded(VBundle& bundle);
    virtual void OnPrefabInistance(Node& instance, VBundle& bundle);
    virtual void OnInistancePreDestroy(const Ref<Node>& instance);
    virtual void OnAssetPreUnLoaded(VBundle& bundle);

    void DoUpdate() override;
    void DoDestroy() override;

protected:
    void OnCreate() override;

private:
    std::shared_ptr<VBundle> NewBundle(const std::string& folderName, const std::string& bundleName);
    void FillSlientQueue();
    void StepSlientCache();
    void ReportProgress();
    void DestroyOneReleasedObject();

    float _progress = 1;
    int _assetsPerFrame = 1;
    /// The bundles whose dependencies are being created, outermost first.
    std::vector<std::string> _pathsInCreation;

    bool _enableSlientCache = false;
    std::deque<std::string> _slientRequestQueue;
    std::shared_ptr<VBundle> _slientingBundle;

    /// Dirty instances; one is destroyed in each idle update.
    std::deque<Ref<Node>> _destroyList;
};

}  // namespace Trelix
