/*
 * Runs a three-step caching pass over one root, driven by DoUpdate. Each step queues units;
 * StartDownloads moves them into a bounded list of running downloads, PollDownloads accepts or
 * requeues the finished ones, and the next step begins when both lists are empty. Accepted
 * manifests decide which listings are fetched, and manifests and listings together decide which
 * bundles are. A failure only clears _isValidAssetBatch while the steps run on; Finish turns that
 * flag into Complete or Break and records the batch only when it still holds.
 */
#include "framework/assets/loading/v_assets_cache_state.h"

#include <algorithm>

#include "framework/assets/v_assets_batch_info.h"
#include "framework/assets/v_bundle.h"
#include "framework/assets/v_load_module.h"
#include "framework/core/e_player_prefs.h"
#include "framework/core/v.h"
#include "framework/core/v_client_setting.h"
#include "framework/core/v_config.h"
#include "framework/core/v_define.h"
#include "framework/save/v_archive_module.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/io/bundles/bundle_cache.h"
#include "platform/io/bundles/bundle_manifest.h"
#include "platform/io/bundles/package.h"
#include "platform/io/input_limits.h"
#include "platform/io/preferences.h"
#include "platform/io/url.h"

namespace Trelix {
namespace {

constexpr char kLogName[] = "Trelix.VAssetsCacheState";
constexpr int kServerRetries = 10;
constexpr int kServerRetriesWhenRequired = 9999;
/// The most that a batch listing may be, as for a manifest.
constexpr auto kLargestListing = static_cast<std::int64_t>(Limits::kLargestText.bytes());

/// The part of the state's window that a step fills, by `ECheckState`.
struct StepShare {
    float start, length;
};
// The shares join without a gap: manifests fill 0 to 0.1, listings 0.1 to 0.2 and bundles 0.2 to
// 1. ECheckState::Complete has no entry here, so progress() must return before it indexes the
// table.
constexpr std::array<StepShare, 3> kStepShares{{{0, 0.1f}, {0.1f, 0.1f}, {0.2f, 0.8f}}};

/// Outlives soft restarts.
struct ServerStanding {
    bool isRefused = false;
};

// Counts retries after the first attempt. VCacheUnit starts its counter at -1, so 0 still gives a
// package path one attempt, and 10 gives a server path eleven.
int RetriesFrom(bool isServer) {
    if (!isServer) return 0;
    return V::GameConfig().assets_update_mode == EUpdateMode::Request ? kServerRetriesWhenRequired : kServerRetries;
}

/// Each manifest has refused a circle of its own; this finds one that runs through several folders.
bool HaveCircle(const OrderedMap<std::string, std::shared_ptr<BundleManifest>>& manifests) {
    BundleManifest::DependencyGraph graph;
    for (const auto& [folder, manifest] : manifests) {
        // A folder whose manifest asset did not load is in the map with a null value.
        if (manifest) graph.merge(manifest->dependencyGraph());
    }
    return BundleManifest::HasCircle(std::move(graph));
}

/// From the package's own file; asking by path would give the server's, which is alive under the same one.
std::shared_ptr<BundleManifest> ShippedManifestOf(const std::string& folder) {
    // A folder's manifest lies in a bundle of the folder's own name, the same pairing that
    // CacheManifest queues.
    std::optional<std::string> file = Package::ReadBundle(folder + "/" + folder);
    const std::shared_ptr<AssetBundle> bundle = file ? AssetBundle::Open(std::move(*file)) : nullptr;
    return bundle ? std::dynamic_pointer_cast<BundleManifest>(bundle->LoadAsset()) : nullptr;
}

/// The modules would take a table that is gone for one whose rows were deleted, and drop their saved records.
bool LackAShippedSheet(const OrderedMap<std::string, std::shared_ptr<BundleManifest>>& manifests) {
    for (const auto& [folder, manifest] : manifests) {
        const auto shipped = ShippedManifestOf(folder);
        // With either manifest missing there is nothing to compare. A manifest that failed to load
        // has already cleared _isValidAssetBatch in Accept.
        if (!manifest || !shipped) continue;
        for (const std::string& name : shipped->bundleNames()) {
            if (name.starts_with(VDefine::xlsx_asset_folder) && !manifest->Contains(name)) return true;
        }
    }
    return false;
}

}  // namespace

// Removing the version code also affects later downloads: VCacheUnit::timeout takes that key as
// the sign that an older set exists, and without it does not apply the bundle timeout.
void VAssetsCacheState::ForgetValidBatch() {
    Prefs().DeleteKey(EPlayerPrefs::Valid_full_manifest_version_code);
    Prefs().DeleteKey(EPlayerPrefs::Valid_asset_batch_from_server);
    Prefs().DeleteKey(EPlayerPrefs::Valid_asset_batch_index);
    Prefs().Flush();
}

void VAssetsCacheState::RefuseServerContent() {
    ForgetValidBatch();
    Runtime::Get<ServerStanding>().isRefused = true;
}

bool VAssetsCacheState::isServerContentRefused() {
    return Runtime::Get<ServerStanding>().isRefused;
}

float VAssetsCacheState::progress() const {
    if (_checkState == ECheckState::Complete) return progressEnd();

    const StepShare& step = kStepShares[static_cast<size_t>(_checkState)];
    const float done = _currentCheckLoadedProgress + _currentCheckInLoadingProgress;
    // A step that queued nothing counts as full. Otherwise, with 10 attempts queued in the bundle
    // step, 4 ended and one half way, the share is 0.45 and the point in the window 0.2 + 0.45 *
    // 0.8 = 0.56.
    const float share = _currentCheckTotalProgress > 0 ? done / _currentCheckTotalProgress : 1;
    return PointOfWindow(step.start + share * step.length);
}

bool VAssetsCacheState::DoEnter(VState* preState, const VStateArgsPtr& stateArgs) {
    auto cacheArgs = std::dynamic_pointer_cast<const VAssetsCacheStateArgs>(stateArgs);
    // The type is checked before the base class enters, so arguments of the wrong kind leave this
    // state's fields untouched.
    if (!cacheArgs) return Refuse(stateArgs);
    if (!VProgressState::DoEnter(preState, stateArgs)) return false;

    _thisArgs = std::move(cacheArgs);
    _isServerPath = Url::IsRemote(_thisArgs->path);
    _retryCount = RetriesFrom(_isServerPath);
    _isValidAssetBatch = true;
    _enterStartDTime = Clock::UtcNow();
    _folder2BatchinfoDict.clear();
    // Comes last because MakeUnit reads the path and the retry count set above. The manifest map
    // needs no clearing, as CacheManifest assigns it whole.
    CacheManifest();
    return true;
}

bool VAssetsCacheState::DoLeave(VState* nextState) {
    return _checkState == ECheckState::Complete && VProgressState::DoLeave(nextState);
}

void VAssetsCacheState::DoUpdate() {
    VProgressState::DoUpdate();
    StartDownloads();
    PollDownloads();
    // A failed unit is back in the waiting list by now, so a step ends only when its units have
    // been accepted or have run out of attempts.
    if (!_waitingCacheList.empty() || !_inCachingList.empty()) return;

    // The case names the step that has just ended, and the call starts the one after it. A step
    // that queues nothing is passed on the next update.
    switch (_checkState) {
        case ECheckState::CachingManifest: return CacheBatchInfo();
        case ECheckState::CachingBatchInfo: return CacheAssets();
        case ECheckState::CachingAssets: return Finish();
        case ECheckState::Complete: return;
    }
}

void VAssetsCacheState::DoDestroy() {
    _waitingCacheList.clear();
    _inCachingList.clear();
    VProgressState::DoDestroy();
}

// The steps.

void VAssetsCacheState::BeginStep(ECheckState step, std::string description) {
    _checkState = step;
    _currentCheckStateDes = std::move(description);
    _currentCheckTotalProgress = 0;
    _currentCheckLoadedProgress = 0;
    _currentCheckInLoadingProgress = 0;
}

// Must follow BeginStep, which sets the total raised here back to zero.
void VAssetsCacheState::Queue(VCacheUnit unit) {
    _waitingCacheList.push_back(std::move(unit));
    ++_currentCheckTotalProgress;
}

VCacheUnit VAssetsCacheState::MakeUnit(const std::string& folder, const std::string& bundleName, Hash128 version,
                                       std::int64_t size) const {
    return VCacheUnit(_thisArgs->path, folder, bundleName, version, _retryCount, size);
}

void VAssetsCacheState::CacheManifest() {
    BeginStep(ECheckState::CachingManifest, "正在读取Manifest……");
    _pre_manifest_version_code.reset();
    _folder2ManifestDict = V::LoadModule().folder2manifestDict();
    // Manifests already loaded are used as they stand, with nothing queued. The version stays
    // unset, which RecordValidBatch relies on to leave the source and version keys alone.
    if (!_folder2ManifestDict.empty()) return;

    // A version that was never cached before, so that the manifests are really fetched.
    const int version = Prefs().GetInt(EPlayerPrefs::Pre_manifest_version_code) + 1;
    // Stored before any download starts: with 7 stored, this pass uses 8 and the next one that
    // fetches manifests uses 9, even if this one fails.
    Prefs().SetInt(EPlayerPrefs::Pre_manifest_version_code, version);
    _pre_manifest_version_code = version;
    for (const std::string& folder : VClientSetting::instance().bundleFolders()) {
        Queue(MakeUnit(folder, folder, Hash128::FromCounter(version)));
    }
}

void VAssetsCacheState::CacheBatchInfo() {
    BeginStep(ECheckState::CachingBatchInfo, "Getting AssetsBatchinfo……");
    if (HaveCircle(_folder2ManifestDict) || LackAShippedSheet(_folder2ManifestDict)) {
        Log::Error("{}> {} Manifest有循环依赖或缺少数据表……", kLogName, _thisArgs->path);
        _isValidAssetBatch = false;
        // With no manifests left, neither this step nor CacheAssets finds anything to queue, so
        // the pass soon reaches Finish and ends in Break.
        _folder2ManifestDict.clear();
    }

    constexpr const char* kListing = VAssetsBatchInfo::BATCH_INFO_ABNAME;
    for (const auto& [folder, manifest] : _folder2ManifestDict) {
        if (!manifest) {
            Log::Error("{}> 缺少 {} 工程的Manifest……", kLogName, folder);
        } else if (manifest->Contains(kListing)) {
            // A listing is read whole, so it is held to the small size of a manifest whatever its manifest says.
            const std::int64_t listed = manifest->GetSize(kListing);
            // A size of 0 would mean "not given" to VCacheUnit, so a size that is not positive
            // becomes kLargestListing, and a larger one is cut down to it.
            Queue(MakeUnit(folder, kListing, manifest->GetHash(kListing),
                           listed > 0 ? std::min(listed, kLargestListing) : kLargestListing));
        }
    }
}

void VAssetsCacheState::CacheAssets() {
    BeginStep(ECheckState::CachingAssets, "正在缓存资源……");
    for (const std::string& folder : VClientSetting::instance().bundleFolders()) {
        const std::shared_ptr<BundleManifest> manifest = _folder2ManifestDict.ValueOr(folder);
        if (!manifest) continue;

        const std::shared_ptr<VAssetsBatchInfo> listing = _folder2BatchinfoDict.ValueOr(folder);
        // A folder without a listing, or whose listing asset did not load, takes the bundles its
        // manifest names, whatever the index.
        for (const std::string& name : listing ? listing->NamesUpTo(_thisArgs->index) : manifest->bundleNames()) {
            const Hash128 version = manifest->GetHash(name);
            // The check is on the exact hash, so a pass that follows a broken one queues only what
            // is not yet cached, and a bundle whose hash changed is fetched again.
            if (!BundleCache::IsCached(folder + "/" + name, version))
                Queue(MakeUnit(folder, name, version, manifest->GetSize(name)));
        }
    }
}

void VAssetsCacheState::Finish() {
    if (_isValidAssetBatch) {
        // The record is written before _phase reports Complete, so code that reacts to the phase
        // finds the preferences up to date.
        RecordValidBatch();
    } else {
        Log::Warning("{} 没有缓存到,Batch index ={} 所有的资源……", _thisArgs->path, _thisArgs->index);
    }
    _phase = _isValidAssetBatch ? EStatePhase::Complete : EStatePhase::Break;
    _checkState = ECheckState::Complete;

    if (!V::logEnable()) return;
    const int cost = RoundToInt((Clock::UtcNow() - _enterStartDTime).totalMilliseconds());
    Log::Info("Cache path:{},index:{},cost:{} millisecond……", _thisArgs->path, _thisArgs->index, cost);
}

void VAssetsCacheState::RecordValidBatch() const {
    // A pass over the package must not replace a record made from the server. It writes nothing
    // then, yet the state still ends as Complete.
    if (!_isServerPath && VArchiveModule::valid_asset_batch_from_server()) return;

    // Written even when the manifests were already loaded, so going from batch 2 to batch 3 with
    // the same manifests changes this key alone.
    Prefs().SetInt(EPlayerPrefs::Valid_asset_batch_index, _thisArgs->index);
    // Manifests that were already loaded say nothing of this root, and are not cached under a new version.
    if (_pre_manifest_version_code) {
        Prefs().SetInt(EPlayerPrefs::Valid_asset_batch_from_server, _isServerPath ? 1 : 0);
        Prefs().SetInt(EPlayerPrefs::Valid_full_manifest_version_code, *_pre_manifest_version_code);
        Log::Info("<color=#ff00ff>Save valid assetmanifest version code {}</color>", *_pre_manifest_version_code);
    }
    Prefs().Flush();
}

// The downloads.

void VAssetsCacheState::StartDownloads() {
    // www_max_num must be above 0, or the waiting list would never drain and the step never end. A
    // unit without attempts left is dropped here without taking up a place.
    while (!_waitingCacheList.empty() && std::ssize(_inCachingList) < V::GameConfig().www_max_num) {
        VCacheUnit unit = std::move(_waitingCacheList.front());
        _waitingCacheList.pop_front();
        if (unit.hasAttemptsLeft()) {
            _inCachingList.emplace_back(std::move(unit)).DoCahe();
        } else {
            // One abandoned unit spoils the batch, but the others still download, which leaves
            // less to fetch next time.
            _isValidAssetBatch = false;
            Log::Error("{} 一直缓存失败,放弃……", unit.url());
        }
    }
}

void VAssetsCacheState::PollDownloads() {
    _currentCheckInLoadingProgress = 0;
    // The exchange empties the member and lets the loop walk the old list, so that unfinished
    // units can be pushed back without disturbing the iteration.
    for (VCacheUnit& unit : std::exchange(_inCachingList, {})) {
        if (!unit.isDone()) {
            _currentCheckInLoadingProgress += unit.progress();
            _inCachingList.push_back(std::move(unit));
            continue;
        }

        const bool isCached = Accept(unit);
        // Must come after Accept, which takes the bundle out of the request, and before the unit
        // is queued again: DoCahe does nothing while a request is still held, so the retry would
        // never start.
        unit.Dispose();
        ++_currentCheckLoadedProgress;
        // The failed attempt counts as ended and the retry as new work, so 4 of 10 becomes 5 of
        // 11.
        if (!isCached) Queue(std::move(unit));
    }
}

bool VAssetsCacheState::Accept(VCacheUnit& unit) {
    if (unit.isNetError()) return false;
    // Bundles only have to reach the cache in this step and are not opened. Manifests and listings
    // are opened below because the next steps read them.
    if (_checkState == ECheckState::CachingAssets) return true;
    if (!unit.HasBundle()) {
        Log::Error("{}> 加载资源 url {} error 文件已损坏", kLogName, unit.url());
        return false;
    }

    const std::string& folder = unit.manifestFolder();
    if (_checkState == ECheckState::CachingBatchInfo) {
        // A listing that does not load is logged but leaves the batch valid, since CacheAssets
        // then falls back on the manifest's names.
        _folder2BatchinfoDict[folder] = unit.GetAsset<VAssetsBatchInfo>(VAssetsBatchInfo::kAssetName);
        if (!_folder2BatchinfoDict[folder]) Log::Error("{}> {} 加载不到资源分批信息……", kLogName, folder);
        return true;
    }

    _folder2ManifestDict[folder] = unit.GetAsset<BundleManifest>(VBundle::MANIFEST_ASSET_NAME);
    if (!_folder2ManifestDict[folder]) {
        Log::Error("{}> {} 加载Manifest失败……", kLogName, folder);
        // The file arrived and opened, so it is not tried again, but without its manifest the
        // folder's bundles are unknown and the batch cannot be recorded.
        _isValidAssetBatch = false;
    }
    return true;
}

}  // namespace Trelix
