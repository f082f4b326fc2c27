/*
 * Decides whether a rewarded video or an interstitial may be shown, starts it through the ad SDK
 * and keeps the records that limit it. A video must pass a random roll, a daily cap and a score
 * budget shared by all placements, with limits from the remote config or the segment's table.
 * ShowQorvaVideo hands over the player's callbacks and mutes the sound until the close event; it
 * does not count the video, which is left to AddPlayVideoADCount. Interstitials are spaced by the
 * level starts since the last one, at an interval that depends on the stage.
 */
#include "game/services/ads/m_show_ad_module.h"

#include "framework/audio/v_audio_module.h"
#include "framework/core/v_call_back_module.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/e_constance_id.h"
#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/services/ads/m_ad_records.h"
#include "game/services/analytics/m_analysis_module.h"
#include "game/services/analytics/m_analytics_service.h"
#include "game/services/analytics/m_ga_analysis.h"
#include "game/services/sdk/qorva_ad_call_back.h"
#include "game/services/sdk/qorva_sdk_util.h"
#include "game/services/segments/m_segment_module.h"
#include "game/services/statistics/m_statistics_module.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace Menagerie {
namespace {

constexpr const char* kFallbackSheet = "incentive_normal";
/// The probability of a remote record that leaves the placement to its table.
constexpr int kUseTheTable = -1;

/// By placement; those past the end share the last, and so have no remote record.
constexpr std::array EVideoADKey2RemoteKeyArrya{"video_open_zoo",
                                                "video_lose_item",
                                                "video_free_cash",
                                                "video_powerful_item",
                                                "video_7days_double",
                                                "video_workshop_speed_up",
                                                ""};

// The distance from OpenZoo is the index: 80003 gives 2, which is video_free_cash. With seven
// entries kLast is 80007, so 80008 is clamped to it and shares its entry.
std::string RemoteKeyOf(EVideoADKey key) {
    constexpr int kFirst = static_cast<int>(EVideoADKey::OpenZoo);
    constexpr int kLast = kFirst + EVideoADKey2RemoteKeyArrya.size() - 1;
    return EVideoADKey2RemoteKeyArrya[std::clamp(static_cast<int>(key), kFirst, kLast) - kFirst];
}

/// The cached record, or else the remote one if it is there and well formed.
template <class Key, class Record>
const Record* RemoteRecord(std::map<Key, Record>& cache, Key key, const std::string& remoteKey) {
    // Only a record that parsed is cached. A missing or malformed one is asked for again at the
    // next call, and so can still turn up later.
    if (const auto cached = cache.find(key); cached != cache.end()) return &cached->second;
    const std::string text = remoteKey.empty() ? "" : MRemoteConfig::GetStringValue(remoteKey);
    if (text.empty()) return nullptr;
    try {
        Record record;
        FromJson(Json::Parse(text), record);
        // The pointer stays valid when other keys are added, since a std::map does not move its
        // elements.
        return &(cache[key] = record);
    } catch (const JsonError& error) {
        Log::Error("{}: {}", remoteKey, error.what());
        return nullptr;
    }
}

// A player must also derive from Owner, or the cast throws std::bad_cast.
const Owner& OwnerOf(const IVideoAdPlayer& player) {
    return dynamic_cast<const Owner&>(player);
}

}  // namespace

MShowADModule& M::ShowADModule() {
    return V::RequiredModule<MShowADModule>();
}

MShowADModule& MShowADModule::Current() {
    return M::ShowADModule();
}

void MShowADModule::MVideoLimit::Fields(FieldVisitor& field) {
    field("probability", probability);
    field("dailyMax", dailyMax);
    field("score", score);
    field("segmentId", segmentId);
}

void MShowADModule::MInsertLimit::Fields(FieldVisitor& field) {
    field("param", param);
    field("segmentId", segmentId);
}

// Reads 1~3$20~2 as an interval of 3 from stage 1 and of 2 from stage 20. One bad piece voids the
// whole text, so that a half-read rule is not used; numbers after the second in a piece are
// ignored.
std::optional<std::vector<MShowADModule::InsertStep>> MShowADModule::MInsertLimit::GetParam() const {
    std::vector<InsertStep> steps;
    for (const std::string& piece : Text::Split(param, '$')) {
        const std::vector<std::string> numbers = Text::Split(piece, '~');
        if (numbers.size() < 2) return std::nullopt;
        const std::optional<int> stage = Text::ParseInt(numbers[0]), interval = Text::ParseInt(numbers[1]);
        if (!stage || !interval) return std::nullopt;
        steps.push_back({*stage, *interval});
    }
    return steps;
}

void MShowADModule::Initialize() {
    VModule::Initialize();
    // Lifts the mute that ShowQorvaVideo sets. It hangs on the close event, not on the player's
    // callbacks, which report only reward or failure.
    QorvaAdCallBack::Current().OnCloseVideoADCallBack.Subscribe(*this, [](const QvADArgs&) { OnResetGlobalVolume(); });
}

void MShowADModule::DoStart() {
    MADVideoDataDict& records = M::Archive().adVideoDataDict();
    // Without any sheet the saved records are left alone, rather than all deleted as unknown.
    if (const IncentiveSheetData* sheet = incentiveSheet()) {
        for (const int key : sheet->key2RowDataDict().keys()) {
            if (!records.HasData(key)) records.AddData(std::make_shared<MADVideoData>(key));
        }
        // This walks a list of its own, so that deleting a record does not disturb the loop.
        for (const auto& record : records.GetAllVideosDatas()) {
            if (sheet->key2RowDataDict().Contains(record->key())) continue;
            records.DelData(record);
            Log::Warning("移除无用的video数据");
        }
    }
    // Until this is set, CheckEVideoWatchable offers nothing and AddPlayVideoADCount counts
    // nothing.
    _inited = true;
}

void MShowADModule::DoDestroy() {
    // The callbacks refer to players, so they are withdrawn before the module goes.
    QorvaAdCallBack::Current().SetVideoCallBack(nullptr, nullptr);
    _inited = false;
    VModule::DoDestroy();
}

std::string MShowADModule::GetVideoConfigName() const {
    const Segment_configRowData* segment = M::SegmentModule().segmentRow();
    return segment ? segment->incentive_sheet : "";
}

const IncentiveSheetData* MShowADModule::incentiveSheet() const {
    if (const auto* sheet = V::SheetData<IncentiveSheetData>(GetVideoConfigName())) return sheet;
    Log::Error("用户分群的激励视频表名字错误与表格名不匹配");
    // Null only if the fallback sheet is missing too, which is why callers still test the result.
    return V::SheetData<IncentiveSheetData>(kFallbackSheet);
}

std::vector<const IncentiveSheetData*> MShowADModule::UsableIncentiveSheets() {
    std::vector<const IncentiveSheetData*> sheets;
    const auto add = [&](std::string_view name) {
        const auto* sheet = Tables::GetSheet<IncentiveSheetData>(name, true);
        // Several segments can name the same sheet, and it is listed once.
        if (sheet && std::ranges::find(sheets, sheet) == sheets.end()) sheets.push_back(sheet);
    };
    add(kFallbackSheet);
    if (const auto* segments = Tables::GetSheet<Segment_configSheetData>({}, true)) {
        for (const Segment_configRowData& row : segments->rows()) add(row.incentive_sheet);
    }
    return sheets;
}

const IncentiveRowData* MShowADModule::GetIncentiveRowData(EVideoADKey key) const {
    const IncentiveSheetData* sheet = incentiveSheet();
    return sheet ? sheet->GetRowData(static_cast<int>(key)) : nullptr;
}

MShowADModule::MVideoLimit MShowADModule::GetMVideoLimit(EVideoADKey key) {
    const IncentiveRowData* row = GetIncentiveRowData(key);
    // The table row is a precondition: without it, the remote record is not even looked at.
    if (!row) return {};

    const MVideoLimit* remote = RemoteRecord(m_VideoKey2RemoteMsgCache, key, RemoteKeyOf(key));
    const int segment = M::SegmentModule().GetPlayerSegmentConfigKey();
    // The remote record is taken as a whole, and only if it is meant for the player's segment.
    // Otherwise probability, cap and score all come from the table.
    if (remote && remote->probability != kUseTheTable && remote->segmentId == segment) return *remote;
    return {row->probability, row->dailyMax, row->score, remote ? remote->segmentId : 0};
}

bool MShowADModule::CheckEVideoWatchable(EVideoADKey key) {
    // Rolls anew at each call, so two calls in a row can differ. A caller that needs one answer
    // must keep it.
    return _inited && CheckProbabilytyToShow(GetMVideoLimit(key).probability) && CheckLimitByMaxScore(key);
}

bool MShowADModule::CheckProbabilytyToShow(int probability) {
    // The roll starts from 0, so a probability of 0 or less never passes.
    return Random::Range(0, 100) < probability;
}

bool MShowADModule::CheckLimitByMaxScore(EVideoADKey key) {
    const std::optional<int> cap = ConstanceValue(EConstanceID::VideoMaxScore);
    // Without the constant there is no budget to measure against, and no video is offered.
    if (!cap) return false;

    const MADVideoDataDict& records = M::Archive().adVideoDataDict();
    const auto own = records.GetData(static_cast<int>(key));
    // A placement without a record has a count of 0. With a cap of 3, the counts 0 to 2 pass.
    if ((own ? own->dailyCount : 0) >= GetMVideoLimit(key).dailyMax) return false;

    double score = 0;
    for (const auto& record : records.GetAllVideosDatas()) {
        // Each placement adds its own score times its count: scores 2 and 5 with counts 3 and 1
        // make 11, which passes a cap of 12 but not one of 11. The product is taken in double, as
        // two large ints could overflow.
        score +=
            static_cast<double>(GetMVideoLimit(static_cast<EVideoADKey>(record->key())).score) * record->dailyCount;
    }
    return score < *cap;
}

void MShowADModule::CheckHasVideoInReadyState(bool& isOffered, EVideoADKey key, const std::string& analyticsName) {
    // A placement that its limits have already ruled out is not reported, so the filling events
    // cover only videos that were really wanted.
    if (!isOffered) return;
    isOffered = QorvaSDKUtil::QorvaHasVideo();
    if (!isOffered) return MAnalysisModule::Video_FillingFail(analyticsName);

    MAnalysisModule::Video_FillingReady(analyticsName);
    MStatisticsModule::ModuleInstance().SendAdEvent(EALADType::video, static_cast<int>(key), EALADEvent::show);
}

bool MShowADModule::CheckHasVideoInShowState() {
    return QorvaSDKUtil::QorvaHasVideo();
}

bool MShowADModule::IsVideoOffered(const IVideoAdPlayer& player) {
    bool isOffered = CheckEVideoWatchable(player.VideoADKey());
    CheckHasVideoInReadyState(isOffered, player.VideoADKey(), player.GAName());
    return isOffered;
}

void MShowADModule::ShowQorvaVideo(IVideoAdPlayer& player) {
    const EVideoADKey key = player.VideoADKey();
    MAnalysisModule::SetAliAdVideoEvent(key);
    MStatisticsModule::ModuleInstance().SendAdEvent(EALADType::video, static_cast<int>(key), EALADEvent::enter);
    MAnalysisModule::LogGAVideoEventTryShow(player.GAName());

    // Tied to the player as its owner, because the lambda holds no more than a reference to it.
    const Callback<> failure(OwnerOf(player), [&player] { player.OnAdUseFail(); });
    if (!QorvaSDKUtil::QorvaHasVideo()) {
        // Clears the callbacks of an earlier video, so that a late report does not reach them
        // after this request. The failure goes through the callback module instead of being called
        // directly.
        QorvaAdCallBack::Current().SetVideoCallBack(nullptr, nullptr);
        V::CallBackModule().AddCallBack(0, failure);
        return;
    }
    // Callbacks and mute are in place before the video starts, so that its first report finds a
    // receiver.
    QorvaAdCallBack::Current().SetVideoCallBack({OwnerOf(player), [&player] { player.OnAdUseSuccessed(); }}, failure);
    V::AudioModule().SetMuted(EMuteReason::Video, true);
    QorvaSDKUtil::QorvaShowVideo();
}

void MShowADModule::ShowVideoBehindOverlay(IVideoAdPlayer& player) {
    // The video starts from the callback given to OpenPanel, and the module is looked up only
    // then.
    const auto play = [&player](MDoingPanel&) { Current().ShowQorvaVideo(player); };
    V::UIModule().OpenPanel<MDoingPanel>(true, {OwnerOf(player), play});
}

void MShowADModule::OnResetGlobalVolume() {
    V::AudioModule().SetMuted(EMuteReason::Video, false);
}

void MShowADModule::AddPlayVideoADCount(EVideoADKey key) {
    if (!_inited) return;
    MADVideoDataDict& records = M::Archive().adVideoDataDict();
    const int rowKey = static_cast<int>(key);
    if (!records.HasData(rowKey)) records.AddData(std::make_shared<MADVideoData>(rowKey));
    int& count = records.GetData(rowKey)->dailyCount;
    // Stops at the largest int. A count that wrapped to a negative value would pass the daily cap
    // again.
    count = SaturatingAdd(count, 1);
}

MShowADModule::MInsertLimit MShowADModule::GetMInsertLimit(const Insert_screenRowData& row) {
    const MInsertLimit* remote = RemoteRecord(_insertKey2RemoteMsg, row.key, row.analyticsName);
    return remote ? *remote : MInsertLimit{};
}

std::vector<MShowADModule::InsertStep> MShowADModule::InsertRuleOf(const Insert_screenRowData& row) {
    const MInsertLimit remote = GetMInsertLimit(row);
    const std::optional<std::vector<InsertStep>> remoteSteps = remote.GetParam();
    // The remote steps win only if they parsed in full and name the player's segment; otherwise
    // the table's steps apply.
    if (remoteSteps && remote.segmentId == M::SegmentModule().GetPlayerSegmentConfigKey()) return *remoteSteps;

    std::vector<InsertStep> steps;
    for (const BaseIntList& pair : row.param) {
        // A table entry with fewer than two numbers is skipped by itself, unlike a bad remote
        // piece, which voids the whole rule.
        if (pair.list.size() >= 2) steps.push_back({pair.list[0], pair.list[1]});
    }
    return steps;
}

bool MShowADModule::ShowInterstitialAD() {
    const Segment_configRowData* segment = M::SegmentModule().segmentRow();
    // A segment key of 0 or less means that its players get no interstitials.
    if (!segment || segment->interstitial_key <= 0) return false;
    const auto* row = V::RowData<Insert_screenRowData>(segment->interstitial_key);
    if (!row) return false;

    int interval = 0;
    for (const InsertStep& step : InsertRuleOf(*row)) {
        // The last step whose stage is reached wins, so steps must be listed by rising stage. With
        // 1~3 and 20~2, stage 5 gives 3 and stage 25 gives 2. If none is reached, the interval
        // stays 0 and nothing is shown.
        if (step.lowestStage <= M::ItemModule().GetGameStage()) interval = step.interval;
    }
    MADInsertData& starts = M::Archive().ADInsertData();
    // With an interval of 3 and the last one at start 10, the next comes at start 13. The
    // difference is taken in 64 bits because saved values could overflow an int.
    if (interval < 1 || std::int64_t{starts.EnterGameCount()} - starts.LastPopIntersAdNum() < interval) return false;

    // Booked before the SDK is called, whose outcome is not looked at. True thus means that an
    // interstitial was tried, not that it was seen.
    starts.SetLastPopIntersAdNum(starts.EnterGameCount());
    MGAAnalysis::LogGADesignEvent("InserAD:Tryshow");
    MAnalysisModule::SetAliAdInsertScreenEvent(row->key);
    MStatisticsModule::ModuleInstance().SendAdEvent(EALADType::insert_screen, row->key, EALADEvent::enter);
    QorvaSDKUtil::QorvaShowInterstitial();
    return true;
}

}  // namespace Menagerie
