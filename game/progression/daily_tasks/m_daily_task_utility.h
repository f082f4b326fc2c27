#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/progression/daily_tasks/m_daily_task.h"

namespace Trelix {
struct DailytaskRowData;
}

/// From the rows of the Dailytask table to a day's tasks.
namespace Menagerie::MDailyTaskUtility {

inline constexpr std::size_t kMostTasks = 4;

using RowList = std::vector<const DailytaskRowData*>;

/// Draws a day's rows from those that suit the stage.
RowList CreateAvailableDailyTaskList(std::span<const DailytaskRowData> rows, int gamestage);
/// Draws one mandatory row, and then free rows of different goals until there are enough.
RowList GetRealDailyTaskList(const RowList& available);

/// An unknown name is logged, and counts as `item_use`.
MDailyTaskTypeEnum String2MDailyTaskTypeEnum(std::string_view goal);
/// A task without progress; empty for a row that names no reward.
std::optional<MDailyTaskData> InitMTaskDataFromRowData(const DailytaskRowData& row);

}  // namespace Menagerie::MDailyTaskUtility
