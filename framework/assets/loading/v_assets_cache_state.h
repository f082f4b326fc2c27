#pragma once

#include <deque>
#include <optional>

#include "framework/assets/loading/v_cache_unit.h"
#include "framework/assets/loading/v_progress_state.h"
#include "platform/core/date_time.h"

namespace Platform {
class BundleManifest;
}

namespace Trelix {

class VAssetsBatchInfo;

struct VAssetsCacheStateArgs : VProgressStateArgs {
    VAssetsCacheStateArgs(std::string path, int index, Callback<bool> onComplete, float start, float end)
        : VProgressStateArgs(std::move(onComplete), start, end), path(std::move(path)), index(index) {}

    const std::string path;  ///< The root of the package's assets or of the content server's, ending in a slash.
    const int index;         ///< The last batch wanted; a negative one, or one past the end, means every bundle.
};

/// Brings the asset batches up to one into the download cache, from one root: first the manifests, then the batch
/// listings, then the bundles. Only when all of it has arrived does it record the batch as valid and complete with
/// true, so an update that breaks off leaves the earlier set in use. It cannot be left before it has ended.
class VAssetsCacheState : public VProgressState {
public:
    enum class ECheckState { CachingManifest, CachingBatchInfo, CachingAssets, Complete };

    using VProgressState::VProgressState;

    /// Deletes the record of the valid batch, so that the next launch starts from the package again.
    static void ForgetValidBatch();
    /// The same, for content of the server's that turned out unusable: it is not asked again in this run.
    static void RefuseServerContent();
    static bool isServerContentRefused();

    float progress() const override;
    /// What is being done, in words.
    const std::string& currentCheckStateDes() const { return _currentCheckStateDes; }

    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override;
    bool DoLeave(VState* nextState) override;
    void DoUpdate() override;
    void DoDestroy() override;

private:
    void BeginStep(ECheckState step, std::string description);
    void Queue(VCacheUnit unit);
    VCacheUnit MakeUnit(const std::string& folder, const std::string& bundleName, Hash128 version,
                        std::int64_t size = 0) const;

    void CacheManifest();
    void CacheBatchInfo();
    void CacheAssets();
    void Finish();
    void RecordValidBatch() const;

    void StartDownloads();
    void PollDownloads();
    /// False when the unit has to be tried again.
    bool Accept(VCacheUnit& unit);

    std::shared_ptr<const VAssetsCacheStateArgs> _thisArgs;
    ECheckState _checkState = ECheckState::Complete;
    std::string _currentCheckStateDes = "开始验证资源信息……";
    bool _isServerPath = false;
    int _retryCount = 0;
    bool _isValidAssetBatch = true;
    /// The version under which this entry downloads the manifests; nothing when it uses those already loaded.
    std::optional<int> _pre_manifest_version_code;
    DateTime _enterStartDTime;

    std::deque<VCacheUnit> _waitingCacheList;
    std::vector<VCacheUnit> _inCachingList;
    OrderedMap<std::string, std::shared_ptr<BundleManifest>> _folder2ManifestDict;
    OrderedMap<std::string, std::shared_ptr<VAssetsBatchInfo>> _folder2BatchinfoDict;

    // The current step, counted in attempts.
    float _currentCheckTotalProgress = 0;
    float _currentCheckLoadedProgress = 0;
    float _currentCheckInLoadingProgress = 0;
};

}  // namespace Trelix
