/*
 * Keeps the saved form of the day's tasks and the keys of finished tasks whose rewards were not
 * claimed in time. One day tag covers the whole list, and additions and updates must carry it.
 * When the list is cleaned, unclaimed finished tasks move to the lost rewards, which are turned
 * into items only when asked for.
 */
#include "game/progression/daily_tasks/m_daily_task_save_data.h"

#include "framework/tables/table_lookup.h"
#include "game/progression/rewards.h"
#include "platform/core/fields.h"
#include "platform/core/keep_in_range.h"
#include "platform/core/log.h"

namespace Menagerie {

void MDailyTaskSave::CopyToMTaskEventArgs(MDailyTaskData& data) const {
    data.rowKey = rowKey;
    data.daylyTag = daylyTag;
    // A saved 7 against a goal of 5 becomes 5, and a saved -2 becomes 0. The lower bound is
    // applied last, so even a negative goal gives 0.
    data.CurrentProgress = std::max(std::min(CurrentProgress, data.MaxProgress), 0);
    data.IsGotReward = IsGotReward;
}

void MDailyTaskSave::CopyToSelf(const MDailyTaskData& data) {
    rowKey = data.rowKey;
    daylyTag = data.daylyTag;
    CurrentProgress = data.CurrentProgress;
    IsGotReward = data.IsGotReward;
}

void MDailyTaskSave::Fields(FieldVisitor& field) {
    field("rowKey", rowKey);
    field("daylyTag", daylyTag);
    field("CurrentProgress", CurrentProgress);
    field("IsFinish", IsFinish);
    field("IsGotReward", IsGotReward);
}

bool MDailyTaskSaveData::UpdateDayMessage(DateTime time) {
    // Compared before the tag is overwritten, so a change is reported once and the caller must act
    // on it then. Day 366 of year 4 has tag 4366 and the next day 5001.
    const bool isChanged = IsDayChanged(time);
    daylyTag = GetDayTag(time);
    return isChanged;
}

void MDailyTaskSaveData::CleanAllDayTaskSave(const DailytaskSheetData* sheet) {
    // The list is emptied at once and the loop runs over the old entries. With a goal of 5, an
    // unclaimed task at 5 is kept as lost and one at 4 is dropped; without a sheet nothing is
    // kept.
    for (const MDailyTaskSave& task : std::exchange(_todayTaskSave, {})) {
        const DailytaskRowData* row = sheet && !task.IsGotReward ? sheet->GetRowData(task.rowKey) : nullptr;
        if (row && task.CurrentProgress >= row->request) _lastTaskReward.push_back(task.rowKey);
    }
}

void MDailyTaskSaveData::AddDailyTaskSave(const MDailyTaskData& data) {
    if (!CheckDailyTag(data.daylyTag)) return;
    // One entry for each key is the rule here, as Save writes to every entry that has the key.
    if (std::ranges::count(_todayTaskSave, data.rowKey, &MDailyTaskSave::rowKey) > 0) {
        return Log::Error("任务被重复添加了?为什么呢? id = {}", data.rowKey);
    }
    _todayTaskSave.emplace_back().CopyToSelf(data);
}

void MDailyTaskSaveData::Save(const MDailyTaskData& data) {
    if (!CheckDailyTag(data.daylyTag)) return;
    for (MDailyTaskSave& task : _todayTaskSave) {
        if (task.rowKey == data.rowKey) task.CopyToSelf(data);
    }
}

OrderedMap<int, MProductItem> MDailyTaskSaveData::GetLostDailyTaskReward(const DailytaskSheetData& sheet) const {
    OrderedMap<int, MProductItem> rewards;
    for (const int key : _lastTaskReward) {
        const DailytaskRowData* row = sheet.GetRowData(key);
        // Keys whose row is gone or names no reward are passed over, but stay in the list until it
        // is cleared.
        if (const auto reward = row ? RewardOf(row->reward) : std::nullopt) rewards.Add(key, *reward);
    }
    return rewards;
}

void MDailyTaskSaveData::Fields(FieldVisitor& field) {
    field("daylyTag", daylyTag);
    field("_todayTaskSave", _todayTaskSave);
    field("_lastTaskReward", _lastTaskReward);
}

void MDailyTaskSaveData::MendAfterReading(const FieldPath& path) {
    const auto tasks = Tables::KnownRows::Of<DailytaskSheetData>();
    // Without table rows every key would look unknown and the whole save would be emptied, so it
    // is left as it was read.
    if (tasks.empty()) return;
    KeepOnePerKnownKey(
        FieldPath{&path, "_todayTaskSave"}, tasks.what(), _todayTaskSave,
        [](const MDailyTaskSave& task) { return task.rowKey; }, tasks);
    KeepOnePerKnownKey(
        FieldPath{&path, "_lastTaskReward"}, tasks.what(), _lastTaskReward, [](int key) { return key; }, tasks);
}

bool MDailyTaskSaveData::CheckDailyTag(int tag) const {
    if (tag != daylyTag) Log::Error("新增的每日任务日期对不上?是不是哪里出错了?");
    return tag == daylyTag;
}

}  // namespace Menagerie
