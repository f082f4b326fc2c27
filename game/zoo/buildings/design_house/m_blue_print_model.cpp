/*
 * Drives one research slot on the panel. Clicks change the saved record, and ReLinkBluePrintData
 * then redraws the whole slot from it. While a research runs, the slot listens to the time
 * heartbeat, which renews the countdown and, less often, the bar. Once the clock has passed the
 * end, the next beat leads back into ReLinkBluePrintData, which marks the record as finished and
 * stops listening.
 */
#include "game/zoo/buildings/design_house/m_blue_print_model.h"

#include "game/foundation/events/m_heart_beat_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/tools/format_countdown.h"
#include "game/zoo/buildings/design_house/blueprint_look.h"
#include "game/zoo/buildings/design_house/m_design_house_module.h"
#include "game/zoo/buildings/design_house/m_design_house_panel.h"
#include "game/zoo/buildings/design_house/popups/m_pop_cancel_work_shop_panel.h"
#include "game/zoo/buildings/design_house/popups/m_pop_research_fast_panel.h"
#include "game/zoo/buildings/dialogs/m_buy_building_panel.h"
#include "platform/anim/animator.h"

namespace Menagerie {
namespace {

/// What a research that has just begun shows.
constexpr float BaseFillAmount = 0.16f;
// The countdown text changes on every beat, the bar only after ten.
constexpr int kBeatsPerFillUpdate = 10;

// The bar as the template has it. Its head hangs on its right end, and would not fit that end's curve.
constexpr Vec2 kBarSize{175, 33};
// Three short of the bar's 175, so the strip stops growing at a fill of about 0.98.
constexpr float kLongestSpeedBar = 172;
constexpr float kHeadOverhang = 2;
// From this fill on the head is hidden.
constexpr float kHeadlessFill = 0.9f;

void LogIdleClick() {
    Log::Info("别点了，没用的。");
}

}  // namespace

struct MBluePrintModelView : VView {
    Ref<Image> icon_image;
    Ref<Label> name_label;
    Ref<Image> progress_image;
    Ref<Image> progress_2_image;
    Ref<RectTransform> progress_3_recttransform;
    Ref<RectTransform> speed_recttransform;
    Ref<Label> time_label;
    Ref<Button> close_button;
    Ref<Button> complete_button;
    Ref<Button> addspeed_button;

    VIEW_FIELDS(MBluePrintModelView, icon_image, name_label, progress_image, progress_2_image, progress_3_recttransform,
                speed_recttransform, time_label, close_button, complete_button, addspeed_button);
};

MBluePrintModel::MBluePrintModel(MDesignHousePanel& panel, std::shared_ptr<MBluePrintData> record, Node& lockPattern)
    : _panel(panel),
      _bluePrintData(std::move(record)),
      _view(lockPattern.GetInChildren<MBluePrintModelView>(Search::IncludeInactive)) {
    const auto wire = [this](const Ref<Button>& button, void (MBluePrintModel::*handler)()) {
        button->onClick.Subscribe(*this, [this, handler] { (this->*handler)(); });
    };
    wire(_view->addspeed_button, &MBluePrintModel::OnClickAddSpeed);
    wire(_view->complete_button, &MBluePrintModel::OnClickComplete);
    wire(_view->close_button, &MBluePrintModel::OnCancelWorkShop);
    // A research that ended while the game was closed is noticed here, before the slot is first
    // seen.
    ReLinkBluePrintData();
}

// Research.

bool MBluePrintModel::BeginWorkShop(const WorkshopRowData& row) {
    if (!_bluePrintData->BeginNewBluePrintData(row)) return false;

    ReLinkBluePrintData();
    return true;
}

// A second speed-up of the same research is refused by the record, and then nothing is redrawn.
void MBluePrintModel::AddResearchSpeed() {
    if (_bluePrintData->AddSpeed()) ReLinkBluePrintData();
}

void MBluePrintModel::SetFinish() {
    _bluePrintData->SetFinish();
    ReLinkBluePrintData();
}

// A research that has ended but is not collected yet gets neither the popup nor the idle message.
void MBluePrintModel::OnClickAddSpeed() {
    if (IsEmpty()) return LogIdleClick();
    if (_bluePrintData->isRunning()) V::UIModule().OpenPanel<MPopResearchFastPanel>({.slot = this});
}

void MBluePrintModel::OnClickComplete() {
    if (IsEmpty()) return LogIdleClick();
    // Asks the clock and not the finished flag, so a click counts even before the next heartbeat
    // has set that flag.
    if (_bluePrintData->hasEnded()) FinishPreBluePrintImmediately();
}

void MBluePrintModel::OnCancelWorkShop() {
    // This refund is only for the popup to use; the amount paid is worked out anew on confirming.
    V::UIModule().OpenPanel<MPopCancelWorkShopPanel>(
        {.onConfirm = {*this, [this] { OnRealCancelWorkShop(); }}, .refund = _bluePrintData->refund()});
}

void MBluePrintModel::OnRealCancelWorkShop() {
    // Row and refund must be read before the cancelling, which empties the slot. If the research
    // ends while the popup is open, the cancelling fails and nothing is paid back.
    const WorkshopRowData* row = _bluePrintData->row();
    const int refund = _bluePrintData->refund();
    if (!row || !_bluePrintData->CancelPreBlurPrintData()) return;

    // Must follow the cancelling: the panel adds the card only if the blueprint is on offer, and
    // one that is still in a slot is not.
    _panel->AddBPModels(*row);
    M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(EItem::DOLLAR, refund,
                                                               EResourcePointKey::workshop_cancel, row->building);
    M::FloatPanel().UpdateCurrency(EItem::DOLLAR);
    ReLinkBluePrintData();
}

void MBluePrintModel::FinishPreBluePrintImmediately() {
    // Read first, because the next call empties the slot. A blueprint without a row still frees
    // the slot, but grants nothing.
    const WorkshopRowData* row = _bluePrintData->row();
    _bluePrintData->FinishPreBluePrintData();
    ReLinkBluePrintData();
    if (!row) return;

    MDesignHouseModule::GrantBuilding(*row);
    V::UIModule().OpenPanel<MBuyBuildingPanel>({.buildingID = row->building});
    // Costs nothing, but counts as building for the daily tasks.
    M::ItemModule().CostGoldForBuilding(EItem::GOLD, 0, EResourcePointKey::building_cost, 0);
}

// Display.

void MBluePrintModel::ReLinkBluePrintData() {
    // Comes before the drawing below, which goes by the finished flag.
    if (_bluePrintData->hasEnded() && !_bluePrintData->iSfinished()) _bluePrintData->SetFinish();

    _view->node().SetActive(true);
    Refresh();
    UpdateSpeed();
    UpdateProgress();

    // Drops the subscription of an earlier call; without this each relink would add one more
    // countdown handler.
    _inHeart.Renew();
    if (IsEmpty() || _bluePrintData->iSfinished()) return;
    M::HeartBeatModule().onTimeHeartbeat.Subscribe(_inHeart, [this](DateTime) { UpdateTime(); });
    // Fills the label without waiting for a beat. It also counts as the first of the ten, so the
    // bar first moves after nine real beats.
    UpdateTime();
}

void MBluePrintModel::Refresh() {
    if (IsEmpty()) return ChangeState(AnimState::idel);

    if (const WorkshopRowData* row = _bluePrintData->row()) ShowBlueprint(*row, *_view->icon_image, *_view->name_label);
    if (!_bluePrintData->iSfinished()) return ChangeState(AnimState::working);

    // The celebration plays once: the flag is cleared right after, so a later relink shows the
    // plain completed state.
    ChangeState(_bluePrintData->canPlayanim() ? AnimState::translate : AnimState::completed);
    _bluePrintData->SetCanPlayanim(false);
}

void MBluePrintModel::ChangeState(AnimState state) {
    // In the order of AnimState, whose value is the index; a new state needs its name at the same
    // place.
    static constexpr std::array kNames{"idel", "working", "completed", "translate"};
    _view->node().Get<Animator>()->Play(kNames[static_cast<std::size_t>(state)]);
}

void MBluePrintModel::UpdateSpeed() {
    // The record keeps its doubled speed after the end, so the finished flag is asked too, to
    // bring back the plain colours.
    const bool isSped = _bluePrintData->Speed() >= 2 && !_bluePrintData->iSfinished();
    _view->progress_3_recttransform->node().SetActive(isSped);
    _view->speed_recttransform->node().SetActive(isSped);
    _view->progress_image->SetSprite(_panel->GetSprite(isSped ? "progress_yellow" : "progress_blue"));
    _view->progress_2_image->SetSprite(_panel->GetSprite(isSped ? "progress_yellow_01" : "progress_blue_01"));
}

void MBluePrintModel::UpdateProgress() {
    _freshFillAmout = 0;
    _view->close_button->node().SetActive(_bluePrintData->isRunning());
    if (!_bluePrintData->isRunning()) _view->time_label->SetText("");
    // The fill runs against the remaining share: 1 left gives 0.16, 0.5 left gives 0.58, and 0
    // left gives a full bar.
    ChangeProgressFillAmount(std::lerp(1.0f, BaseFillAmount, _bluePrintData->remainingFraction()));
}

void MBluePrintModel::ChangeProgressFillAmount(float fill) {
    _view->progress_image->SetFillAmount(fill);
    _view->progress_2_image->node().SetActive(fill < kHeadlessFill);
    // The offset counts back from the right end. At a fill of 0.58 the head sits at -0.42 * 175 +
    // 2 = -71.5, and the strip below is 101.5 wide.
    _view->progress_2_image->rectTransform()->SetAnchoredPosition({(fill - 1) * kBarSize.x + kHeadOverhang, 0});
    _view->progress_3_recttransform->SetSizeDelta({std::min(fill * kBarSize.x, kLongestSpeedBar), kBarSize.y});
}

void MBluePrintModel::UpdateTime() {
    // The end of a research is noticed here. The relink sets the finished flag and returns before
    // it subscribes again, so the two methods do not call each other without end.
    if (!_bluePrintData->isRunning()) return ReLinkBluePrintData();

    _view->time_label->SetText(FormatCountdown(_bluePrintData->timeLeft()));
    if (++_freshFillAmout >= kBeatsPerFillUpdate) UpdateProgress();
}

}  // namespace Menagerie
