/*
 * Chooses the next step and holds it back until it can be shown. A panel change or a newly queued
 * step requests a fetch, `DoUpdate` counts down to it, and `GetNewGuide` takes a step from the
 * queue that fits the top panel. `StartNewGuide` makes it current, and `WaitToShow` then waits for
 * panel and target to settle before it calls `Show`. `_phase` keeps requests from disturbing a
 * step or a flight in progress, and `_nextGuideDataKey` ties the choice to a chain while it is
 * above 0.
 */
#include "game/progression/guide/m_guide_panel.h"

#include "game/foundation/items/m_item_module.h"
#include "game/home/m_home_panel.h"
#include "game/progression/guide/m_guide_input.h"
#include "game/progression/guide/m_guide_panel_view.h"
#include "game/progression/guide/m_guide_target_state_checker.h"
#include "game/progression/guide/m_guide_tools.h"
#include "game/zoo/buildings/dialogs/m_level_up_panel.h"
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"

namespace Menagerie {
namespace {

// Counted down before the test, so the fetch runs in the second update after the request.
constexpr int kUpdatesUntilFetch = 2;
// Show runs in the eighth update after the one in which everything was found settled.
constexpr int kUpdatesUntilShow = 8;
/// At stage 1, a chained key up to this one belongs to the welcome.
constexpr int kLastFirstOpenKey = 9999;

/// Null when the top panel is not a guided one. Those of a fixed depth, the guide among them, do not count.
IPanelGuidable* GuidedTopPanel() {
    return dynamic_cast<IPanelGuidable*>(V::UIModule().GetTopPanel({}, /*containFixDepth=*/false));
}

bool IsFirstStage() {
    return M::ItemModule().GetGameStage() == 1;
}

}  // namespace

MGuidePanel::MGuidePanel() : MPanel("guide_panel", EFixDepthPanel::Guide) {}

void MGuidePanel::DoStart() {
    MPanel::DoStart();
    MV->stopInput->Add<MGuideInput>(*this);
    _targetStateChecker = gameobject()->GetOrAdd<MGuideTargetStateChecker>();
    _dialogComponent.onTxtEndCallBack.Subscribe(*this, [this] { OnDialogEnd(); });
    Hide();
}

void MGuidePanel::Opened() {
    MPanel::Opened();
    V::UIModule().onPanelStateChange.Subscribe(
        _whileOpen, [this](VPanel& panel, EPanelState state) { OnPanelStateChange(panel, state); });
    V::Panel<MSceneToolsPanel>()->OnEditInAction.Subscribe(_whileOpen, [this] { OnSceneToolsPanelOpened(); });
}

void MGuidePanel::Closed() {
    // Listening ends before the step is interrupted, so panel changes no longer reach this object.
    // The countdown is cleared because it would otherwise stand still while closed and fire after
    // reopening.
    _whileOpen.Renew();
    _isNeedGetNewGuide = 0;
    InteruperGuideData();
    MPanel::Closed();
}

void MGuidePanel::DoDestroy() {
    // The guided panel and the board go down with the game too, so they are told nothing.
    _whileOpen.EndLife();
    _step.EndLife();
    _preGuideData = nullptr;
    _phase = Phase::Idle;
    MPanel::DoDestroy();
}

void MGuidePanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!isOpened()) return;

    if (_isNeedGetNewGuide > 0 && --_isNeedGetNewGuide == 0) Fetch();
    WaitToShow();
    WaitForTiles();
    _dialogComponent.DoUpdate();
    if (_dialogComponent.IsPlaying()) ShowWhetherTapIsAwaited();
}

bool MGuidePanel::EditorAble(int buildingKey) const {
    return _preGuideData && _preGuideData->targetType() == EGuideTargetType::SceneBuilder &&
           _preGuideData->TargetKey(0) == buildingKey;
}

bool MGuidePanel::IsNormalGuiding() const {
    // Only a UI step with a mask of exactly -1 leaves the player free; a building step with mask
    // -1 still holds them.
    return _preGuideData && (_preGuideData->row()->mask != -1 || _preGuideData->targetType() != EGuideTargetType::UI);
}

// When to look for a step.

bool MGuidePanel::BeginOneGuide() {
    // `RequestFetch` dereferences `_tempPanelGuide`, so one guided panel must have been seen. A
    // pending fetch is left alone rather than having its countdown restarted.
    if (!isOpened() || _phase != Phase::Idle || !_tempPanelGuide || _isNeedGetNewGuide > 0) return false;
    RequestFetch();
    return true;
}

void MGuidePanel::OnStepUnqueued(int key) {
    // `SkipForMissingTarget` removes the current step while the phase is still Waiting; that call
    // ends here, and the completion that follows sets the next key itself.
    if (key != _nextGuideDataKey || _phase != Phase::Idle) return;

    _nextGuideDataKey = kNoChain;
    BeginOneGuide();
}

void MGuidePanel::OnPanelStateChange(const VPanel& panel, EPanelState state) {
    if (&panel == V::Panel<MHomePanel>() && state == EPanelState::Opening) _owesHome = false;

    IPanelGuidable* top = GuidedTopPanel();
    if (top) _tempPanelGuide = top;

    if (_preGuideData) {
        const EPanelIndex address = _preGuideData->panelIndex();
        // The step survives as long as the guided panel on top accepts its address. With no guided
        // panel on top, only a step of the first-open state survives.
        if (top ? top->CheckEPanelIndex(address) : address == EPanelIndex::MFirstOpenState) return;

        MGuideTools::TraceInColor("打断引导的界面 = {},index = {}", panel.prefabName(), static_cast<int>(address));
        InteruperGuideData();
        ReturnHomeIfOwed();
    } else if (state == EPanelState::Closed) {
        ReturnHomeIfOwed();
    }
    // An interruption above leaves the phase Idle, so the same change can go on to request a step
    // for the new top panel. A closing panel is passed over until it reports a later state.
    if (!top || state == EPanelState::Closing || _phase != Phase::Idle) return;

    MGuideTools::Trace("界面出现打开或关闭的变化 = {}, state = {}", panel.prefabName(), static_cast<int>(state));
    RequestFetch();
}

/// The fetch waits so that it never reads a queue, or the panel stack, in the middle of a change.
void MGuidePanel::RequestFetch() {
    _isNeedGetNewGuide = kUpdatesUntilFetch;
    // Blocks at once, so that no tap slips through to the panel during the countdown.
    if (M::GuideModule().HasGuideData(_tempPanelGuide->GetEPanelIndex())) SetBlocking(true);
}

void MGuidePanel::Fetch() {
    // Outside Idle the blocking belongs to the current step or flight and must stay. Otherwise it
    // is lifted before looking, because a filled queue may still hold nothing that can be popped.
    if (_phase != Phase::Idle) return;
    SetBlocking(false);
    GetNewGuide();
}

// Which step.

void MGuidePanel::GetNewGuide() {
    // At stage 1 a chained 1002 goes to the welcome queue, while -1, 0 or 10000 goes on to the top
    // panel's queue.
    if (IsFirstStage() && _nextGuideDataKey > 0 && _nextGuideDataKey <= kLastFirstOpenKey) return BeginFirstLoadGuide();

    // Read afresh, since the top panel may have changed since the request.
    IPanelGuidable* top = GuidedTopPanel();
    if (!top) return;
    _tempPanelGuide = top;
    if (const GuideStep step = M::GuideModule().PopNextGuideData(top->GetEPanelIndex(), _nextGuideDataKey))
        StartNewGuide(*top, step);
}

void MGuidePanel::BeginFirstLoadGuide() {
    if (_phase != Phase::Idle) return;

    const bool isDue = isOpened() && IsFirstStage();
    // An empty queue gives a null step, which `StartNewGuide` refuses, so that case also ends at
    // home.
    if (isDue && StartNewGuide(_firstGuider, M::GuideModule().PopMFirstOpenStateGuideData(_nextGuideDataKey))) return;
    EndChainAtHome();
}

void MGuidePanel::BeginSceneToolsPanelGuide() {
    if (StartNewGuide(_firstGuider, M::GuideModule().PopMSceneAndEmptyPanelGuideData(_nextGuideDataKey))) return;
    // A key left standing here would keep all other steps from being taken.
    _nextGuideDataKey = kNoChain;
    ReturnHomeIfOwed();
}

/// False without a step. One whose target is missing counts as started: it has completed, and its chain has gone on.
bool MGuidePanel::StartNewGuide(IPanelGuidable& guider, const GuideStep& step) {
    if (!step) {
        Log::Warning("StartNewGuide (newData == null|| topPanel == null)");
        return false;
    }

    // Step and guider are set before the target is sought, because skipping a missing target runs
    // through `EndStep`, which needs both.
    _preGuideData = step;
    _guider = &guider;
    _phase = Phase::Waiting;
    guider.EnterGuidingState(*step, true);
    SetBlocking(step->row()->mask >= 0);
    MGuideTools::Trace("新的引导key = {}", step->key());

    if (step->targetType() == EGuideTargetType::UI) {
        const std::optional<MGuideUITargetArgs> target = guider.FindGuideTarget(step->TargetParam(0));
        if (!target) {
            // This may already have started the next step, so nothing below may touch the current
            // state afterwards.
            SkipForMissingTarget(step->TargetParam(0));
            return true;
        }
        _targetOfClickListener = target->gameObject;
        MGuideTools::Trace("TargetOfClickListener = {}", target->gameObject->name());
    }
    _targetStateChecker->BeginCheck(_targetOfClickListener);
    return true;
}

void MGuidePanel::WaitToShow() {
    if (_phase == Phase::Counting && --_updatesUntilShow == 0) return Show();
    // Checked only while Waiting; once the count has begun, these conditions are not looked at
    // again.
    if (_phase != Phase::Waiting || !_guider->IsReady2Guide() || !_targetStateChecker->IsTargetStoped()) return;
    // The celebration lies above the guide, and would hide what the keeper says.
    if (V::UIModule().IsPanelWillOpened<MLevelUpPanel>()) return;

    MGuideTools::TraceInColor("开始引导KEY = {}", _preGuideData->key());
    _phase = Phase::Counting;
    _updatesUntilShow = kUpdatesUntilShow;
}

}  // namespace Menagerie
