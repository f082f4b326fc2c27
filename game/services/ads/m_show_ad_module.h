#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/core/v_module.h"
#include "game/services/ads/i_video_ad_player.h"

namespace Platform {
class FieldVisitor;
}

namespace Trelix {
struct IncentiveRowData;
struct Insert_screenRowData;
template <class Row>
class VSheet;
}  // namespace Trelix

namespace Menagerie {

/// Decides whether a rewarded video may be offered and whether an interstitial is due, and plays them.
///
/// A placement shows its button when `IsVideoOffered`. On a tap it checks `CheckHasVideoInShowState` and calls
/// `ShowVideoBehindOverlay`. On the reward it pays, calls `AddPlayVideoADCount` and closes the overlay; on a failure it
/// only closes the overlay.
class MShowADModule : public VModule {
public:
    /// A placement's limits; also the JSON of a remote record.
    struct MVideoLimit {
        int probability = 0;  ///< Per cent.
        int dailyMax = 0;
        int score = 0;  ///< What one view counts against the daily cap that all placements share.
        int segmentId = 0;

        void Fields(FieldVisitor& field);
    };

    /// From that game stage on, an interstitial comes every so many level starts.
    struct InsertStep {
        int lowestStage;
        int interval;
    };

    /// The JSON of a remote interstitial rule.
    struct MInsertLimit {
        std::string param;  ///< Such as "3~2$10~1".
        int segmentId = 0;

        /// Nothing for an empty or malformed rule.
        std::optional<std::vector<InsertStep>> GetParam() const;
        void Fields(FieldVisitor& field);
    };

    static MShowADModule& Current();

    void Initialize() override;
    void DoStart() override;
    void DoDestroy() override;

    /// The Incentive sheet that the player's segment names.
    std::string GetVideoConfigName() const;
    /// Null when that sheet lacks the placement, which is then never offered.
    const IncentiveRowData* GetIncentiveRowData(EVideoADKey key) const;
    MVideoLimit GetMVideoLimit(EVideoADKey key);

    /// Rolls the placement's chance and checks its limits.
    bool CheckEVideoWatchable(EVideoADKey key);
    static bool CheckProbabilytyToShow(int probability);
    bool CheckLimitByMaxScore(EVideoADKey key);
    /// Clears a set flag when no video is loaded, and reports which it was.
    static void CheckHasVideoInReadyState(bool& isOffered, EVideoADKey key, const std::string& analyticsName);
    static bool CheckHasVideoInShowState();
    /// Each Incentive sheet that some segment can read its placements from, the fallback too, once.
    static std::vector<const VSheet<IncentiveRowData>*> UsableIncentiveSheets();
    /// `CheckEVideoWatchable`, then `CheckHasVideoInReadyState`.
    bool IsVideoOffered(const IVideoAdPlayer& player);

    /// The player, which must also be an `Owner`, hears the outcome unless it has gone by then.
    void ShowQorvaVideo(IVideoAdPlayer& player);
    /// Opens the busy overlay and, once that is up, plays the video.
    void ShowVideoBehindOverlay(IVideoAdPlayer& player);
    void AddPlayVideoADCount(EVideoADKey key);

    /// Shows an interstitial if one is due, and says whether it did.
    bool ShowInterstitialAD();

private:
    const VSheet<IncentiveRowData>* incentiveSheet() const;
    MInsertLimit GetMInsertLimit(const Insert_screenRowData& row);
    std::vector<InsertStep> InsertRuleOf(const Insert_screenRowData& row);
    static void OnResetGlobalVolume();

    // A remote record is read once and then kept.
    std::map<int, MInsertLimit> _insertKey2RemoteMsg;
    std::map<EVideoADKey, MVideoLimit> m_VideoKey2RemoteMsgCache;
    bool _inited = false;
};

}  // namespace Menagerie
