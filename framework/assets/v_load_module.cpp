/*
 * Finds or creates the bundle behind each short path and drives the bundles frame by frame. A
 * request for an asset or instance goes through `GetBundle` to `CreateBundle`, which reuses a
 * registered bundle or has `NewBundle` make it along with its dependencies; the bundle then
 * handles the request itself. Bundles call back through the hooks when an asset is loaded or
 * leaves, which is how manifests and batch listings become known here. The registry lies outside
 * the module, so a later module picks up the same bundles. `DoUpdate` turns the loading list into
 * progress events and leaves destroying and caching to quiet frames.
 */
#include "framework/assets/v_load_module.h"

#include "framework/assets/loading/v_loading_state.h"
#include "framework/assets/loading/v_mult_batch_loader.h"
#include "framework/assets/loading/v_scene_load_module.h"
#include "framework/assets/v_assets_batch_info.h"
#include "framework/assets/v_bundle.h"
#include "framework/core/e_player_prefs.h"
#include "framework/core/v.h"
#include "framework/core/v_tools.h"
#include "framework/save/v_archive_module.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/io/bundles/bundle_cache.h"
#include "platform/io/bundles/bundle_manifest.h"
#include "platform/io/preferences.h"
#include "platform/scene/node.h"

namespace Trelix {
namespace {

constexpr int kSlientIntervalFrame = 20;

/// What outlives the module.
struct Registry {
    Ref<Node> root;
    VBundleList bundles;
    std::unordered_map<std::string, std::shared_ptr<VBundle>> bundlesByPath;
    /// Those whose progress has not been seen at 1 since they were last asked for.
    VBundleList loadingBundleList;
    OrderedMap<std::string, std::shared_ptr<BundleManifest>> folder2manifestDict;
    OrderedMap<std::string, std::shared_ptr<VAssetsBatchInfo>> folder2batchinfoDict;
    bool holdsServerContent = false;

    std::shared_ptr<VBundle> Find(const std::string& configPath) const {
        const auto found = bundlesByPath.find(configPath);
        return found == bundlesByPath.end() ? nullptr : found->second;
    }
};

Registry& registry() {
    return Runtime::Get<Registry>();
}

/// Marks a pooled instance with the bundle that made it. The mark lives and dies with the instance, whichever module
/// is running, and a deep copy does not carry it.
class PooledInstance : public Component {
public:
    explicit PooledInstance(VBundle& bundle) : bundle(bundle) {}

    const Ref<VBundle> bundle;
};

/// A manifest is versioned by the count of manifest downloads at the last complete caching.
Hash128 ValidManifestVersion() {
    const int latest = Prefs().GetInt(EPlayerPrefs::Pre_manifest_version_code);
    // Falls back on the latest count while no valid one is stored: latest 7 and valid 5 give 5,
    // latest 7 alone gives 7.
    return Hash128::FromCounter(Prefs().GetInt(EPlayerPrefs::Valid_full_manifest_version_code, latest));
}

/// Bundles outlive a soft restart, unless they came from a server that is no longer read: they would stand in for the
/// package's own.
void DropAbandonedServerContent() {
    if (!registry().holdsServerContent || VBundle::areReadFromServer()) return;

    // Walks a copy, because each `Destroy` takes the bundle out of the registry through
    // `OnAssetPreUnLoaded`.
    for (const auto& bundle : VBundleList(registry().bundles)) bundle->Destroy();
    registry().holdsServerContent = false;
}

bool IsInLoadingState() {
    const VGameMachine* machine = V::GameMachine();
    return machine && dynamic_cast<const VLoadingState*>(machine->trunkState());
}

}  // namespace

void VLoadModule::OnCreate() {
    VModule::OnCreate();
    // After a soft restart, some of them are half loaded.
    for (const auto& bundle : bundles()) AddToDirveList(bundle);
}

void VLoadModule::DoDestroy() {
    if (!isDestroyed()) {
        for (const auto& bundle : bundles()) bundle->ClearCallBack();
        // The bundles only leave the drive list here; the registry goes on holding them for the
        // next module. The destroy list is drained right after, as no further update will do it.
        RemoveFromDirveList(VLogicList(), /*except=*/true, /*destroy=*/false);
        while (!_destroyList.empty()) DestroyOneReleasedObject();
        DropAbandonedServerContent();
    }
    VModule::DoDestroy();
}

// Requests.

void VLoadModule::GetAsset(const std::string& configPath, AssetCallback callback) {
    GetBundle(configPath)->GetAsset(std::move(callback));
}

std::shared_ptr<Asset> VLoadModule::GetAsset(const std::string& configPath) {
    return GetBundle(configPath)->GetAsset();
}

void VLoadModule::PreLoadAsset(const std::string& configPath, AssetCallback callback, int instanceCount) {
    GetBundle(configPath)->PreLoadAsset(std::move(callback), instanceCount);
}

void VLoadModule::RetrieveAsset(const std::string& configPath, bool unloadAsset) {
    GetBundle(configPath)->RetrieveAsset(unloadAsset);
}

void VLoadModule::RetrieveAsset(const std::shared_ptr<const Asset>& asset, bool unloadAsset) {
    const std::shared_ptr<VBundle> bundle = asset ? registry().Find(asset->path()) : nullptr;
    // The path alone is not enough: the bundle now registered under it may have been made anew and
    // hold another asset, whose use count must not drop.
    if (bundle && bundle->asset() == asset) bundle->RetrieveAsset(unloadAsset);
}

Ref<Node> VLoadModule::GetInstance(const std::string& configPath) {
    return GetBundle(configPath)->GetInstance();
}

void VLoadModule::GetInstance(const std::string& configPath, InstanceCallback callback) {
    GetBundle(configPath)->GetInstance(std::move(callback));
}

void VLoadModule::RetrieveInstance(const Ref<Node>& instance, bool isDirty) {
    const PooledInstance* pooled = instance ? instance->TryGet<PooledInstance>() : nullptr;
    if (pooled && pooled->bundle) pooled->bundle->RetrieveInstance(instance, isDirty);
}

bool VLoadModule::IsAssetLoaded(const std::string& configPath) const {
    // Uses `Find` because `GetBundle` would create the bundle, and so start a download, just for
    // asking.
    const std::shared_ptr<VBundle> bundle = registry().Find(configPath);
    return bundle && bundle->assetLoaded();
}

void VLoadModule::UnloadAssetBundleSaveAsset(const std::string& configPath) {
    GetBundle(configPath)->UnloadAssetBundleSaveAsset();
}

void VLoadModule::SafeDestroy(const std::string& configPath) {
    GetBundle(configPath)->SafeDestroy();
}

void VLoadModule::GCUnUseBundle() {
    // The copy also keeps its bundles alive during the walk: destroying one can destroy
    // dependencies further along, which `destroyAble` then turns down.
    for (const auto& bundle : VBundleList(bundles())) bundle->SafeDestroy();
}

// Finding and creating bundles.

std::shared_ptr<VBundle> VLoadModule::GetBundle(const std::string& configPath) {
    return CreateBundle(VTools::GetManifestFolderName(configPath), VTools::GetBundleNameByShortPath(configPath));
}

std::shared_ptr<VBundle> VLoadModule::CreateBundle(const std::string& folderName, const std::string& bundleName) {
    std::shared_ptr<VBundle> bundle = registry().Find(folderName + "/" + bundleName);
    if (!bundle) bundle = NewBundle(folderName, bundleName);

    VBundleList& loading = registry().loadingBundleList;
    // A bundle that is already loaded is listed as well, until `DropFinished` sees its progress at
    // 1. Such a request therefore still raises the enter and exit events if nothing else is
    // loading.
    if (std::ranges::find(loading, bundle) == loading.end()) loading.push_back(bundle);

    const VSceneLoadModule* sceneLoadModule = V::Module<VSceneLoadModule>();
    if (sceneLoadModule && sceneLoadModule->currentLoader()) sceneLoadModule->currentLoader()->AddBundle(bundle);
    return bundle;
}

std::shared_ptr<VBundle> VLoadModule::NewBundle(const std::string& folderName, const std::string& bundleName) {
    const std::shared_ptr<BundleManifest> manifest = folder2manifestDict().ValueOr(folderName);

    VBundleList dependencies;
    if (manifest) {
        // A bundle is registered only after its dependencies are made, so `Find` cannot stop a
        // cycle. With A needing B and B needing A, the path of A is on this list while B is made,
        // and B is built without that dependency instead of recursing for ever.
        _pathsInCreation.push_back(folderName + "/" + bundleName);
        for (const std::string& path : manifest->GetDirectDependencies(bundleName)) {
            if (std::ranges::count(_pathsInCreation, path) > 0) {
                Log::Error("资源包循环依赖,path={}", path);
                continue;
            }
            dependencies.push_back(GetBundle(path));
            dependencies.back()->Depend();
        }
        _pathsInCreation.pop_back();
    }

    // Until a folder has its manifest, that is the only thing which can be loaded from it.
    const Hash128 version = manifest ? manifest->GetHash(bundleName) : ValidManifestVersion();
    const std::int64_t size = manifest ? manifest->GetSize(bundleName) : 0;
    const auto bundle = Make<VBundle>(std::move(dependencies), folderName, bundleName, version, !manifest, size);
    // Stays true, even if the update mode changes, until `DropAbandonedServerContent` has
    // destroyed the bundles.
    registry().holdsServerContent |= VBundle::areReadFromServer();
    registry().bundles.push_back(bundle);
    registry().bundlesByPath[bundle->configPath()] = bundle;
    // After the module's end the bundle is only registered; the next `OnCreate` puts it on its
    // drive list.
    if (!isDestroyed()) AddToDirveList(bundle);
    return bundle;
}

// The registries.

Ref<Node> VLoadModule::root() {
    Ref<Node>& root = registry().root;
    // The root is inactive, so instances pooled below it stay asleep, and it must outlast scene
    // changes because the registered bundles do.
    if (!root) {
        root = Node::Create("Pool");
        root->SetActive(false);
        root->KeepAcrossScenes();
    }
    return root;
}

const VBundleList& VLoadModule::bundles() const {
    return registry().bundles;
}

OrderedMap<std::string, OrderedMap<std::string, std::shared_ptr<VBundle>>>
VLoadModule::folderName2BundleName2BundleDict() const {
    OrderedMap<std::string, OrderedMap<std::string, std::shared_ptr<VBundle>>> folders;
    for (const auto& bundle : bundles()) folders[bundle->folderName()].Add(bundle->bundleName(), bundle);
    return folders;
}

const VBundleList& VLoadModule::loadingBundleList() const {
    return registry().loadingBundleList;
}

const OrderedMap<std::string, std::shared_ptr<BundleManifest>>& VLoadModule::folder2manifestDict() const {
    return registry().folder2manifestDict;
}

const OrderedMap<std::string, std::shared_ptr<VAssetsBatchInfo>>& VLoadModule::folder2batchinfoDict() const {
    return registry().folder2batchinfoDict;
}

std::span<const std::string> VLoadModule::BundleNamesUpTo(const std::string& folderName, int batch) const {
    // A listing goes before the manifest. Without one the batch has no effect and the manifest
    // gives all its names. The listing's span points into the registered asset, so it must not be
    // kept beyond that asset's life.
    if (const auto listing = folder2batchinfoDict().ValueOr(folderName)) return listing->NamesUpTo(batch);
    if (const auto manifest = folder2manifestDict().ValueOr(folderName)) return manifest->bundleNames();
    return {};
}

// The bundles' hooks.

void VLoadModule::OnAssetLoaded(VBundle& bundle) {
    bool isFirst = true;
    if (auto manifest = std::dynamic_pointer_cast<BundleManifest>(bundle.asset())) {
        isFirst = registry().folder2manifestDict.Add(bundle.folderName(), std::move(manifest));
    } else if (auto listing = std::dynamic_pointer_cast<VAssetsBatchInfo>(bundle.asset())) {
        isFirst = registry().folder2batchinfoDict.Add(bundle.folderName(), std::move(listing));
    } else if (auto sheet = std::dynamic_pointer_cast<VSheetData>(bundle.asset())) {
        Tables::Register(std::move(sheet));
    } else {
        return;
    }

    if (!isFirst) Log::Error("重复的资源清单,path={}", bundle.configPath());
    // Closing takes effect because the bundle set its asset before calling this hook. Assets of
    // other types returned above and keep their file open.
    bundle.UnloadAssetBundleSaveAsset();
}

void VLoadModule::OnPrefabInistance(Node& instance, VBundle& bundle) {
    instance.Add<PooledInstance>(bundle);
}

void VLoadModule::OnInistancePreDestroy(const Ref<Node>& instance) {
    _destroyList.push_back(instance);
    // Once the module is destroyed no update will drain the list, so the instance goes at once.
    // Otherwise it waits for a quiet frame.
    if (isDestroyed()) DestroyOneReleasedObject();
}

void VLoadModule::OnAssetPreUnLoaded(VBundle& bundle) {
    Registry& all = registry();
    const std::shared_ptr<VBundle> held = bundle.SharedAs<VBundle>();
    all.bundlesByPath.erase(bundle.configPath());
    std::erase(all.bundles, held);
    std::erase(all.loadingBundleList, held);

    const std::shared_ptr<Asset>& asset = bundle.asset();
    if (!asset) return;
    const std::string& folder = bundle.folderName();
    // Compared by identity, so that a rejected second manifest does not remove the first one's
    // entry when it goes.
    if (all.folder2manifestDict.ValueOr(folder) == asset) all.folder2manifestDict.Remove(folder);
    if (all.folder2batchinfoDict.ValueOr(folder) == asset) all.folder2batchinfoDict.Remove(folder);
    if (const auto* sheet = dynamic_cast<const VSheetData*>(asset.get())) Tables::Unregister(*sheet);
}

// The frame.

void VLoadModule::DoUpdate() {
    if (Time::frameCount() % kSlientIntervalFrame == 0) StepSlientCache();

    // A `_progress` of 1 means that nothing was loading before, so a new spell starts here.
    // Setting it to 0 keeps the event from being raised again during the same spell.
    if (!loadingBundleList().empty() && Approximately(_progress, 1)) {
        _progress = 0;
        onEnterLoading.Raise();
    }

    VModule::DoUpdate();

    // The second test ends a spell of loading whose last bundle was destroyed.
    if (!loadingBundleList().empty() || _progress < 1) {
        ReportProgress();
    } else if (!_slientingBundle) {
        // One object a frame, and only while nothing is loading or being cached, spreads the cost
        // of destroying dirty instances.
        DestroyOneReleasedObject();
    }
}

void VLoadModule::ReportProgress() {
    _progress = VBundle::DropFinished(registry().loadingBundleList);
    onLoadingProgress.Raise(_progress);
    if (_progress == 1) onExitLoading.Raise();
}

void VLoadModule::DestroyOneReleasedObject() {
    if (_destroyList.empty()) return;

    const Ref<Node> object = _destroyList.front();
    // Removed before it is destroyed, since its destruction may append further instances to the
    // list.
    _destroyList.pop_front();
    if (object) object->DestroyNow();
}

// Caching in the background.

void VLoadModule::SetEnableSlientCache(bool enable) {
    // What is read from the package needs no caching.
    if (enable && _slientRequestQueue.empty() && VBundle::areReadFromServer()) FillSlientQueue();
    _enableSlientCache = enable;
}

void VLoadModule::FillSlientQueue() {
    // Aims one batch past the valid one: index 1 asks for batches 0 to 2. Saturating keeps the
    // highest index from overflowing; it then counts as not listed, and all names are taken.
    const int nextBatch = SaturatingAdd(VArchiveModule::valid_asset_batch_index(), 1);
    for (const auto& [folder, manifest] : folder2manifestDict()) {
        for (const std::string& name : BundleNamesUpTo(folder, nextBatch)) {
            const std::string path = folder + "/" + name;
            if (!BundleCache::IsCached(path, manifest->GetHash(name))) _slientRequestQueue.push_back(path);
        }
    }
}

void VLoadModule::StepSlientCache() {
    if (_slientingBundle) {
        // A failed bundle also reaches 1, so it cannot block the queue. Its path stays at the
        // front until now, which is why `pop_front` removes the right one.
        if (_slientingBundle->progress() != 1) return;
        _slientRequestQueue.pop_front();
        const std::shared_ptr<VBundle> cached = std::exchange(_slientingBundle, nullptr);
        // If the asset was requested meanwhile, the bundle stays. Otherwise only the download was
        // wanted, and `SafeDestroy` still spares the bundle while something depends on it.
        if (!cached->requestAsset()) cached->SafeDestroy();
    } else if (_enableSlientCache && !_slientRequestQueue.empty() && loadingBundleList().empty() &&
               !IsInLoadingState()) {
        // Creating the bundle is enough to start its download; no asset is requested. Waiting for
        // an empty loading list and for the loading state to end keeps this from competing with
        // wanted loads.
        _slientingBundle = GetBundle(_slientRequestQueue.front());
    }
}

}  // namespace Trelix
