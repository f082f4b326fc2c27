/*
 * Holds the day's tasks in memory, writes progress and claims through to the archive's record, and
 * then tells the listeners. On start the tasks are restored from the record or, when it has none,
 * drawn from the table. Progress, payment and lookups by key pass through CheckInit and do nothing
 * until DoStart has finished. Heartbeats watch for a new day, which replaces the whole set. The
 * task map and the listener map share row keys and are emptied together.
 */
#include "game/progression/daily_tasks/m_daily_task_module.h"

#include "framework/tables/table_rows.h"
#include "game/foundation/events/m_event_module.h"
#include "game/foundation/events/m_heart_beat_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/tools/format_countdown.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/progression/daily_tasks/m_daily_task_save_data.h"
#include "game/progression/daily_tasks/m_daily_task_utility.h"
#include "platform/core/log.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

MDailyTaskModule& M::DailyTaskModule() {
    return V::RequiredModule<MDailyTaskModule>();
}

void MDailyTaskModule::Initialize() {
    VModule::Initialize();
    m_Archive = M::Archive().SharedAs<MArchive>();
}

void MDailyTaskModule::DoStart() {
    VModule::DoStart();
    // The day is settled before any task is created: on a new day the old entries leave the
    // record, so CreateDailyTask finds it empty and draws instead of restoring yesterday's set.
    if (record().UpdateDayMessage(MArchive::now())) CleanDailyTask();
    CreateDailyTask();

    M::HeartBeatModule().onTimeHeartbeat.Subscribe(*this, [this](DateTime time) { onDateTimeUpdate(time); });
    M::OpenModule().onFunctionChange2Open.Subscribe(
        *this, [this](EFunction feature, bool isOpen) { OnFunctionChange2Open(feature, isOpen); });
    MGamePlaySingle::Current().onNotifyGameResult.Subscribe(*this, [this](EGameProgresss result) {
        if (result == EGameProgresss::Victory) ModifyDailyTaskProgress(MDailyTaskTypeEnum::level_win, 1);
    });
    m_Inited = true;
}

void MDailyTaskModule::DoDestroy() {
    if (std::exchange(m_Inited, false)) CleanDailyTask();
    m_Archive = nullptr;
    VModule::DoDestroy();
}

void MDailyTaskModule::ModifyDailyTaskProgress(MDailyTaskTypeEnum type, int amount, int parameter) {
    if (!CheckInit() || amount < 1) return;

    for (auto& [rowKey, task] : m_Rowkey2TaskEntity) {
        // AddProgress refuses a finished task, so the full event fires once for each task, on the
        // step that reaches the goal. At 3 of 5, an amount of 4 adds only 2, and the next call
        // skips the task.
        if (!task.Counts(type, parameter) || !task.AddProgress(amount)) continue;

        record().Save(task.GetTaskEventArgs());
        m_Type2UpdateUIEvent[rowKey].Raise(task.GetTaskEventArgs(), false);
        if (task.HasRewardWait2Get()) M::EventModule().FireNow(MDailyTaskProgressFullEventArgs());
    }
}

void MDailyTaskModule::FireGetReward(int rowKey) {
    MDailyTask* task = CheckInit() ? m_Rowkey2TaskEntity.Find(rowKey) : nullptr;
    // GotReward sets the flag as it tests it, so a second call for the same key stops here and
    // pays nothing.
    if (!task || !task->GotReward()) return;

    // This is a copy, so it stays valid for the listeners even if something called in between
    // clears the task map.
    const MDailyTaskData data = task->GetTaskEventArgs();
    record().Save(data);
    M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(data.reward().item, data.rewardCount,
                                                               EResourcePointKey::daily_task, rowKey);
    m_Type2UpdateUIEvent[rowKey].Raise(data, true);
}

bool MDailyTaskModule::HasRewardWait2Get() const {
    return std::ranges::any_of(m_Rowkey2TaskEntity, [](const auto& entry) { return entry.second.HasRewardWait2Get(); });
}

std::vector<int> MDailyTaskModule::GetAllDailyTaskRowKey() const {
    return CheckInit() ? m_Rowkey2TaskEntity.keys() : std::vector<int>();
}

const MDailyTaskData* MDailyTaskModule::TryGetTaskEventArgs(int rowKey) const {
    const MDailyTask* task = CheckInit() ? m_Rowkey2TaskEntity.Find(rowKey) : nullptr;
    return task ? &task->GetTaskEventArgs() : nullptr;
}

std::string MDailyTaskModule::RemainTimeText(DateTime time) const {
    // While the lock holds back a new day, the record still carries the old one and the text stays
    // at zero. Otherwise it counts to the next midnight: at 21:30 two and a half hours remain.
    return record().IsDayChanged(time) ? "00:00:00" : FormatCountdown(time.date().AddDays(1) - time);
}

void MDailyTaskModule::AddUICompListener(int rowKey, const Owner& owner, TaskListener listener) {
    // The subscription goes when the set is replaced, so listeners must register again after
    // onUpdateAllDailyTask.
    m_Type2UpdateUIEvent[rowKey].Subscribe(owner, std::move(listener));
}

MDailyTaskSaveData& MDailyTaskModule::record() const {
    return m_Archive->DailyTaskSaveData();
}

bool MDailyTaskModule::CheckInit() const {
    if (!m_Inited) Log::Warning("MDailyTaskModule 还没有初始化");
    return m_Inited;
}

void MDailyTaskModule::CreateDailyTask() {
    if (!M::OpenModule().HasFunction(EFunction::DailyTaskOpen)) return;
    if (record().todayTaskSave().empty()) return DrawNewTasks();
    RestoreSavedTasks();
}

void MDailyTaskModule::RestoreSavedTasks() {
    for (const MDailyTaskSave& saved : record().todayTaskSave()) {
        const DailytaskRowData* row = V::RowData<DailytaskRowData>(saved.rowKey);
        std::optional<MDailyTaskData> data = row ? MDailyTaskUtility::InitMTaskDataFromRowData(*row) : std::nullopt;
        if (!data) continue;

        // Goal, icon and reward come from the current table row; the save supplies only the key,
        // day, progress and claim. It must come second, because it limits progress to the goal
        // already filled in.
        saved.CopyToMTaskEventArgs(*data);
        m_Rowkey2TaskEntity.Add(saved.rowKey, MDailyTask(*data));
    }
}

void MDailyTaskModule::DrawNewTasks() {
    const int stage = M::ItemModule().GetGameStage();
    for (const auto* row : MDailyTaskUtility::CreateAvailableDailyTaskList(V::Rows<DailytaskRowData>(), stage)) {
        // The draw keeps only rows that name a reward, so value() has something to return here.
        MDailyTaskData data = MDailyTaskUtility::InitMTaskDataFromRowData(*row).value();
        // The tag must be set before the task is added, since the record refuses a task whose tag
        // is not its own.
        data.daylyTag = record().GetDayTag();
        record().AddDailyTaskSave(data);
        m_Rowkey2TaskEntity.Add(row->key, MDailyTask(data));
    }
}

void MDailyTaskModule::CleanDailyTask() {
    record().CleanAllDayTaskSave(Tables::GetSheet<DailytaskSheetData>({}, true));
    m_Rowkey2TaskEntity.clear();
    m_Type2UpdateUIEvent.clear();
}

void MDailyTaskModule::RenewDailyTask() {
    CleanDailyTask();
    CreateDailyTask();
    // Raised last, so that listeners already find the new tasks when they look them up.
    onUpdateAllDailyTask.Raise();
}

void MDailyTaskModule::OnFunctionChange2Open(EFunction feature, bool isOpen) {
    // The check for an empty map keeps a repeated open signal from throwing away tasks already in
    // play.
    if (feature == EFunction::DailyTaskOpen && isOpen && m_Rowkey2TaskEntity.empty()) RenewDailyTask();
}

void MDailyTaskModule::onDateTimeUpdate(DateTime time) {
    // The lock is tested first because UpdateDayMessage moves the record's day. While locked the
    // old day stays in place, so the first heartbeat after unlocking still sees the change.
    if (!_lockUpdate && record().UpdateDayMessage(time)) {
        RenewDailyTask();
        onUpdateRemainTime.Raise("24:00:00");
    } else if (onUpdateRemainTime.hasSubscribers()) {
        onUpdateRemainTime.Raise(RemainTimeText(time));
    }
}

}  // namespace Menagerie
