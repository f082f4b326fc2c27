/*
 * Filters the table by stage and reward, draws a varied set of rows and turns a row into a fresh
 * task. The lists hold pointers into the caller's rows, so those rows must outlive them. Drawing
 * is random, but the limits on mandatory rows and repeated goals hold for each set.
 */
#include "game/progression/daily_tasks/m_daily_task_utility.h"

#include "framework/tables/progression_tables.h"
#include "game/progression/rewards.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace Menagerie::MDailyTaskUtility {
namespace {

// Gives an iterator rather than an element so that the caller can also erase what was drawn. The
// candidates must not be empty, as callers dereference the result.
template <class T>
auto DrawFrom(const std::vector<T>& candidates) {
    return candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
}

}  // namespace

RowList CreateAvailableDailyTaskList(std::span<const DailytaskRowData> rows, int gamestage) {
    RowList available;
    for (const DailytaskRowData& row : rows) {
        if (IsStageWithin(row.level_interval, gamestage) && RewardOf(row.reward)) available.push_back(&row);
    }
    return GetRealDailyTaskList(available);
}

RowList GetRealDailyTaskList(const RowList& available) {
    RowList mandatory;
    OrderedMap<std::string, RowList> freeByGoal;
    for (const DailytaskRowData* row : available) {
        (row->must_appear == 1 ? mandatory : freeByGoal[row->goal]).push_back(row);
    }

    RowList chosen;
    // At most one mandatory row is used; the others sit out, since they are in no free group.
    if (!mandatory.empty()) chosen.push_back(*DrawFrom(mandatory));

    std::vector<RowList> groups = freeByGoal.values();
    // With one mandatory row and five free goals this adds three rows; with no mandatory row and
    // two goals the set ends at two. The goal is drawn before the row, so having many rows does
    // not favour a goal.
    while (chosen.size() < kMostTasks && !groups.empty()) {
        const auto group = DrawFrom(groups);
        chosen.push_back(*DrawFrom(*group));
        groups.erase(group);
    }
    return chosen;
}

MDailyTaskTypeEnum String2MDailyTaskTypeEnum(std::string_view goal) {
    constexpr auto names = EnumNames(MDailyTaskTypeEnum{});
    // The position of the name becomes the enum value, so EnumNames must keep the order of the
    // enum: "level_win" is at 1.
    const auto name = std::find(names.begin(), names.end(), goal);
    if (name != names.end()) return static_cast<MDailyTaskTypeEnum>(name - names.begin());

    Log::Error("枚举的string不对劲");
    return MDailyTaskTypeEnum::item_use;
}

std::optional<MDailyTaskData> InitMTaskDataFromRowData(const DailytaskRowData& row) {
    const std::optional<MProductItem> reward = RewardOf(row.reward);
    if (!reward) return std::nullopt;

    // The day tag stays 0 here, and the caller has to set it.
    return MDailyTaskData{.dailyTaskTypeEnum = String2MDailyTaskTypeEnum(row.goal),
                          .rowKey = row.key,
                          .MaxProgress = row.request,
                          .titleDesc = row.description,
                          .iconName = row.icon,
                          .taskParamerter = row.parameter,
                          .rewardID = static_cast<int>(reward->item),
                          .rewardCount = reward->count};
}

}  // namespace Menagerie::MDailyTaskUtility
