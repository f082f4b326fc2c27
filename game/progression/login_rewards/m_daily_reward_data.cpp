/*
 * Grants at most one login reward per calendar day and keeps the record in three saved fields.
 * Try2ToGetReward changes them only once every check has passed, so a refusal leaves the record as
 * it was. GetRowData chooses the reward's row by the player's segment and stage.
 */
#include "game/progression/login_rewards/m_daily_reward_data.h"

#include <limits>

#include "framework/tables/progression_tables.h"
#include "framework/tables/service_tables.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/tools/m_extand.h"
#include "game/progression/rewards.h"
#include "game/services/segments/m_segment_module.h"
#include "platform/core/fields.h"
#include "platform/core/keep_in_range.h"

namespace Menagerie {

std::optional<DailyReward> MDailyRewardData::Try2ToGetReward() {
    const MOpenModule* features = V::Module<MOpenModule>();
    if (!features || !features->HasFunction(EFunction::DailyReward)) return std::nullopt;

    const DateTime today = MArchive::now().date();
    // Whole days are compared, and only a later one will do: a clock set back yields nothing until
    // it passes the recorded day.
    if (today <= DateTime::Parse(_lastTimeStr).value_or(DateTime()).date()) return std::nullopt;

    const int stage = M::ItemModule().GetGameStage();
    const Daily_rewardRowData* row = GetRowData(stage, M::SegmentModule().GetPlayerSegmentConfigKey());
    // `_lastGetReward` holds the stage at the last reward. With a limit of 3, a player who stays
    // at stage 5 gets counts 1, 2 and 3 and then nothing, until stage 6 starts again at 1.
    const bool hasAdvanced = stage > _lastGetReward;
    if (!row || (!hasAdvanced && _continuousCount >= row->limit)) return std::nullopt;

    _continuousCount = hasAdvanced ? 1 : _continuousCount + 1;
    _lastGetReward = stage;
    _lastTimeStr = today.ToString();
    return DailyReward{MExtand::GetItemListFromDailyData(*row), row->key};
}

// The first row in the segment's order whose range holds the stage wins, and the table's first row
// stands in when none does. An unknown segment gives null, and so no reward.
const Daily_rewardRowData* MDailyRewardData::GetRowData(int stage, int segmentKey) {
    const Segment_configRowData* segment = V::RowData<Segment_configRowData>(segmentKey);
    if (!segment) return nullptr;

    for (const int key : segment->daily_rewards_key) {
        const Daily_rewardRowData* row = V::RowData<Daily_rewardRowData>(key);
        if (row && IsStageWithin(row->level_progress, stage)) return row;
    }
    return V::RowDataByIndex<Daily_rewardRowData>(0);
}

void MDailyRewardData::MendAfterReading(const FieldPath& path, int stage) {
    // A saved stage above the real one would hide the player's progress until it was overtaken.
    // The inner `max` keeps the range valid for a negative stage.
    KeepInRange(FieldPath{&path, "_lastGetReward"}, _lastGetReward, 0, std::max(0, stage));
    KeepInRange(FieldPath{&path, "_continuousCount"}, _continuousCount, 0, std::numeric_limits<int>::max());
}

void MDailyRewardData::Fields(FieldVisitor& field) {
    field("_lastGetReward", _lastGetReward);
    field("_continuousCount", _continuousCount);
    field("_lastTimeStr", _lastTimeStr);
}

}  // namespace Menagerie
