#pragma once

#include <vector>

#include "framework/tables/progression_tables.h"
#include "game/progression/daily_tasks/m_daily_task.h"
#include "platform/core/date_time.h"

namespace Platform {
class FieldVisitor;
struct FieldPath;
}  // namespace Platform

namespace Menagerie {

/// One saved task.
struct MDailyTaskSave {
    int rowKey = 0;
    int daylyTag = 0;
    int CurrentProgress = 0;
    bool IsFinish = false;  ///< Never set; stored saves have it.
    bool IsGotReward = false;

    void CopyToMTaskEventArgs(MDailyTaskData& data) const;
    void CopyToSelf(const MDailyTaskData& data);
    void Fields(FieldVisitor& field);
};

/// Today's tasks, and the rewards that earlier days left unclaimed.
struct MDailyTaskSaveData {
    /// Tags are only compared for equality, so a clock that is set back also starts a new day.
    static int GetDayTag(DateTime time) { return time.year() * 1000 + time.dayOfYear(); }

    int GetDayTag() const { return daylyTag; }
    bool IsDayChanged(DateTime time) const { return GetDayTag(time) != daylyTag; }
    /// Moves on to that time's day. True when it is another.
    bool UpdateDayMessage(DateTime time);
    /// Forgets today's tasks. With the table, those that are finished and unclaimed become lost rewards.
    void CleanAllDayTaskSave(const DailytaskSheetData* sheet);

    const std::vector<MDailyTaskSave>& todayTaskSave() const { return _todayTaskSave; }
    // Both refuse a task of another day.
    void AddDailyTaskSave(const MDailyTaskData& data);
    void Save(const MDailyTaskData& data);

    bool HasLostDailyTaskReward() const { return !_lastTaskReward.empty(); }
    /// By row key, so a task that was left unclaimed on several days pays once.
    OrderedMap<int, MProductItem> GetLostDailyTaskReward(const DailytaskSheetData& sheet) const;
    void CleanLostDailyTaskReward() { _lastTaskReward.clear(); }

    void Fields(FieldVisitor& field);
    /// Of a save just read: today's tasks and the lost rewards keep one entry to each row of the Dailytask table, the
    /// first. A reward lost on several days pays once anyway.
    void MendAfterReading(const FieldPath& path);

private:
    bool CheckDailyTag(int tag) const;

    int daylyTag = 0;
    std::vector<MDailyTaskSave> _todayTaskSave;
    std::vector<int> _lastTaskReward;
};

}  // namespace Menagerie
