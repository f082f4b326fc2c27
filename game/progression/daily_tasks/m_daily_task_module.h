#pragma once

#include <map>

#include "framework/core/v_module.h"
#include "game/foundation/events/game_event_args.h"
#include "game/foundation/items/e_function.h"
#include "game/progression/daily_tasks/m_daily_task.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/core/ordered_map.h"

namespace Menagerie {

class MArchive;
struct MDailyTaskSaveData;

/// A daily task has reached its goal.
struct MDailyTaskProgressFullEventArgs
    : EventArgs<MDailyTaskProgressFullEventArgs, EBaseEventArgsIdEnum::MDailyTaskProgressFullEventArgs> {};

/// Draws up to four tasks for each calendar day, counts their progress and pays their rewards.
class MDailyTaskModule final : public VModule {
public:
    /// A task's new state, and whether its reward has just been paid.
    using TaskListener = std::function<void(const MDailyTaskData&, bool)>;

    /// There is a new set of tasks.
    Event<> onUpdateAllDailyTask;
    /// The countdown to the next day, once a second.
    Event<const std::string&> onUpdateRemainTime;

    /// The one way in for progress. A parameter of 0 counts for every task of the type.
    void ModifyDailyTaskProgress(MDailyTaskTypeEnum type, int amount, int parameter = 0);
    /// Pays a task's reward, once. The caller sees to it that the task is finished.
    void FireGetReward(int rowKey);

    bool HasRewardWait2Get() const;
    /// In the order in which they are shown.
    std::vector<int> GetAllDailyTaskRowKey() const;
    /// Null for an unknown key. Good until the day changes.
    const MDailyTaskData* TryGetTaskEventArgs(int rowKey) const;
    /// What `onUpdateRemainTime` says at that time.
    std::string RemainTimeText(DateTime time) const;

    /// The listener hears of that task for as long as its owner lives.
    void AddUICompListener(int rowKey, const Owner& owner, TaskListener listener);

    /// While it is set, a new day waits and the old tasks stay.
    bool LockUpdate() const { return _lockUpdate; }
    void SetLockUpdate(bool lock) { _lockUpdate = lock; }

    void Initialize() override;
    void DoStart() override;
    void DoDestroy() override;

private:
    MDailyTaskSaveData& record() const;
    bool CheckInit() const;

    void CreateDailyTask();
    void RestoreSavedTasks();
    void DrawNewTasks();
    void CleanDailyTask();
    void RenewDailyTask();
    void OnFunctionChange2Open(EFunction feature, bool isOpen);
    void onDateTimeUpdate(DateTime time);

    std::shared_ptr<MArchive> m_Archive;
    bool m_Inited = false;
    bool _lockUpdate = false;
    OrderedMap<int, MDailyTask> m_Rowkey2TaskEntity;
    std::map<int, Event<const MDailyTaskData&, bool>> m_Type2UpdateUIEvent;  ///< By row key.
};

}  // namespace Menagerie
