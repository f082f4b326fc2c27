/*
 * Keeps the rows of today's tasks in step with the daily task module while the panel is open, and
 * claims the finished ones at a steady pace. DoOpen subscribes and then builds the rows.
 * Try2ShowEffectAction queues the keys of the full rows, and DoUpdate takes one key from the queue
 * at each beat of the timer. DoClosed drops the subscriptions, the queue and the timer, but keeps
 * the rows for the next opening.
 */
#include "game/progression/task_panel/m_daily_task_ui_helper.h"

#include "framework/core/v_tools.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/progression/daily_tasks/m_daily_task_module.h"
#include "game/progression/task_panel/m_daily_task_ui_comp.h"
#include "game/progression/task_panel/m_game_task_panel.h"
#include "game/progression/task_panel/m_game_task_panel_view.h"
#include "game/services/statistics/m_operate_event_record.h"
#include "game/services/statistics/m_statistics_module.h"
#include "platform/core/time.h"

namespace Menagerie {
namespace {

constexpr std::array<Vec2, 4> dailyTaskPosArray{{{-25, 68}, {420, 68}, {-25, -276}, {420, -276}}};

constexpr int kUnlockTipText = 200421;
constexpr int kUnlockStage = 3;

}  // namespace

MDailyTaskUIHelper::MDailyTaskUIHelper(const Ref<MGameTaskPanelView>& view, MGameTaskPanel& panel)
    : MV(view), m_GameTaskPanel(panel) {}

void MDailyTaskUIHelper::DoOpen() {
    MDailyTaskModule& tasks = M::DailyTaskModule();
    // Drops what an earlier opening subscribed, so that opening twice in a row does not build the
    // rows twice per event.
    _whileOpen.Renew();
    tasks.onUpdateAllDailyTask.Subscribe(_whileOpen, [this] { BuildRows(); });
    tasks.onUpdateRemainTime.Subscribe(_whileOpen, [this](const std::string& text) { MV->time_label->SetText(text); });

    MV->time_label->SetText(tasks.RemainTimeText(MArchive::now()));
    MV->unlocktip_label->SetText(VTools::GetLanguageText(kUnlockTipText, kUnlockStage));
    BuildRows();
    // Must follow BuildRows, as it reports the keys that the rows now hold.
    SendShowStatistics();
}

bool MDailyTaskUIHelper::Try2ShowEffectAction() {
    _wait2GetRewardKeyQueue.clear();
    for (const auto& row : m_GameTaskUICompList) {
        if (row->isFull()) _wait2GetRewardKeyQueue.push_back(row->rowKey());
    }
    if (_wait2GetRewardKeyQueue.empty()) return false;

    _playEffectTimer.Start();
    return true;
}

void MDailyTaskUIHelper::DoClosed() {
    _whileOpen.Renew();
    // A timer left running would find the queue empty on its next beat and raise onAllEffectShowed
    // for a closed panel.
    _playEffectTimer.Stop();
    _wait2GetRewardKeyQueue.clear();
    for (const auto& row : m_GameTaskUICompList) row->StopListening();
}

void MDailyTaskUIHelper::DoUpdate() {
    VLogic::DoUpdate();
    if (!_playEffectTimer.Advance(Time::deltaTime())) return;

    // Tested on the beat after the last claim, which leaves that claim a full beat to show. With
    // two full rows, beats one and two claim, and beat three raises the event.
    if (_wait2GetRewardKeyQueue.empty()) {
        _playEffectTimer.Stop();
        return onAllEffectShowed.Raise();
    }
    const int rowKey = _wait2GetRewardKeyQueue.front();
    _wait2GetRewardKeyQueue.pop_front();
    M::DailyTaskModule().FireGetReward(rowKey);
}

void MDailyTaskUIHelper::DoDestroy() {
    DoClosed();
    VLogic::DoDestroy();
}

void MDailyTaskUIHelper::BuildRows() {
    const std::vector<int> keys = M::DailyTaskModule().GetAllDailyTaskRowKey();
    // Rows are added but not removed, and the row count before the push is the index of the new
    // position. Keys beyond the number of positions get no row.
    while (m_GameTaskUICompList.size() < std::min(keys.size(), dailyTaskPosArray.size())) {
        const auto row = MakeChild<MDailyTaskUIComp>(*m_GameTaskPanel, MV->dailytask_recttransform->node());
        row->recttransform()->SetAnchoredPosition(dailyTaskPosArray[m_GameTaskUICompList.size()]);
        m_GameTaskUICompList.push_back(row);
    }
    for (std::size_t i = 0; i < m_GameTaskUICompList.size(); ++i) {
        // Rows left over from a longer list get kNoTask and so hide.
        m_GameTaskUICompList[i]->ShowTask(i < keys.size() ? keys[i] : MDailyTaskUIComp::kNoTask);
    }

    MV->timecounter_recttransform->node().SetActive(!keys.empty());
    MV->unlocktip_label->node().SetActive(keys.empty());
}

// Once a day: the day's first launch clears the mark.
void MDailyTaskUIHelper::SendShowStatistics() const {
    MOperateEventRecord& record = M::Archive().operateEventRecord();
    if (record.GetDailyTaskStatisticsState()) return;

    record.SetDailyTaskStatisticsState(true);
    for (const auto& row : m_GameTaskUICompList) {
        if (row->rowKey() == MDailyTaskUIComp::kNoTask) continue;
        MStatisticsModule::ModuleInstance().SendDailyTaskShowEvent(row->rowKey());
    }
}

}  // namespace Menagerie
