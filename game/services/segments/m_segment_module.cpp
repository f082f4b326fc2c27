/*
 * Keeps the player's segment key current as the facts behind it change. DoStart collects the first
 * facts, SetCountry and OnItemChange later alter them and set a dirty flag, and DoUpdate turns
 * that flag into at most one recalculation per frame through UpdateSegment. It also sends the
 * bucket properties to analytics after a starting delay, and polls for the install source until
 * one is found.
 */
#include "game/services/segments/m_segment_module.h"

#include "framework/tables/service_tables.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/save/m_completed_purchase.h"
#include "game/services/analytics/m_adjust_start_custom.h"
#include "game/services/analytics/m_analytics_service.h"
#include "game/services/statistics/m_statistics_module.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace Menagerie {
namespace {

constexpr float kUserPropertyDelaySeconds = 30;
// Any negative value would do as the mark that the delay has run out: DoUpdate tests for above
// zero, UpdateSegment for below zero.
constexpr float kDelayOver = -10;
constexpr int kAttributionPollFrames = 40;

}  // namespace

MSegmentModule& M::SegmentModule() {
    return V::RequiredModule<MSegmentModule>();
}

void MSegmentModule::DoStart() {
    M::ItemModule().onItemChange.Subscribe(*this, [this](EItem item, int, int count) { OnItemChange(item, count); });

    mSegmentArgs = {.paidDollar = M::Archive().payEventRecord().PayMoney, .gamestage = M::ItemModule().GetGameStage()};
    if (const std::optional<DateTime> firstLaunch = DateTime::Parse(M::Archive().firstLaunchDateTime())) {
        // Only dates are compared, so a first launch at 23:50 counts as 1 day at 00:10. A first
        // launch dated after the current day gives 0, not a negative offset.
        mSegmentArgs.offsetDay = std::max((MArchive::now().date() - firstLaunch->date()).days(), 0);
    }
    _delaySetUserProperty = kUserPropertyDelaySeconds;
    _isDirty2UpdateSegment = _isDirty2AdjustAttribution = true;
}

void MSegmentModule::DoUpdate() {
    VModule::DoUpdate();
    // The flag is cleared before the update, so a change made while UpdateSegment runs is kept for
    // the next frame.
    if (std::exchange(_isDirty2UpdateSegment, false)) UpdateSegment();

    if (_delaySetUserProperty > 0) {
        _delaySetUserProperty -= Time::deltaTime();
        if (_delaySetUserProperty <= 0) {
            SetAnalyticsProperty(M::Archive().playerSegment().GetSegmentDimensions());
            _delaySetUserProperty = kDelayOver;
        }
    }
    if (_isDirty2AdjustAttribution && Time::frameCount() % kAttributionPollFrames == 0) GetAdjustNetworkAndCampaign();
}

const Segment_configRowData* MSegmentModule::segmentRow() const {
    return V::RowData<Segment_configRowData>(_playerSegmentConfigKey);
}

void MSegmentModule::SetCountry(const std::string& code) {
    mSegmentArgs.country = code;
    _isDirty2UpdateSegment = true;
}

void MSegmentModule::OnItemChange(EItem item, int newCount) {
    if (item != EItem::GAMESTAGE) return;
    mSegmentArgs.gamestage = newCount;
    _isDirty2UpdateSegment = true;
}

void MSegmentModule::UpdateSegment() {
    MPlayerSegment& segment = M::Archive().playerSegment();
    const int key = segment.UpdateAndGetSegmentConfigKey(mSegmentArgs);
    // While _isFirst is set, the key is reported even if it equals the stored one. The exchange
    // stands left of the && so that the flag is cleared whatever the comparison would give.
    if (!std::exchange(_isFirst, false) && key == _playerSegmentConfigKey) return;

    _playerSegmentConfigKey = key;
    if (const Segment_configRowData* row = segmentRow()) {
        MStatisticsModule::ModuleInstance().SendUserData(EUserInfo::user_group, row->segment_name);
    }
    // During the starting delay nothing is sent here, because DoUpdate sends the saved buckets
    // itself when the delay ends.
    if (_delaySetUserProperty < 0) SetAnalyticsProperty(segment.GetSegmentDimensions());
    if (V::logEnable()) Log::Info("用户分群重定义 _playerSegmentConfigKey = {}", key);
}

void MSegmentModule::GetAdjustNetworkAndCampaign() {
    const std::optional<InstallSource> source = MAdjustStartCustom::TryGetAdjustAttribution();
    if (!source) return;

    Log::Info("获取到用户来源");
    mSegmentArgs.network = source->network;
    mSegmentArgs.campaign = source->campaign;
    _isDirty2AdjustAttribution = false;
    MStatisticsModule::ModuleInstance().SendUserData(
        VStatisticsRecord{{EUserInfo::campaign_name, source->campaign}, {EUserInfo::network_name, source->network}},
        false);
}

void MSegmentModule::SetAnalyticsProperty(const MPlayerSegment::Buckets& buckets) {
    const auto* sheet = V::SheetData<Segment_dimensionsSheetData>();
    for (const int bucket : buckets.values()) {
        // A bucket with no row in the table is passed over, and without the sheet nothing is sent.
        const Segment_dimensionsRowData* row = sheet ? sheet->GetRowData(bucket) : nullptr;
        if (row) MAnalyticsUserProperty::SetUserProperty(row->AnalyticsType, row->attribute_name);
    }
}

}  // namespace Menagerie
