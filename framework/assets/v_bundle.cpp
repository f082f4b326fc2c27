/*
 * Carries one bundle through its stages: download, loading the main asset, filling the instance
 * pool, then answering callbacks. Asynchronous requests only queue a callback or raise a wanted
 * count, and `DoUpdate` takes the first stage that still has work, so an earlier stage holds back
 * the later ones. Uses, holds by dependants and instances that are out decide in `destroyAble`
 * whether the bundle may go. A failed load sets `_inValidBundle`, which skips loading and pooling
 * but still lets waiting callbacks be answered, with null.
 */
#include "framework/assets/v_bundle.h"

#include "framework/assets/v_load_module.h"
#include "framework/core/v.h"
#include "framework/core/v_config.h"
#include "framework/save/v_archive_module.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/io/bundles/bundle_cache.h"
#include "platform/io/bundles/bundle_manifest.h"
#include "platform/io/bundles/bundle_request.h"
#include "platform/io/url.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene.h"

namespace Trelix {
namespace {

constexpr float kAlmostDone = 0.99f;
constexpr int kSuspiciousInstanceCount = 100;

/// Counts the assets that are decoded in a frame, over all bundles.
struct LoadThrottle {
    int loadAssetFrame = -1;
    int loadedInFrame = 0;

    // The first call in a new frame resets the count. The post-increment lets exactly
    // `assetsPerFrame()` calls through: with 2, the calls that see 0 and 1 pass and the one that
    // sees 2 is refused.
    bool TryTakeTurn() {
        if (std::exchange(loadAssetFrame, Time::frameCount()) != Time::frameCount()) loadedInFrame = 0;
        return loadedInFrame++ < V::LoadModule().assetsPerFrame();
    }
};

/// Takes the oldest request off the queue, unless it was made in this very frame.
template <class Request>
std::optional<Request> TakeDue(std::deque<Request>& queue) {
    // Requests queue in frame order, so a front that is too young means the rest are too. One made
    // in frame 10 is answered from frame 11 on, which also ends the caller's loop when a callback
    // asks again at once.
    if (queue.empty() || queue.front().frame >= Time::frameCount()) return std::nullopt;
    Request request = std::move(queue.front());
    queue.pop_front();
    return request;
}

}  // namespace

const char* const VBundle::MANIFEST_ASSET_NAME = BundleManifest::kAssetName;

// The parameters are moved from, so later initializers read the members instead, which relies on
// `_folderName` and `_bundleName` being declared before `_configPath` and `_mainAssetName`.
VBundle::VBundle(VBundleList dependencies, std::string folderName, std::string bundleName, Hash128 hash,
                 bool isManifest, std::int64_t size)
    : _directDependList(std::move(dependencies)),
      _folderName(std::move(folderName)),
      _bundleName(std::move(bundleName)),
      _configPath(_folderName + "/" + _bundleName),
      _mainAssetName(isManifest ? MANIFEST_ASSET_NAME : Text::FileStem(_bundleName)),
      _hash128(hash),
      _size(size),
      _assetNode(Node::Create(_configPath, VLoadModule::root())),
      _idleInstanceGroup(Node::Create("Instances", _assetNode)) {
    VConfig& config = V::GameConfig();
    _fullUrlPath = areReadFromServer() ? Url::EscapeUri(config.server_asset_root_path() + _configPath)
                                       : config.pack_asset_root_path() + _configPath;
}

VBundle::~VBundle() = default;

bool VBundle::areReadFromServer() {
    // The record outlives a change of the update mode.
    return V::GameConfig().hotFixEnable() && VArchiveModule::valid_asset_batch_from_server();
}

// Assets.

std::shared_ptr<Asset> VBundle::GetAsset() {
    // The use counts even when null is returned, so the caller owes a `RetrieveAsset` either way.
    TakeUse();
    if (_requestAsset && !_asset) Log::Warning("同步获取资源时，资源为Null,path>{}", _configPath);
    return _asset;
}

void VBundle::GetAsset(AssetCallback callback) {
    if (!callback) {
        Log::Warning("获取资源又不想使用这个资源是啥意思?");
        return;
    }
    _getAssetCallbackQueue.push_back({Time::frameCount(), std::move(callback), true});
    _requestAsset = true;
    TakeUse();
}

void VBundle::PreLoadAsset(AssetCallback callback, int instanceCount) {
    if (callback) _getAssetCallbackQueue.push_back({Time::frameCount(), std::move(callback), false});
    _requestAsset = true;
    _requestInstanceCount += std::max(instanceCount, 0);
}

void VBundle::RetrieveAsset(bool unloadAsset) {
    _unloadAsset = _unloadAsset && unloadAsset;
    // `_useCount` stops at 0, so a surplus retrieve cannot cancel out a later get. After one get
    // and two retrieves it is 0 while `_realUseCount` is -1.
    _useCount = std::max(_useCount - 1, 0);
    --_realUseCount;
}

void VBundle::TakeUse() {
    ++_useCount;
    ++_realUseCount;
}

// Instances.

Ref<Node> VBundle::GetInstance() {
    if (!objectTemplate()) return nullptr;

    while (true) {
        if (_idleInstanceList.empty()) {
            ++_requestInstanceCount;
            SupplyInstance();
        }
        const Ref<Node> instance = _idleInstanceList.front();
        _idleInstanceList.pop_front();
        if (instance) {
            // Listed first: leaving the pool wakes its components, which may come back here.
            _busyInstanceList.push_back(instance);
            instance->SetParent(nullptr);
            return instance;
        }
        Log::Warning(
            "发现对象池中的实例已经被销毁,请注意你回收的实例是否在使用过程中被销毁,但是回收实例时没有标记 isDirty "
            ",path={}",
            _configPath);
        // The dead instance has left the idle list, so the wanted count drops with it. With one
        // wanted and that one dead, the next round raises the count from 0 to 1 and makes one;
        // without this line it would make two.
        --_requestInstanceCount;
    }
}

void VBundle::GetInstance(InstanceCallback callback) {
    if (!callback) return;

    _getInstanceBackQueue.push_back({Time::frameCount(), std::move(callback)});
    _requestAsset = true;
    // Raised only when the pool is empty at this moment. Two requests against one idle instance
    // leave the count alone, and the second delivery goes through the synchronous `GetInstance`,
    // which makes an instance on the spot.
    if (_idleInstanceList.empty()) ++_requestInstanceCount;
}

void VBundle::RetrieveInstance(const Ref<Node>& instance, bool isDirty) {
    if (!instance) return;
    // The caller's handle may be one that the instance's own hooks clear.
    const Ref<Node> returned = instance;
    if (std::erase(_busyInstanceList, returned) == 0) {
        Log::Warning("实例回收失败,path>{}", _configPath);
        return;
    }

    returned->SetParent(_idleInstanceGroup);
    if (isDirty) {
        V::LoadModule().OnInistancePreDestroy(returned);
        // Erasing the instance from the busy list left the pool one short of the wanted count, so
        // this makes one replacement.
        SupplyInstance();
    } else {
        _idleInstanceList.push_back(returned);
    }
}

void VBundle::SupplyInstance() {
    const ObjectTemplate* source = objectTemplate();
    if (!source) return;

    if (missingInstanceCount() > kSuspiciousInstanceCount)
        Log::Warning("确定要实例这么多个资源吗?path>{}", _configPath);
    while (missingInstanceCount() > 0) {
        _idleInstanceList.push_back(source->Instantiate(_idleInstanceGroup));
        V::LoadModule().OnPrefabInistance(*_idleInstanceList.back(), *this);
    }
}

const ObjectTemplate* VBundle::objectTemplate() const {
    // The pool's nodes are gone only while the platform instance shuts down.
    return isScene() || !_idleInstanceGroup ? nullptr : dynamic_cast<const ObjectTemplate*>(_asset.get());
}

/// An instance that went down with its parent or its scene can never be handed back, and must not hold the bundle.
void VBundle::ForgetDestroyedInstances() {
    const auto lost = std::erase_if(_busyInstanceList, [](const Ref<Node>& instance) { return !instance; });
    // Without lowering the wanted count, `FillPool` would replace them: of 5 wanted with 2 lost,
    // the shortage would read 2 instead of 0.
    _requestInstanceCount -= static_cast<int>(lost);
}

// Dependencies. A bundle holds its own once for as long as it lives, and once more for as long as it is held itself.

void VBundle::Depend() {
    if (_dependCount++ > 0) return;

    // The file may have been closed once its asset was loaded. A new dependant needs it open, so
    // it is fetched again.
    if (!_assetbundle && !_webRequest && !_inValidBundle) _needLoadBundle = true;
    for (const auto& dependency : _directDependList) dependency->Depend();
}

void VBundle::RemoveDepend(bool unloadAsset) {
    _unloadAsset = _unloadAsset && unloadAsset;
    if (--_dependCount > 0) return;

    for (const auto& dependency : _directDependList) dependency->RemoveDepend(_unloadAsset);
}

void VBundle::ReleaseDependencies() {
    // The list is taken out first, so each hold is dropped just once. With `_unloadAsset` false
    // the dependencies are released but not destroyed here, since the asset that stays may still
    // use them.
    for (const auto& dependency : std::exchange(_directDependList, {})) {
        dependency->RemoveDepend(_unloadAsset);
        if (_unloadAsset) dependency->SafeDestroy();
    }
}

// Stages.

void VBundle::DoUpdate() {
    VLogic::DoUpdate();
    ForgetDestroyedInstances();

    if (_needLoadBundle) {
        StartDownload();
    } else if (_webRequest) {
        PollDownload();
    } else if (_requestAsset && !_inValidBundle && !_asset) {
        LoadMainAsset();
    } else if (!_inValidBundle && missingInstanceCount() > 0) {
        FillPool();
    } else if (!_getAssetCallbackQueue.empty()) {
        DeliverAssets();
    } else {
        DeliverInstances();
    }
}

bool VBundle::isLoadAble() const {
    // A dependency that failed also reports 1, so it does not hold up its dependants for ever.
    const auto isReady = [](const auto& dependency) { return dependency->bundleProgress() >= 1; };
    return _faiCount < RELOAD_COUNT && std::ranges::all_of(_directDependList, isReady);
}

void VBundle::StartDownload() {
    if (!isLoadAble()) return;

    _needLoadBundle = false;
    _webRequest = std::make_unique<BundleRequest>(_fullUrlPath, _configPath, _hash128, Timeout(), _size);
}

void VBundle::PollDownload() {
    if (Time::frameCount() % 2 != 0 || !_webRequest->isDone()) return;

    const std::unique_ptr<BundleRequest> request = std::move(_webRequest);
    if (request->failed()) {
        Log::Error("bundle laod fail,path={},error={}", _configPath, request->error());
        ++_faiCount;
        // The third failure brings `_faiCount` to `RELOAD_COUNT`, so `isLoadAble` refuses and the
        // bundle becomes invalid. After the first or second it goes back to `StartDownload`,
        // provided the dependencies are ready.
        _needLoadBundle = isLoadAble();
        _inValidBundle = !_needLoadBundle;
        return;
    }

    _assetbundle = request->TakeBundle();
    _inValidBundle = !_assetbundle;
    if (_inValidBundle)
        Log::Error("资源包 加载失败,可能是多个资源工程存在路径一样的资源，请做修改,Path={}", _bundleName);
}

void VBundle::LoadMainAsset() {
    if (!_assetbundle) {  // The file was closed before anyone asked for the asset.
        _needLoadBundle = true;
        return;
    }
    if (!Runtime::Get<LoadThrottle>().TryTakeTurn()) return;

    std::shared_ptr<Asset> asset = _assetbundle->LoadAsset(_mainAssetName);
    const auto* scene = dynamic_cast<const ObjectTemplate*>(asset.get());
    if (!asset || (isScene() && !scene)) {
        _inValidBundle = true;
        return;
    }

    // Set before `OnAssetLoaded`, which tells the asset's type through `asset()` and may close the
    // file on the strength of it.
    _asset = std::move(asset);
    if (isScene()) Scene::Current().Load(*scene);
    V::LoadModule().OnAssetLoaded(*this);
}

void VBundle::FillPool() {
    if (objectTemplate()) {
        SupplyInstance();
        return;
    }
    // Dropping the wanted count ends the shortage. Otherwise `DoUpdate` would come back here in
    // each update and never reach the instance callbacks, which now get null.
    _requestInstanceCount = 0;
    Log::Warning("不要去实例化不能实例化的资源,path>{},asset>{}", _configPath, _asset ? _asset->name() : "");
}

void VBundle::DeliverAssets() {
    while (const std::optional<AssetRequest> request = TakeDue(_getAssetCallbackQueue)) {
        if (!request->callback && request->holdsUse) RetrieveAsset();
        try {
            request->callback(_configPath, std::shared_ptr<Asset>(_asset));
        } catch (const std::exception& exception) {
            Log::Error("资源获取回调错误>{}", exception.what());
        }
    }
}

void VBundle::DeliverInstances() {
    while (const std::optional<InstanceRequest> request = TakeDue(_getInstanceBackQueue)) {
        if (!request->callback) continue;
        try {
            request->callback(_configPath, GetInstance());
        } catch (const std::exception& exception) {
            Log::Error("实例获取回调错误>{}", exception.what());
        }
    }
}

// Progress.

float VBundle::bundleProgress() const {
    if (_assetbundle || _inValidBundle) return 1;
    // Held below 1 until `PollDownload` has taken the result, because dependants and
    // `DropFinished` read 1 as finished.
    if (_webRequest) return std::clamp(_webRequest->progress(), 0.0f, kAlmostDone);
    return _needLoadBundle ? 0 : 1;
}

float VBundle::assetProgress() const {
    if (!_requestAsset) return 1;
    if (!_asset && !_inValidBundle) return 0;
    return _getAssetCallbackQueue.empty() ? 1 : kAlmostDone;
}

float VBundle::instanceProgress() const {
    if (!_inValidBundle && missingInstanceCount() > 0) {
        return static_cast<float>(idleInstanceCount() + busyInstanceCount()) / _requestInstanceCount;
    }
    return _getInstanceBackQueue.empty() ? 1 : kAlmostDone;
}

float VBundle::progress() const {
    // A stage with nothing asked of it counts as 1: an open file whose asset is requested but not
    // yet loaded gives (1 + 0 + 1) / 3, about 0.67.
    return Clamp01((bundleProgress() + assetProgress() + instanceProgress()) / 3);
}

float VBundle::DropFinished(VBundleList& bundles) {
    std::erase_if(bundles, [](const auto& bundle) { return bundle->progress() == 1; });
    if (bundles.empty()) return 1;

    float sum = 0;
    for (const auto& bundle : bundles) sum += bundle->progress();
    return sum / static_cast<float>(bundles.size());
}

bool VBundle::hasLocalCache() const {
    return !Url::IsRemote(_fullUrlPath) || BundleCache::IsCached(_configPath, _hash128);
}

// Unloading.

void VBundle::UnloadAssetBundleSaveAsset() {
    // The file stays open in one case only: a dependant holds the bundle and its own requested
    // asset is still to be loaded.
    if (_dependCount == 0 || !_requestAsset || _asset) _assetbundle = nullptr;
}

bool VBundle::destroyAble() const {
    const auto isAlive = [](const Ref<Node>& instance) { return bool(instance); };
    const auto isAwaited = [](const InstanceRequest& request) { return bool(request.callback); };
    // Waiting asset callbacks are not tested here. One from `GetAsset` has taken a use, while one
    // from `PreLoadAsset` does not keep the bundle alive.
    return !isDestroyed() && _useCount <= 0 && _dependCount == 0 && std::ranges::none_of(_busyInstanceList, isAlive) &&
           std::ranges::none_of(_getInstanceBackQueue, isAwaited);
}

void VBundle::SafeDestroy() {
    if (destroyAble()) Destroy();
}

void VBundle::ClearCallBack() {
    for (const AssetRequest& request : std::exchange(_getAssetCallbackQueue, {})) {
        // A use whose callback has lapsed has nobody left to return it, so it is given back here;
        // the other uses stay with their callers.
        if (!request.callback && request.holdsUse) RetrieveAsset();
    }
    _getInstanceBackQueue.clear();
}

void VBundle::DoDestroy() {
    if (isDestroyed()) return VLogic::DoDestroy();

    // Runs while `_asset` is still set, because the module compares it with the registered
    // manifest and listing to know which entries to remove.
    V::LoadModule().OnAssetPreUnLoaded(*this);
    ClearCallBack();
    ReleaseDependencies();

    // Taken out first, so that hooks which run during `DestroyNow` and hand an instance back
    // cannot change the list being walked.
    const std::vector<Ref<Node>> busyInstances = std::exchange(_busyInstanceList, {});
    _idleInstanceList.clear();
    _requestInstanceCount = 0;
    if (_unloadAsset) {
        for (const Ref<Node>& instance : busyInstances) {
            if (instance) instance->DestroyNow();
        }
        if (_asset && isScene() && Scene::Current().name() == _mainAssetName) Scene::Current().LoadEmpty("");
    }
    if (_assetNode) _assetNode->DestroyNow();

    // Assets are shared: whatever still shows this one keeps it.
    _asset = nullptr;
    _requestAsset = false;
    _assetbundle = nullptr;
    _webRequest = nullptr;
    _needLoadBundle = false;
    VLogic::DoDestroy();
}

}  // namespace Trelix
