#pragma once

#include <deque>

#include "framework/assets/asset_callbacks.h"
#include "framework/core/v_logic.h"
#include "platform/core/asset.h"
#include "platform/io/bundles/hash128.h"

namespace Platform {
class AssetBundle;
class BundleRequest;
class ObjectTemplate;
}  // namespace Platform

namespace Trelix {

/// One bundle file with its one asset, and all that is kept for it: its download, its dependencies, its use count, its
/// pool of instances and the callbacks that wait for it. Made and driven by the load module, which states the rules of
/// getting and retrieving. It advances by at most one stage an update.
class VBundle : public VLogic {
public:
    /// Download attempts before a bundle is given up.
    static constexpr int RELOAD_COUNT = 3;
    static const char* const MANIFEST_ASSET_NAME;

    /// The caller has taken a hold (`Depend`) on each dependency. The size is what the manifest gives, 0 when none.
    VBundle(VBundleList dependencies, std::string folderName, std::string bundleName, Hash128 hash, bool isManifest,
            std::int64_t size = 0);
    ~VBundle() override;

    /// Whether bundles are read from the content server's root, which is through the download cache.
    static bool areReadFromServer();

    /// Takes one use and returns the asset if it is loaded. Does not start loading it.
    std::shared_ptr<Asset> GetAsset();
    template <class T>
    std::shared_ptr<T> GetAsset() {
        return std::dynamic_pointer_cast<T>(GetAsset());
    }
    /// Takes one use and answers in a later frame.
    void GetAsset(AssetCallback callback);
    /// Loads the asset and adds that many instances to the pool, without taking a use.
    void PreLoadAsset(AssetCallback callback = {}, int instanceCount = 0);
    /// False for `unloadAsset` leaves what was loaded alone when this bundle is destroyed, for the rest of its life.
    void RetrieveAsset(bool unloadAsset = true);

    /// Empty unless the asset is a loaded object template.
    Ref<Node> GetInstance();
    void GetInstance(InstanceCallback callback);
    /// A dirty instance is destroyed and replaced instead of being used again.
    void RetrieveInstance(const Ref<Node>& instance, bool isDirty = false);
    /// Fills the pool up to the wanted size at once.
    void SupplyInstance();

    // A dependant takes or drops its hold.
    void Depend();
    void RemoveDepend(bool unloadAsset);

    /// Closes the bundle file and keeps the asset.
    void UnloadAssetBundleSaveAsset();
    /// Destroys the bundle if nothing uses it.
    void SafeDestroy();
    void ClearCallBack();

    void DoUpdate() override;
    void DoDestroy() override;

    const std::string& folderName() const { return _folderName; }
    const std::string& bundleName() const { return _bundleName; }
    /// The short path.
    const std::string& configPath() const { return _configPath; }
    /// Without taking a use; null until loaded.
    const std::shared_ptr<Asset>& asset() const { return _asset; }
    bool assetLoaded() const { return _asset != nullptr; }
    bool requestAsset() const { return _requestAsset; }
    bool unloadAsset() const { return _unloadAsset; }
    /// No use, no instance out or asked for, and no dependant.
    bool destroyAble() const;

    // All of these reach 1 when loading fails, too.
    float bundleProgress() const;
    float assetProgress() const;
    float instanceProgress() const;
    float progress() const;
    /// Removes the bundles whose progress is 1 and returns the mean progress of the others; 1 when none is left.
    static float DropFinished(VBundleList& bundles);

    // For the debug window.
    bool bundleLoaded() const { return _assetbundle != nullptr; }
    /// Whether it can be had without the network.
    bool hasLocalCache() const;
    /// Below 0 after more retrieves than gets.
    int realUseCount() const { return _realUseCount; }
    int dependCount() const { return _dependCount; }
    int idleInstanceCount() const { return static_cast<int>(_idleInstanceList.size()); }
    int busyInstanceCount() const { return static_cast<int>(_busyInstanceList.size()); }

private:
    struct AssetRequest {
        int frame;
        AssetCallback callback;
        bool holdsUse;
    };
    struct InstanceRequest {
        int frame;
        InstanceCallback callback;
    };

    bool isLoadAble() const;
    bool isScene() const { return _bundleName.ends_with(".scene"); }
    int missingInstanceCount() const { return _requestInstanceCount - idleInstanceCount() - busyInstanceCount(); }
    const ObjectTemplate* objectTemplate() const;

    void StartDownload();
    void PollDownload();
    void LoadMainAsset();
    void FillPool();
    void DeliverAssets();
    void DeliverInstances();
    void TakeUse();
    void ForgetDestroyedInstances();
    void ReleaseDependencies();

    VBundleList _directDependList;
    std::string _folderName;
    std::string _bundleName;
    std::string _configPath;
    std::string _fullUrlPath;
    std::string _mainAssetName;
    Hash128 _hash128;
    std::int64_t _size;

    std::unique_ptr<BundleRequest> _webRequest;
    std::shared_ptr<AssetBundle> _assetbundle;
    bool _needLoadBundle = true;
    bool _inValidBundle = false;  ///< Final: the file or its asset could not be loaded.
    int _faiCount = 0;

    std::shared_ptr<Asset> _asset;
    bool _requestAsset = false;
    bool _unloadAsset = true;
    std::deque<AssetRequest> _getAssetCallbackQueue;

    Ref<Node> _assetNode;
    Ref<Node> _idleInstanceGroup;
    int _requestInstanceCount = 0;  ///< How many instances should exist, idle and busy together.
    std::deque<Ref<Node>> _idleInstanceList;
    std::vector<Ref<Node>> _busyInstanceList;
    std::deque<InstanceRequest> _getInstanceBackQueue;

    int _dependCount = 0;
    int _useCount = 0;
    int _realUseCount = 0;
};

}  // namespace Trelix
