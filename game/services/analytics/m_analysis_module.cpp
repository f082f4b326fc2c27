/*
 * Listens to ad, item and login callbacks and passes each on to the attribution, game-analytics
 * and statistics services, while keeping daily ad counts in the archive. Ad callbacks do not say
 * which placement they belong to, so the caller first records the placement or interstitial key
 * and the video's name in a shared record. The show and click handlers read that record, and the
 * close handlers reset it. The handlers are static and keep nothing in the module, whose only own
 * state is the start time of its timer.
 */
#include "game/services/analytics/m_analysis_module.h"

#include <fmt/core.h>

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/account/m_fb_module.h"
#include "game/services/analytics/m_adjust_analysis.h"
#include "game/services/analytics/m_ga_analysis.h"
#include "game/services/sdk/qorva_ad_call_back.h"
#include "game/services/statistics/m_operate_event_record.h"
#include "game/services/statistics/m_statistics_module.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"

namespace Menagerie {
namespace {

constexpr int kNone = -1;

// Lives in the runtime store and not in the module, so the static setters and handlers reach it
// without an instance. Video and interstitial have separate keys, so closing one leaves the
// other's key alone.
struct ShowingAd {
    int _ALiAd_Video_ID = kNone;
    int _ALiAd_InsertScreen_ID = kNone;
    std::string preVideoDesign;
};

ShowingAd& showing() {
    return Runtime::Get<ShowingAd>();
}

/// Sends the step for the placement, when it is known, and then for videos as a whole.
void LogGAVideoEvent(const std::string& name, std::string_view step) {
    // For the name "Shop" and the step "Click" this sends "Video:Shop:Click" and then
    // "Video:Click"; without a name only the second goes out.
    if (!name.empty()) MGAAnalysis::LogGADesignEvent(fmt::format("Video:{0}:{1}", name, step));
    MGAAnalysis::LogGADesignEvent(fmt::format("Video:{}", step));
}

void LogGAVideoEventWhenShow() {
    LogGAVideoEvent(showing().preVideoDesign, "Showed");
}

void LogGAVideoEventWhenClick() {
    LogGAVideoEvent(showing().preVideoDesign, "Click");
}

/// For the ad of that type that is showing; nothing when it has closed, or was never asked for.
void SendAliAdEvent(EALADType type, EALADEvent event) {
    const int key = type == EALADType::video ? showing()._ALiAd_Video_ID : showing()._ALiAd_InsertScreen_ID;
    // Only keys above 0 are sent, which also rules out `kNone`.
    if (key > 0) MStatisticsModule::ModuleInstance().SendAdEvent(type, key, event);
}

// Sends two events for one ad: the given token alone, then the ad revenue token with the details
// of the ad. Each is dropped on its own if its token is not set.
void TrackAd(const std::string& token, const QvADArgs& ad) {
    MAdjustAnalysis::LogAdjustLogToken(token);
    MAdjustAnalysis::LogAdLtvEvent(ad);
}

}  // namespace

MAnalysisModule& M::AnalysisModule() {
    return V::RequiredModule<MAnalysisModule>();
}

// Each subscription names this module as its subscriber. The item and login modules are fetched
// here, so both must be obtainable by the time this runs.
void MAnalysisModule::Initialize() {
    VModule::Initialize();
    QorvaAdCallBack& ads = QorvaAdCallBack::Current();
    ads.OnClickVideoADCallBack.Subscribe(*this, OnClickVideoCallBack);
    ads.OnShowVideoADCallBack.Subscribe(*this, OnShowVideoCallBack);
    ads.OnCloseVideoADCallBack.Subscribe(*this, OnCloseVideoCallBack);
    ads.OnShowInterstitialADCallBack.Subscribe(*this, OnShowInsertScreenCallBack);
    ads.OnClickInterstitialADCallBack.Subscribe(*this, OnClickInsertScreenCallBack);
    ads.OnCloseInterstitialADCallBack.Subscribe(*this, OnCloseInsertScreenCallBack);
    M::ItemModule().onItemChange.Subscribe(*this, OnItemChange);
    M::FBModule().onLoginFBSuccess.Subscribe(*this, [](const std::string&) { OnLoginFbSuccess(); });
}

void MAnalysisModule::BeginTimer() {
    _counter = Time::unscaledTime();
}

// Does not stop or reset the timer, so it can be read repeatedly. Before any `BeginTimer` the
// start counts as 0, and a negative difference is reported as 0.
float MAnalysisModule::EndTimer() const {
    return std::max(Time::unscaledTime() - _counter, 0.0f);
}

void MAnalysisModule::SetAliAdVideoEvent(EVideoADKey placement) {
    showing()._ALiAd_Video_ID = static_cast<int>(placement);
}

void MAnalysisModule::SetAliAdInsertScreenEvent(int insertScreenKey) {
    showing()._ALiAd_InsertScreen_ID = insertScreenKey;
}

// Must come before the video shows: the name kept here is what the later "Showed" and "Click"
// steps are filed under.
void MAnalysisModule::LogGAVideoEventTryShow(const std::string& name) {
    showing().preVideoDesign = name;
    LogGAVideoEvent(name, "Tryshow");
}

void MAnalysisModule::Video_FillingReady(const std::string& name) {
    LogGAVideoEvent(name, "Filling.ready");
}

void MAnalysisModule::Video_FillingFail(const std::string& name) {
    LogGAVideoEvent(name, "Filling.fail");
}

// Relies on the name and key set before the video was asked for. Without them the overall
// "Video:Showed" step, the attribution events and the daily count still go out, but nothing is
// sent per placement or to the statistics module.
void MAnalysisModule::OnShowVideoCallBack(const QvADArgs& ad) {
    LogGAVideoEventWhenShow();
    TrackAd(MAdjustAnalysis::WatchADToken(), ad);
    SendAliAdEvent(EALADType::video, EALADEvent::play);
    M::Archive().operateEventRecord().AddWatchVideoCountDaily();
}

void MAnalysisModule::OnClickVideoCallBack(const QvADArgs& ad) {
    LogGAVideoEventWhenClick();
    TrackAd(MAdjustAnalysis::WatchADandClickToken(), ad);
    SendAliAdEvent(EALADType::video, EALADEvent::click);
    M::Archive().operateEventRecord().AddClickVideoCountDaily();
}

// Forgets the placement, so that a later video shown without a name or key of its own is not
// credited to this one.
void MAnalysisModule::OnCloseVideoCallBack(const QvADArgs&) {
    showing().preVideoDesign.clear();
    showing()._ALiAd_Video_ID = kNone;
}

// Uses the same attribution token as a shown video, so there only the callback parameters, such as
// `ad_adtype`, can tell the two apart. The daily counts are kept separately.
void MAnalysisModule::OnShowInsertScreenCallBack(const QvADArgs& ad) {
    SendAliAdEvent(EALADType::insert_screen, EALADEvent::play);
    MGAAnalysis::LogGADesignEvent("InserAD:Showed");
    TrackAd(MAdjustAnalysis::WatchADToken(), ad);
    M::Archive().operateEventRecord().AddWatchInsertCountDaily();
}

void MAnalysisModule::OnClickInsertScreenCallBack(const QvADArgs& ad) {
    SendAliAdEvent(EALADType::insert_screen, EALADEvent::click);
    MGAAnalysis::LogGADesignEvent("InserAD:Clicked");
    TrackAd(MAdjustAnalysis::WatchADandClickToken(), ad);
    M::Archive().operateEventRecord().AddClickInsertCountDaily();
}

void MAnalysisModule::OnCloseInsertScreenCallBack(const QvADArgs&) {
    showing()._ALiAd_InsertScreen_ID = kNone;
}

// Looks only at the new count, so reaching stage 10 sends the token of that milestone whatever the
// count was before.
void MAnalysisModule::OnItemChange(EItem item, int /*oldCount*/, int newCount) {
    if (item == EItem::GAMESTAGE) MAdjustAnalysis::LogMilestone(MAdjustAnalysis::GameStageDaily2TokenDict(), newCount);
}

void MAnalysisModule::OnLoginFbSuccess() {
    MAdjustAnalysis::LogAdjustLogToken(MAdjustAnalysis::LoginFBToken());
}

}  // namespace Menagerie
