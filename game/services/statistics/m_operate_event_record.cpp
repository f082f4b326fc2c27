/*
 * Counts shop openings, logins, play time and ads, and checks the new totals against attribution
 * milestones. Shop openings and play time go through the save's token record, which sends a token
 * once ever, while logins and ads are passed to LogMilestone. The ad counts and the daily task
 * flag are reset for a new day; the other totals keep growing.
 */
#include "game/services/statistics/m_operate_event_record.h"

#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/services/analytics/m_adjust_analysis.h"
#include "game/services/statistics/m_adjust_token_record.h"

namespace Menagerie {
namespace {

constexpr int kShopOpeningsOfARegular = 5;

// Saturating keeps a count from wrapping round to a negative number, which would fall below every
// positive milestone.
void Raise(int& count) {
    count = SaturatingAdd(count, 1);
}

}  // namespace

void MOperateEventRecord::AddPlayerOpenShopCount() {
    Raise(PlayerOpenShopCount);
    if (AllOpenShopCount < kShopOpeningsOfARegular) return;
    M::Archive().adjustTokenRecord().SendOnceEver(MAdjustAnalysis::OPEN_SHOP_COUNT_Token());
}

void MOperateEventRecord::AddAllOpenShopCount() {
    Raise(AllOpenShopCount);
}

void MOperateEventRecord::AddAllLoginCount() {
    Raise(AllLoginCount);
    MAdjustAnalysis::LogMilestone(MAdjustAnalysis::LoginDayCount2TokenDict(), AllLoginCount);
}

// Takes the seconds since the last call, not a running total. The whole sum is compared, so one
// long stretch can send several milestones together.
void MOperateEventRecord::AddAllPlayTime(float seconds) {
    AllPlayTime += seconds;
    M::Archive().adjustTokenRecord().SendReached(MAdjustAnalysis::PlayTime2TokenDict(), AllPlayTime);
}

int MOperateEventRecord::AllAdWatchCount() const {
    return SaturatingAdd(WatchADVideoCountDaily, WatchADInsertCountDaily);
}

int MOperateEventRecord::AllAdClickCount() const {
    return SaturatingAdd(ClickADVideoCountDaily, ClickADInsertCountDaily);
}

// The count must be raised before AllAdWatchCount adds up both kinds, or this ad would be left
// out. With 3 videos and 1 insert watched, another insert reports 5.
void MOperateEventRecord::SendWatchAdAdjustToken(int& count) {
    Raise(count);
    MAdjustAnalysis::LogMilestone(MAdjustAnalysis::WatchADDaily2TokenDict(), AllAdWatchCount());
}

// Follows the same order for clicks, which have their own counts and milestones.
void MOperateEventRecord::SendClickAdAdjustToken(int& count) {
    Raise(count);
    MAdjustAnalysis::LogMilestone(MAdjustAnalysis::ClickADDaily2TokenDict(), AllAdClickCount());
}

void MOperateEventRecord::ClearMOperateEventRecordOfDay() {
    DailyTaskStatisticsState = false;
    WatchADVideoCountDaily = ClickADVideoCountDaily = WatchADInsertCountDaily = ClickADInsertCountDaily = 0;
}

void MOperateEventRecord::Fields(FieldVisitor& field) {
    field("PlayerOpenShopCount", PlayerOpenShopCount);
    field("AllOpenShopCount", AllOpenShopCount);
    field("AllLoginCount", AllLoginCount);
    field("AllPlayTime", AllPlayTime);
    field("WatchADVideoCountDaily", WatchADVideoCountDaily);
    field("ClickADVideoCountDaily", ClickADVideoCountDaily);
    field("WatchADInsertCountDaily", WatchADInsertCountDaily);
    field("ClickADInsertCountDaily", ClickADInsertCountDaily);
    field("DailyTaskStatisticsState", DailyTaskStatisticsState);
}

}  // namespace Menagerie
