// The entry's dealings with the outside services.

#include "framework/core/v_tools.h"
#include "game/foundation/launch/m_entry.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/services/analytics/m_analysis_module.h"
#include "game/services/analytics/m_analytics_service.h"
#include "game/services/sdk/qorva_sdk_util.h"
#include "game/services/segments/m_segment_module.h"
#include "game/services/statistics/m_operate_event_record.h"
#include "game/services/statistics/m_statistics_module.h"
#include "platform/core/time.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"
#include "platform/services/system_sheet.h"

namespace Menagerie {
namespace {

constexpr float kAnalyticsIdDelaySeconds = 30;
// Counted in frames, not seconds: at 60 frames a second this is about 17 seconds, and the 40
// frames for the country are about two thirds of one.
constexpr int kAnalyticsIdPollFrames = 1000;
constexpr int kCountryPollFrames = 40;

}  // namespace

void MEntry::SetUpAnalytics() {
    // When SetUpOnce returns false the countdown stays at 0, and PollAnalyticsID then has nothing
    // to do.
    if (MAnalyticsService::Current().SetUpOnce()) _isWaiting2LoadAnalyticsID = kAnalyticsIdDelaySeconds;
}

void MEntry::GiveSheetTexts() {
    const auto text = [](int key) { return VTools::GetLanguageText(key); };
    // Designated initializers must follow the order in which the fields are declared, so a new
    // text belongs at its field's place in this list.
    SheetTexts::Current() = {.cancel = text(101101),
                             .buy = text(101102),
                             .storeNote = text(101103),
                             .signIn = text(101104),
                             .accountNote = text(101105),
                             .rewardedVideo = text(101106),
                             .advertisement = text(101107),
                             .adNote = text(101108),
                             .close = text(101109),
                             .rewardEarned = text(101110),
                             .thanksForWaiting = text(101111),
                             .leaveTheGame = text(101112),
                             .exitNote = text(101113),
                             .stay = text(101114),
                             .leave = text(101115)};
}

void MEntry::StartOutsideServices() {
    RemoteConfig::Current().Fetch();
    QorvaSDKUtil::BeginToLoadAds();
    DesignAnalytics::Current().Initialize();
    M::AnalysisModule().BeginTimer();
    // The first attempt is made at once. If it yields nothing, it sets the flag that keeps
    // PollCountry trying.
    ReadCountry();
}

void MEntry::PollCountry() {
    if (_isGettingCountry && Time::frameCount() % kCountryPollFrames == 0) ReadCountry();
}

void MEntry::ReadCountry() {
    const std::string code = QorvaSDKUtil::GetGeo();
    // An empty code means that the country is not known yet, so the flag stays up and the next
    // poll asks again. The first code that arrives lowers it, and is passed on once to the
    // segments and the statistics.
    _isGettingCountry = code.empty();
    if (_isGettingCountry) return;

    M::SegmentModule().SetCountry(code);
    MStatisticsModule::ModuleInstance().SendUserData(EUserInfo::country, code);
}

void MEntry::PollAnalyticsID() {
    MAnalyticsService& service = MAnalyticsService::Current();
    // First stage: the countdown. It is entered only while the time is above 0, so the frame that
    // crosses 0 is the last one here and the fetch begins at most once per countdown.
    if (_isWaiting2LoadAnalyticsID > 0) {
        _isWaiting2LoadAnalyticsID -= Time::deltaTime();
        // Stays false on each frame before the last. On the last one the service's answer decides
        // whether the polling below starts.
        _isGettingAnalyticsID = _isWaiting2LoadAnalyticsID <= 0 && service.GetisBeginGetAnalysisID();
        if (_isGettingAnalyticsID) service.Begin2GetAnalysisID();
    }
    // Second stage: the polling, on frames whose number is a multiple of 1000. It stands after the
    // countdown, which has to run every frame.
    if (!_isGettingAnalyticsID || Time::frameCount() % kAnalyticsIdPollFrames != 0) return;

    auto* statistics = GetModule<MStatisticsModule>();
    // Leaves the flag up, so an id that is still empty is looked for again 1000 frames later. The
    // flag falls only after sending, which keeps the id from being sent twice.
    if (!statistics || service.GetAnalysisID().empty()) return;
    statistics->SendUserData(EUserInfo::analytics_id, service.GetAnalysisID());
    _isGettingAnalyticsID = false;
}

void MEntry::AddPlayTime() {
    MAnalysisModule* analysis = GetModule<MAnalysisModule>();
    if (!analysis) return;
    // The stretch just ended is added to the save's total and the timer starts again at once, so
    // that the next pause adds a new stretch and not the same one again.
    M::Archive().operateEventRecord().AddAllPlayTime(analysis->EndTimer());
    analysis->BeginTimer();
}

}  // namespace Menagerie
