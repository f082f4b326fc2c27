// How a step ends, and what follows it.

#include <algorithm>
#include <array>
#include <utility>

#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/m_home_panel.h"
#include "game/home/m_home_pop_ui_helper.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/progression/guide/m_guide_panel.h"
#include "game/progression/guide/m_guide_tools.h"
#include "game/zoo/buildings/design_house/m_design_house_panel.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"
#include "game/zoo/scene/m_bussiness_scene.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

namespace {

// The steps with a follow-up of their own.
constexpr int kWelcomeStep = 1001;
constexpr int kPondStep = 1002;
constexpr int kGoToBuildingStep = 1003;
constexpr int kAtBuildingStep = 1004;
constexpr int kGoToDesignHouseStep = 1006;
constexpr int kOpenDesignHouseStep = 1007;

constexpr float kPondOffset = 5;
// The camera sets off only after this delay, which starts just before the home screen is told to
// close.
constexpr float kSecondsForHomeToClose = 0.5f;
constexpr float kSecondsForPairToMeet = 1;

/// A tap on the house itself has opened it already.
void OpenDesignHouse() {
    if (!V::UIModule().IsPanelWillOpened<MDesignHousePanel>()) MDesignHousePanel::OpenWithCurrencyBar();
}

}  // namespace

// What the player does.

void MGuidePanel::OnClickUITarget() {
    if (!_preGuideData || !_preGuideData->CompletesBy(EGuideCompleteCondition::ClickTargetArea)) return;
    MGuideTools::TraceInColor("点击特定目标的完成条件已达成");
    CompleteGuideOperate();
}

void MGuidePanel::OnClickUIAnyArea() {
    // The input filter calls this for taps on steps with other conditions too, so the condition
    // has to be tested here.
    if (!_preGuideData || !_preGuideData->CompletesBy(EGuideCompleteCondition::ClickAnyArea)) return;
    // Ending the step hands the board back.
    if (_preGuideData->targetType() == EGuideTargetType::SingleMahjongCard)
        MGuideTools::Trace("引导的是麻将，但完成条件是点击任意区域");
    MGuideTools::TraceInColor("点击任意区域的完成条件已达成");
    CompleteGuideOperate();
}

/// This counts even just after the dialogue: the tile is selected now, and could not be chosen a second time.
void MGuidePanel::OnClickSingleCard(int key) {
    // The whole list must equal this one key, so a step with two tiles, or a list already cleared,
    // does not match.
    if (_guideCardKeyList != std::vector{key}) return Log::Error("没有匹配成功");
    MGuideTools::TraceInColor("点击匹配牌的完成条件已达成");
    CompleteGuideOperate();
}

void MGuidePanel::OnMatchedCards(int key1, int key2) {
    // Either order counts: a list of 7 and 12 accepts 12 and 7.
    if (!std::ranges::is_permutation(_guideCardKeyList, std::array{key1, key2}))
        return MGuideTools::Trace("没有匹配成功");

    MGuideTools::TraceInColor("点击匹配牌的完成条件已达成");
    // With the list empty, another match during the delay cannot complete the step a second time.
    _guideCardKeyList.clear();
    SetBlocking(true);
    // Owned by `_step`, so an interruption in the meantime cancels the completion.
    Delay(_step, kSecondsForPairToMeet, [this] { CompleteGuideOperate(); });
}

void MGuidePanel::OnSceneToolsPanelOpened() {
    // The edit bar goes home when it is done.
    _owesHome = false;
    if (_preGuideData && _preGuideData->CompletesBy(EGuideCompleteCondition::OpenSceneToolsPanel))
        CompleteGuideOperate();
}

// The end.

void MGuidePanel::SkipForMissingTarget(std::string_view target) {
    Log::Error("找不到路径 = {}的物体,key = {}", target, _preGuideData->key());
    // Both queueing methods of the module turn away a step with a lost target, so once removed it
    // does not come back.
    _preGuideData->MarkTargetLost();
    M::GuideModule().RemoveTriggeredGuideData(*_preGuideData);
    CompleteGuideOperate();
}

void MGuidePanel::CompleteGuideOperate() {
    MGuideTools::TraceInColor("完成引导");
    // Takes the step out of the panel first, so that listeners to its completion find the panel
    // idle.
    const GuideStep step = EndStep();
    // Set before the completion event is raised: a listener that queues a step may wake the panel,
    // which then has to know the chain. A value of 0 or less ends it.
    _nextGuideDataKey = step->row()->nextID;
    M::GuideModule().FinishGuideData(*step);
    FollowUp(*step);
}

/// The step stays queued, and can be offered again.
void MGuidePanel::InteruperGuideData() {
    MGuideTools::TraceInColor("打断引导");
    EndStep();
    _nextGuideDataKey = kNoChain;
}

GuideStep MGuidePanel::EndStep() {
    // There may be no step, as when the panel closes in mid-flight; the rest must still run to
    // cancel the flight's callbacks and reset the phase.
    if (_preGuideData) {
        // Must precede the clearing below, as it reads the target type from the current step.
        ReleaseBoard();
        _guider->EnterGuidingState(*_preGuideData, false);
    }
    _step.Renew();
    Hide();
    _phase = Phase::Idle;
    _isAniming = false;
    _isDialogueing = false;
    _guider = nullptr;
    _targetOfClickListener = nullptr;
    _targetOfClickEffect = nullptr;
    return std::exchange(_preGuideData, nullptr);
}

void MGuidePanel::ReleaseBoard() {
    const EGuideTargetType type = _preGuideData->targetType();
    if (type != EGuideTargetType::SingleMahjongCard && type != EGuideTargetType::TwoMahjongCard) return;

    _guideCardKeyList.clear();
    MGamePlaySingle::Current().CloseSingleCardGuide();
    MGamePlaySingle::Current().CloseGuideMask();
}

// What follows.

void MGuidePanel::FollowUp(const MGuideData& step) {
    switch (step.key()) {
        case kWelcomeStep:
            // The result is ignored, so the chain goes on even if the camera never reached the
            // pond.
            return FlyTo(EBuildingKey::Pond, kPondOffset, 0, [this, &step](bool) { CompleteGuideOperate2(step); });
        // Unlike `EndChainAtHome`, this keeps `_nextGuideDataKey`, so the chain can continue on
        // the home screen.
        case kPondStep: return MHomePopUIHelper::OpenHomeAndCheckPopPanel();
        case kGoToBuildingStep:
        case kGoToDesignHouseStep: return LeaveHomeFor(step.TargetKey(0));
        case kAtBuildingStep: return BeginSceneToolsPanelGuide();
        case kOpenDesignHouseStep: return OpenDesignHouse();
        default: return CompleteGuideOperate2(step);
    }
}

void MGuidePanel::CompleteGuideOperate2(const MGuideData& step) {
    if (step.panelIndex() == EPanelIndex::MFirstOpenState && _nextGuideDataKey <= 0) return EndChainAtHome();
    GetNewGuide();
    // Does nothing if a step has just started, since the phase is then no longer Idle.
    ReturnHomeIfOwed();
}

/// `then` runs however the flight ends. Until then the player can touch nothing.
void MGuidePanel::FlyTo(int buildingKey, float offsetDistance, float delay, std::function<void(bool)> then) {
    const auto land = [this, then](bool hasArrived) {
        // Phase and blocking are reset before `then` runs: going home requires Idle, and a step
        // started by `then` sets its own blocking, which must not be lifted afterwards.
        _phase = Phase::Idle;
        SetBlocking(false);
        then(hasArrived);
    };

    _phase = Phase::Flying;
    SetBlocking(true);
    Delay(_step, delay, [this, buildingKey, offsetDistance, land] {
        MBussinessScene* zoo = MBussinessScene::Current();
        const MBuildingModel* model = zoo ? zoo->GetBuildingModel(buildingKey) : nullptr;
        // Without the scene or the building it lands at once, or the blocker would stay up for
        // good.
        if (!model) return land(false);

        zoo->TweenCameraFocus(model->position(), offsetDistance, {_step, [land] { land(true); }}, true,
                              {_step, [land] { land(false); }});
    });
}

void MGuidePanel::LeaveHomeFor(int buildingKey) {
    // Called before the home screen is closed, because it sets the phase to Flying. The panel
    // changes caused by closing then neither fetch a step nor send the player straight back home.
    FlyTo(buildingKey, 0, kSecondsForHomeToClose, [this](bool hasArrived) {
        if (hasArrived) return BeginSceneToolsPanelGuide();
        // The chain cannot go on without its building, so it is dropped and the debt is paid.
        _nextGuideDataKey = kNoChain;
        ReturnHomeIfOwed();
    });
    _owesHome = true;
    V::UIModule().ClosePanel<MHomePanel>();
    M::FloatPanel().ChangeCurrency(false, false, false);
}

void MGuidePanel::EndChainAtHome() {
    _nextGuideDataKey = kNoChain;
    MHomePopUIHelper::OpenHomeAndCheckPopPanel();
}

/// While another panel is up this waits: that one may well go home by itself.
void MGuidePanel::ReturnHomeIfOwed() {
    if (!_owesHome || _phase != Phase::Idle) return;
    if (V::UIModule().GetTopPanel({V::Panel<MSceneToolsPanel>()}, /*containFixDepth=*/false)) return;

    // Cleared before the call, so that panel changes it causes cannot lead back here and go home
    // twice.
    _owesHome = false;
    MHomePanel::ReturnHome();
}

}  // namespace Menagerie
