/*
 * Lists achievements as rows and has the completed ones received one by one. Rows are added on
 * opening and at each trigger or completion while the panel is open, so a receipt that brings up
 * another completed achievement prolongs the run. The end event is raised from DoUpdate alone.
 */
#include "game/progression/task_panel/m_main_task_ui_helper.h"

#include "game/foundation/m.h"
#include "game/progression/achievements/m_achievement_data.h"
#include "game/progression/achievements/m_achievement_module.h"
#include "game/progression/task_panel/m_game_task_panel.h"
#include "game/progression/task_panel/m_game_task_panel_view.h"
#include "game/progression/task_panel/m_main_task_ui_comp.h"
#include "platform/core/time.h"

namespace Menagerie {

MMainTaskUIHelper::MMainTaskUIHelper(const Ref<MGameTaskPanelView>& view, MGameTaskPanel& panel)
    : MV(view), _gameTaskPanel(panel) {}

void MMainTaskUIHelper::DoOpen() {
    _whileOpen.Renew();
    M::AchievementModule().onTrigger.Subscribe(_whileOpen, [this](MAchievementData&) { AddMissingRows(); });
    M::AchievementModule().onComplete.Subscribe(_whileOpen, [this](MAchievementData&) { AddMissingRows(); });
    AddMissingRows();
}

void MMainTaskUIHelper::DoOpened() {
    // With nothing to receive, the event still waits for the next DoUpdate, and so comes after the
    // panel's Opened has returned.
    _isEmptyActionTrigger = !NextToReceive();
    if (!_isEmptyActionTrigger) _playEffectTimer.Start();
}

void MMainTaskUIHelper::DoClosed() {
    _whileOpen.Renew();
    _playEffectTimer.Stop();
    _isEmptyActionTrigger = false;
    // The list is taken out of the member first, so that nothing a removal sets off can change it
    // during the loop.
    for (const auto& row : std::exchange(_AllCreatedList, {})) RemoveFromDirveList(row, true);
}

void MMainTaskUIHelper::DoUpdate() {
    VLogic::DoUpdate();
    if (_playEffectTimer.Advance(Time::deltaTime())) {
        // One receipt a beat. The run moves on because a received record no longer passes
        // IsPlayEffect.
        if (MMainTaskUIComp* row = NextToReceive()) return row->PlayEffect();
        _playEffectTimer.Stop();
        _isEmptyActionTrigger = true;
    }
    // Cleared as it is read, so that the event is raised once per run.
    if (std::exchange(_isEmptyActionTrigger, false)) onAllEffectShowed.Raise();
}

void MMainTaskUIHelper::DoDestroy() {
    DoClosed();
    VLogic::DoDestroy();
}

void MMainTaskUIHelper::AddMissingRows() {
    for (const auto& record : M::AchievementModule().completeList()) AddRow(record);
    for (const auto& record : M::AchievementModule().treiggeredList()) AddRow(record);
}

void MMainTaskUIHelper::AddRow(const std::shared_ptr<MAchievementData>& record) {
    // Each event walks both lists again, so known keys are skipped. A row that has played its
    // effect still counts until DoClosed.
    if (std::ranges::count(_AllCreatedList, record->key(), &MMainTaskUIComp::TaskKey) > 0) return;
    _AllCreatedList.push_back(MakeChild<MMainTaskUIComp>(*_gameTaskPanel, record, MV->maintask_recttransform->node()));
}

MMainTaskUIComp* MMainTaskUIHelper::NextToReceive() const {
    const auto row = std::ranges::find_if(_AllCreatedList, &MMainTaskUIComp::IsPlayEffect);
    return row != _AllCreatedList.end() ? row->get() : nullptr;
}

}  // namespace Menagerie
