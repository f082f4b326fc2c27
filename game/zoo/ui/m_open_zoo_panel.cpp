/*
 * Runs the panel from which the zoo is opened. Open settles which videos may be offered, then
 * UpdateCountDown reads the remaining time, labels the open button and lets UpdateVideoBtnState
 * choose a layout, which ShowLayout slides into place. DoUpdate repeats the count until the time
 * is up. Presses on the video button read the clock again rather than rely on the layout shown.
 */
#include "game/zoo/ui/m_open_zoo_panel.h"

#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_msg_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/tools/format_countdown.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/services/ads/m_show_ad_module.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/time.h"

namespace Menagerie {
namespace {

constexpr int kOpenText = 100602;
constexpr int kVipBusTipText = 100603;
constexpr int kVipBusButtonText = 100604;
constexpr int kNotYetText = 100605;
constexpr int kSkipTipText = 100607;
constexpr int kSkipButtonText = 100608;

// Only fills in the button's text here; the payment is made by OpenZoo(true), so the two have to
// agree.
constexpr int kVipBusFactor = 2;
constexpr int kFramesBetweenCounts = 30;
constexpr float kSlideSeconds = 0.6f;

// How many seconds of waiting a video may skip. A press is served for a little longer than the offer is made.
constexpr double kLongestSkip = 1800;
constexpr double kShortestSkipOffered = 30;
constexpr double kShortestSkipServed = 20;

/// Not above zero once the zoo can be opened.
TimeSpan RemainingTime() {
    return MSceneData::Zoo()->nextBussinessDT() - MArchive::now();
}

}  // namespace

struct MOpenZooPanelView : VView {
    Ref<RectTransform> normal_recttransform;
    Ref<Label> money_label;
    Ref<Label> nextmoney_label;
    Ref<Button> open_button;
    Ref<Label> open_label;
    Ref<Button> close_button;

    Ref<RectTransform> ad_recttransform;
    Ref<Button> video_button;
    Ref<Label> video_label;
    Ref<Label> bustips_label;
    Ref<Image> busimg_image;
    Ref<Image> skipimg_image;

    VIEW_FIELDS(MOpenZooPanelView, normal_recttransform, money_label, nextmoney_label, open_button, open_label,
                close_button, ad_recttransform, video_button, video_label, bustips_label, busimg_image, skipimg_image);
};

int MOpenZooPanel::MOpenZooPanelData::IncomeMoney() {
    return MSceneData::Zoo()->currentIncomings();
}

int MOpenZooPanel::MOpenZooPanelData::NextLvIncomeMoney() {
    // The saturating sum keeps a level at the top of the integer range from overflowing.
    return MIncomeTools::GetOpenZooIncome(SaturatingAdd(M::ItemModule().GetLevel(), 1));
}

void MOpenZooPanel::OpenWithCurrencyBar() {
    // OnClickClose sets all three flags again when the panel goes.
    M::FloatPanel().ChangeCurrency(true, false, false);
    V::UIModule().OpenPanel<MOpenZooPanel>();
}

MOpenZooPanel::MOpenZooPanel() : MGuidedPanel("openzoo_panel") {}

void MOpenZooPanel::DoStart() {
    MGuidedPanel::DoStart();
    // Read before the first Open, which moves the normal block to the middle and would lose its
    // place from the layout.
    m_OpenZooPanelData.NormalPanelOriginal = MV->normal_recttransform->anchoredPosition();
    m_OpenZooPanelData.AdPanelOriginal = MV->ad_recttransform->anchoredPosition();

    OnClick(MV->close_button, [this] { OnClickClose(); });
    OnClick(MV->open_button, [this] { OnClickOpen(); });
    OnClick(MV->video_button, [this] { OnClickVideoADButton(); });
}

void MOpenZooPanel::Open(bool direct, const VArgs& args) {
    MGuidedPanel::Open(direct, args);

    MV->money_label->SetText(MTools::FormatMoney(MOpenZooPanelData::IncomeMoney()));
    MV->nextmoney_label->SetText(MTools::FormatMoney(MOpenZooPanelData::NextLvIncomeMoney()));
    // Has to precede UpdateCountDown, which picks the layout from the two flags set here.
    CheckVideoOpen();

    // None differs from each layout that can be asked for, so ShowLayout sets everything up again
    // even if the last opening ended in the same one.
    m_OpenZooPanelData.blankState = BlankState::None;
    MV->normal_recttransform->SetAnchoredPosition(Vec2(0));
    UpdateCountDown();
}

void MOpenZooPanel::CheckVideoOpen() {
    // The first opening is learnt without distraction.
    const bool hasOpenedBefore = MSceneData::Zoo()->heapOpenZooCount() > 0;
    m_OpenZooPanelData.VipBusVideoAble = hasOpenedBefore && M::ShowADModule().IsVideoOffered(m_VipBusVideoPlayer);
    m_OpenZooPanelData.OpenImmediatelyVideoAble =
        hasOpenedBefore && M::ShowADModule().IsVideoOffered(m_OpenImmdiatelyVideoPlayer);
}

void MOpenZooPanel::DoUpdate() {
    MGuidedPanel::DoUpdate();
    // At 60 frames a second this counts twice a second. The count that finds no time left clears
    // _reqCountDown and so is the last.
    if (_reqCountDown && isOpened() && Time::frameCount() % kFramesBetweenCounts == 0) UpdateCountDown();
}

void MOpenZooPanel::UpdateCountDown() {
    const TimeSpan remaining = RemainingTime();
    // Goes by ticks, so the last fraction of a second still counts as waiting.
    _reqCountDown = remaining.ticks > 0;
    MV->open_label->SetText(_reqCountDown ? FormatCountdown(remaining) : VTools::GetLanguageText(kOpenText));
    UpdateVideoBtnState(remaining.totalSeconds());
}

void MOpenZooPanel::UpdateVideoBtnState(double remainingSeconds) {
    // With both videos available, 40 seconds left offers the skip, 30 down to just above 0 offers
    // nothing, and 0 offers the bus. At 1800 or more there is no offer either.
    if (m_OpenZooPanelData.OpenImmediatelyVideoAble && remainingSeconds > kShortestSkipOffered &&
        remainingSeconds < kLongestSkip) {
        ShowLayout(BlankState::adOpenImmediately);
    } else {
        ShowLayout(m_OpenZooPanelData.VipBusVideoAble && remainingSeconds <= 0 ? BlankState::adVipBus
                                                                               : BlankState::normal);
    }
}

void MOpenZooPanel::ShowLayout(BlankState layout) {
    // Each count asks for a layout again; without this return the slides would start over each
    // time.
    if (std::exchange(m_OpenZooPanelData.blankState, layout) == layout) return;

    // Renewed before new slides are added, since both kinds of layout move the normal block.
    _slides.Renew();
    MV->ad_recttransform->node().SetActive(layout != BlankState::normal);
    if (layout == BlankState::normal) {
        // Without a starting point given, the block slides back from wherever it stands.
        TweenAnchoredMove(_slides, MV->normal_recttransform, Vec2(0), kSlideSeconds);
        return;
    }

    const bool isVipBus = layout == BlankState::adVipBus;
    MV->bustips_label->SetText(VTools::GetLanguageText(isVipBus ? kVipBusTipText : kSkipTipText));
    MV->video_label->SetText(VTools::GetLanguageText(isVipBus ? kVipBusButtonText : kSkipButtonText, kVipBusFactor));
    MV->busimg_image->node().SetActive(isVipBus);
    MV->skipimg_image->node().SetActive(!isVipBus);
    // Both blocks start in the middle and part from there to their own places.
    TweenAnchoredMove(_slides, MV->normal_recttransform, m_OpenZooPanelData.NormalPanelOriginal, kSlideSeconds)
        .From(Vec2(0));
    TweenAnchoredMove(_slides, MV->ad_recttransform, m_OpenZooPanelData.AdPanelOriginal, kSlideSeconds).From(Vec2(0));
}

void MOpenZooPanel::OnClickOpen() {
    // Goes by the last count, so a press gets the answer that matches the label on the button.
    if (_reqCountDown) return V::Panel<MMsgPanel>()->Msg(VTools::GetLanguageText(kNotYetText));

    MBussinessScene* zoo = MBussinessScene::Current();
    // The panel stays open when there is no scene or the zoo did not open.
    if (zoo && zoo->OpenZoo(false)) OnClickClose();
}

void MOpenZooPanel::OnClickClose() {
    M::FloatPanel().ChangeCurrency(true, true, true);
    CloseSelf();
}

void MOpenZooPanel::OnClickVideoADButton() {
    if (!MShowADModule::CheckHasVideoInShowState()) return;

    // Up to 30 frames may have passed since the layout was chosen, so the time decides afresh. At
    // 25 seconds a press on an offer made just above 30 still plays the skip video; from 20 down
    // to just above 0 nothing plays; at 0 it is the bus video.
    const double remaining = RemainingTime().totalSeconds();
    if (remaining <= 0) {
        M::ShowADModule().ShowVideoBehindOverlay(m_VipBusVideoPlayer);
    } else if (remaining > kShortestSkipServed && remaining < kLongestSkip) {
        M::ShowADModule().ShowVideoBehindOverlay(m_OpenImmdiatelyVideoPlayer);
    }
}

void MOpenZooPanel::OnPressBack() {
    // Back does nothing while the panel does not take input.
    if (canvasGroup()->interactable()) OnClickClose();
}

Ref<Node> MOpenZooPanel::CopyGuideTarget(const Ref<Node>& go) const {
    const Ref<Node> copy = MGuidedPanel::CopyGuideTarget(go);
    // Hides the banknote in the guide's copy only, leaving the panel's own button as it is. A null
    // copy is passed on.
    if (const Ref<Node> decoration = copy ? copy->Find("banknote") : nullptr) decoration->SetActive(false);
    return copy;
}

}  // namespace Menagerie
