/*
 * Runs the task panel's opening as a chain and holds the ways out of it. Opened shuts off input
 * and starts the main task helper; its end event starts the daily helper, and the end of that one
 * gives input back. Open and Closed frame the whole with a lock on the daily task module.
 */
#include "game/progression/task_panel/m_game_task_panel.h"

#include "game/foundation/ui/panel_kit.h"
#include "game/home/m_home_panel.h"
#include "game/mahjong/ui/m_enter_game_panel.h"
#include "game/progression/daily_tasks/m_daily_task_module.h"
#include "game/progression/task_panel/m_daily_task_ui_comp.h"
#include "game/progression/task_panel/m_daily_task_ui_helper.h"
#include "game/progression/task_panel/m_game_task_panel_view.h"
#include "game/progression/task_panel/m_main_task_ui_comp.h"
#include "game/progression/task_panel/m_main_task_ui_helper.h"
#include "game/zoo/buildings/catalogue/m_building_panel.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/ui/m_open_zoo_panel.h"

namespace Menagerie {

MGameTaskPanel::MGameTaskPanel() : MGuidedPanel("gametask_panel") {
    Needs({MTools::GetComponentPath(MDailyTaskUIComp::kTemplate), MTools::GetComponentPath(MMainTaskUIComp::kTemplate),
           MTools::GetAtlasPath(EAtlas::task_item_icons), MTools::GetAtlasPath(EAtlas::building_task_icon)});
}

// Opened turns interactable off and RealOpened turns it on, so the guide waits until both lists
// have paid out.
bool MGameTaskPanel::IsReady2Guide() const {
    return isOpened() && canvasGroup()->interactable();
}

void MGameTaskPanel::DoStart() {
    MGuidedPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });

    _mainTaskUIHelper = MakeChild<MMainTaskUIHelper>(MV, *this);
    _dailyTaskUIHelper = MakeChild<MDailyTaskUIHelper>(MV, *this);
    // Wired once here, since Open can run many times and would add a further subscription each
    // time.
    _mainTaskUIHelper->onAllEffectShowed.Subscribe(*this, [this] { ShowedMainTaskEffect(); });
    _dailyTaskUIHelper->onAllEffectShowed.Subscribe(*this, [this] { RealOpened(); });
}

void MGameTaskPanel::Open(bool direct, const VArgs& args) {
    MGuidedPanel::Open(direct, args);
    M::DailyTaskModule().SetLockUpdate(true);
    _mainTaskUIHelper->DoOpen();
    _dailyTaskUIHelper->DoOpen();
}

void MGameTaskPanel::Opened() {
    // Before the base tells the guide, which must not find the panel ready yet.
    canvasGroup()->SetInteractable(false);
    MGuidedPanel::Opened();
    _mainTaskUIHelper->DoOpened();
}

void MGameTaskPanel::Closed() {
    // Both helpers let go of the daily and achievement modules before the lock is lifted, so that
    // no row follows an update while the panel goes away.
    _dailyTaskUIHelper->DoClosed();
    _mainTaskUIHelper->DoClosed();
    M::DailyTaskModule().SetLockUpdate(false);
    MGuidedPanel::Closed();
}

void MGameTaskPanel::ShowedMainTaskEffect() {
    // False means that no daily row is full, and then no end event will follow. Without this call,
    // input would stay off.
    if (!_dailyTaskUIHelper->Try2ShowEffectAction()) RealOpened();
}

void MGameTaskPanel::RealOpened() {
    canvasGroup()->SetInteractable(true);
}

void MGameTaskPanel::OnClickClose() {
    CloseSelf();
    MHomePanel::ReturnHome();
}

void MGameTaskPanel::GoToLevel() {
    CloseSelf();
    // After the last level there is no entry panel.
    if (!MEnterGamePanel::OpenMEnterGamePanel()) MHomePanel::ReturnHome();
}

void MGameTaskPanel::GoToOpenZoo() {
    OnClickClose();
    MOpenZooPanel::OpenWithCurrencyBar();
}

void MGameTaskPanel::GoToCatalogue() {
    // The catalogue opens from the callback given to ClosePanel, not straight after the call as in
    // GoToOpenZoo.
    V::UIModule().ClosePanel(this, false, {*this, [](VPanel&) { MBuildingPanel::OpenWithCurrencyBar(); }});
}

void MGameTaskPanel::GoToBuilding(int buildingKey) {
    MBussinessScene* zoo = MBussinessScene::Current();
    // Without a park scene the tap does nothing, and the panel stays open.
    if (!zoo) return;

    const std::optional<Vec3> position = zoo->Try2GetBuildingPosition(buildingKey);
    // Looked up before anything closes, because GoToCatalogue closes the panel in its own way.
    if (!position) return GoToCatalogue();
    OnClickClose();
    zoo->TweenCameraFocus(*position, 0);
}

}  // namespace Menagerie
