/*
 * Runs the home screen and its ways out to the other panels. Open brings every part of the view up
 * to date and subscribes to the events that keep it so; those subscriptions belong to _whileOpen,
 * which Close renews. DoUpdate polls for what changes without an event, the zoo's countdown and
 * the binding of the save. Clicks are wired in DoStart, and a handler that leads to another screen
 * closes this panel, which later comes back through ReturnHome or OpenWithCurrencyBar.
 */
#include "game/home/m_home_panel.h"

#include "framework/tables/service_tables.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/events/m_event_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/launch/m_first_loading_panel.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/tools/format_countdown.h"
#include "game/foundation/ui/m_ui_module.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/account/m_fb_login_panel.h"
#include "game/home/options/m_option_panel.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/ui/m_enter_game_panel.h"
#include "game/progression/achievements/m_achievement_module.h"
#include "game/progression/daily_tasks/m_daily_task_module.h"
#include "game/progression/task_panel/m_game_task_panel.h"
#include "game/services/ads/m_show_ad_module.h"
#include "game/shop/bank/m_bank_panel.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/prompts/m_out_app_panel.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/shop/sales/ui/m_sale_pack_panel.h"
#include "game/zoo/buildings/building_offer.h"
#include "game/zoo/buildings/catalogue/m_building_panel.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "game/zoo/ui/m_open_zoo_panel.h"
#include "platform/core/time.h"
#include "platform/ui/coordinates.h"

namespace Menagerie {
namespace {

// At 60 frames a second this refreshes the countdown twice a second.
constexpr int kFramesBetweenCountdowns = 30;
constexpr float kMarkSeconds = 0.4f;

constexpr int kVideoBanknotes = 6;
constexpr float kVideoBanknoteSpread = 300;

// Negative once the moment has passed: five minutes before it the result is +5 minutes, one minute
// after it -1 minute.
TimeSpan TimeUntilZooCanOpen() {
    return MSceneData::Zoo()->nextBussinessDT() - MArchive::now();
}

// A building that is already bought counts when it can be upgraded, any other when it is unlocked.
// The search stops at the first hit.
bool CanBuyOrUpgradeAnything() {
    const std::shared_ptr<MSceneData> zoo = MSceneData::Zoo();
    return std::ranges::any_of(V::Rows<BuildingRowData>(), [&](const BuildingRowData& row) {
        const BuildingOffer offer(*zoo, row);
        return offer.bought ? offer.upGradeAble : offer.unLock;
    });
}

/// Each of these, like every panel registered as `PlayerIs::Elsewhere`, leads back home when it ends.
bool IsPlayerElsewhere() {
    // Null while there is no zoo scene, in which case nothing can be under edit there.
    const MBussinessScene* zoo = MBussinessScene::Current();
    return (zoo && zoo->isEditingBuilding()) || MahjPlayGameLogic::MGamePlaySingle::Current().isUnderWay() ||
           MBankPanel::IsOnItsWay() || V::RequiredModule<MUIModule>().IsAnyPanelElsewhere();
}

}  // namespace

struct MHomePanelView : VView {
    Ref<Button> play_button;
    Ref<Label> play_label;
    Ref<Button> set_button;
    Ref<Button> achievement_button;
    Ref<Image> achievement_tag_image;
    Ref<Button> fb_button;
    Ref<Button> door_button;
    Ref<Label> doortime_label;
    Ref<Node> waiting_time_transform;
    Ref<RectTransform> overtime_recttransform;
    Ref<Button> building_button;
    Ref<Image> building_mark_image;
    Ref<Button> salepack_button;
    Ref<Image> salepack_mark_image;
    Ref<Button> despositbox_button;
    Ref<Label> despositbox_label;
    Ref<Label> despositfull_label;
    Ref<Button> advideodollar_button;
    Ref<Label> advideodollar_label;
    Ref<Image> chat_icon_image;
    Ref<Label> chat_content_label;

    // Names the same widgets as the declarations above, so a new widget goes into both places.
    VIEW_FIELDS(MHomePanelView, play_button, play_label, set_button, achievement_button, achievement_tag_image,
                fb_button, door_button, doortime_label, waiting_time_transform, overtime_recttransform, building_button,
                building_mark_image, salepack_button, salepack_mark_image, despositbox_button, despositbox_label,
                despositfull_label, advideodollar_button, advideodollar_label, chat_icon_image, chat_content_label);
};

void MHomePanel::ReturnHome(float levelStripDelay) {
    // Animations and delays end in this call, and the player does not always wait for them.
    if (IsPlayerElsewhere()) return;

    // The bar has to be shown again here, since screens such as the options hide it when they are
    // opened from home.
    OpenWithCurrencyBar();
    M::FloatPanel().ChangeLvTitle(false, true, levelStripDelay);
}

// Unlike ReturnHome, this does not ask where the player is, so the caller has to know that home
// may open now.
void MHomePanel::OpenWithCurrencyBar(Callback<MHomePanel&> opened) {
    V::UIModule().OpenPanel<MHomePanel>(false, std::move(opened));
    M::FloatPanel().ChangeCurrency(true, true, true);
}

MHomePanel::MHomePanel() : MGuidedPanel("home_panel") {}

// Home can be open while the loading panel still covers it, and a guide must not start underneath.
bool MHomePanel::IsReady2Guide() const {
    return isOpened() && V::Panel<MFirstLoadingPanel>()->isClosed();
}

ButtonList MHomePanel::AddButtonAudioListener() const {
    return {MV->building_button,      MV->door_button,     MV->play_button,       MV->set_button,
            MV->advideodollar_button, MV->salepack_button, MV->despositbox_button};
}

void MHomePanel::DoStart() {
    MGuidedPanel::DoStart();
    OnClick(MV->play_button, [this] { GoToPlay(); });
    OnClick(MV->set_button, [this] { OpenOptionPanel(); });
    OnClick(MV->fb_button, [this] { OpenFBLoginPanel(); });
    OnClick(MV->door_button, &MOpenZooPanel::OpenWithCurrencyBar);
    OnClick(MV->building_button, [this] { OpenBuildingPanel(); });
    OnClick(MV->achievement_button, [this] { OpenGameTaskPanel(); });
    OnClick(MV->salepack_button, [this] { OpenSalePackPanel(); });
    OnClick(MV->despositbox_button, [this] { OpenDepositBoxPanel(); });
    OnClick(MV->advideodollar_button, [this] { WatchADToGetDollar(); });
}

// The panel may have been open before, so each part of the view is set whatever its state, hidden
// ones included. Nothing here may rely on what the last opening left behind.
void MHomePanel::Open(bool direct, const VArgs& args) {
    MGuidedPanel::Open(direct, args);
    SubscribeWhileOpen();

    MV->play_label->SetText(std::to_string(M::ItemModule().GetGameStage()));
    MV->door_button->node().SetActive(M::OpenModule().HasFunction(EFunction::Business));
    const TimeSpan timeLeft = TimeUntilZooCanOpen();
    ShowBusinessTime(timeLeft > TimeSpan{}, timeLeft);
    // The chat bubble is hidden by scaling its icon and the parent of its text to nothing.
    MV->chat_icon_image->node().SetLocalScale(0);
    MV->chat_content_label->node().parent()->SetLocalScale(0);
    UpdateBuildingMark();
    FollowTasks();
    FollowSalePacks();
    FollowPiggyBank();
    UpdateAccountButton();
    RefreshVideoBtnState();
}

void MHomePanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    MGuidedPanel::Close(direct, gcAssetsMemoryWhenClosed);
    // Ends this opening's subscriptions and leaves the owner ready for the next. Without it every
    // reopening would add a second set of handlers, and a closed panel would go on reacting to
    // events.
    _whileOpen.Renew();
}

void MHomePanel::DoDestroy() {
    // No opening follows, so the owner ends for good. It does so before the base class takes the
    // panel down, because the handlers use the view.
    _whileOpen.EndLife();
    MGuidedPanel::DoDestroy();
}

void MHomePanel::DoUpdate() {
    MGuidedPanel::DoUpdate();
    // Lets through the frames whose number divides by 30, such as 30, 60 and 90, and nothing while
    // the panel is closed.
    if (isClosed() || Time::frameCount() % kFramesBetweenCountdowns != 0) return;

    const TimeSpan timeLeft = TimeUntilZooCanOpen();
    ShowBusinessTime(timeLeft >= TimeSpan{}, timeLeft);
    // A login binds the save some time after it has succeeded, and no event tells of that.
    UpdateAccountButton();
}

// The owner is _whileOpen and not the panel itself, so the handlers end with the opening instead
// of living as long as the panel.
void MHomePanel::SubscribeWhileOpen() {
    M::ItemModule().onItemChange.Subscribe(_whileOpen,
                                           [this](EItem item, int, int count) { OnItemChange(item, count); });
    M::OpenModule().onFunctionChange2Open.Subscribe(
        _whileOpen, [this](EFunction feature, bool isOpen) { OnFunctionChange(feature, isOpen); });
}

void MHomePanel::OnFunctionChange(EFunction feature, bool isOpen) {
    if (feature == EFunction::Business) MV->door_button->node().SetActive(isOpen);
}

void MHomePanel::OnItemChange(EItem item, int count) {
    if (item == EItem::SHOW_LEVEL) UpdateBuildingMark();
    if (item == EItem::GAMESTAGE) MV->play_label->SetText(std::to_string(count));
}

// Exactly one of the two nodes is active. The countdown text is left alone when there is nothing
// to wait for, since it is out of sight then.
void MHomePanel::ShowBusinessTime(bool isWaiting, TimeSpan timeLeft) {
    MV->waiting_time_transform->SetActive(isWaiting);
    MV->overtime_recttransform->node().SetActive(!isWaiting);
    if (isWaiting) MV->doortime_label->SetText(FormatCountdown(timeLeft));
}

void MHomePanel::UpdateBuildingMark() {
    // A completed achievement is enough to light the mark, and the walk through the building table
    // is then skipped.
    const bool isOn = !M::AchievementModule().completeList().empty() || CanBuyOrUpgradeAnything();
    Node& mark = MV->building_mark_image->node();
    // A tween from an earlier call may still be running towards the other size; both would pull at
    // the same scale.
    KillTweens(mark);
    TweenScale(*this, mark, isOn ? 1.f : 0.f, kMarkSeconds).SetEase(isOn ? Ease::OutBack : Ease::InBack);
}

void MHomePanel::GoToPlay() {
    // Home closes only if the other panel did open, so a refusal leaves the player where they
    // were.
    if (MEnterGamePanel::OpenMEnterGamePanel()) CloseSelf();
}

void MHomePanel::OpenOptionPanel() {
    V::UIModule().OpenPanel<MOptionPanel>();
    CloseSelf();
    M::FloatPanel().ChangeCurrency(false, false, false);
}

void MHomePanel::UpdateAccountButton() {
    // The parent is switched, so whatever else sits around the button disappears with it.
    MV->fb_button->node().parent()->SetActive(!M::Archive().isBound());
}

void MHomePanel::OpenFBLoginPanel() {
    // The button can lag behind the save by up to 30 frames. If the save has been bound in the
    // meantime, the click only hides the button.
    M::Archive().isBound() ? UpdateAccountButton() : MFBLoginPanel::OpenInsteadOfHome("enter");
}

void MHomePanel::OpenBuildingPanel() {
    CloseSelf();
    MBuildingPanel::OpenWithCurrencyBar();
}

// The mark starts from the achievements and daily tasks that already wait, and the events can only
// switch it on. Opening the task panel switches it off, and the next opening of home works it out
// afresh.
void MHomePanel::FollowTasks() {
    const Ref<Node> mark = MV->achievement_tag_image->node();
    mark->SetActive(!M::AchievementModule().completeList().empty() || M::DailyTaskModule().HasRewardWait2Get());

    M::AchievementModule().onComplete.Subscribe(_whileOpen, [this](MAchievementData&) { OnAchievementComplete(); });
    M::EventModule().Subscribe<MDailyTaskProgressFullEventArgs>(_whileOpen, [mark](const auto&) {
        Log::Info("XXXXXXXXXXXXXX");
        mark->SetActive(true);
    });
}

// A completed achievement counts for two marks, the one on the task button and the one on the
// building button.
void MHomePanel::OnAchievementComplete() {
    MV->achievement_tag_image->node().SetActive(true);
    UpdateBuildingMark();
}

void MHomePanel::OpenGameTaskPanel() {
    V::UIModule().OpenPanel<MGameTaskPanel>();
    CloseSelf();
    M::FloatPanel().ChangeCurrency(true, false, false);
    MV->achievement_tag_image->node().SetActive(false);
}

// Each opening starts with the mark off and the click forgotten. From then on the mark follows its
// event until the player clicks the button; after that the event can no longer light it during
// this opening.
void MHomePanel::FollowSalePacks() {
    MSalePackModule& packs = M::SalePackModule();
    _isClickedSalePackBtn = false;
    MV->salepack_mark_image->node().SetActive(false);
    OnShowingSalePackCountChange(!packs.GetAllShowingSalePackMsgList().empty());

    packs.onShowingSalePackCountChange.Subscribe(_whileOpen, [this](bool any) { OnShowingSalePackCountChange(any); });
    packs.onSalepackMarkChanged.Subscribe(
        _whileOpen, [this](bool isOn) { MV->salepack_mark_image->node().SetActive(isOn && !_isClickedSalePackBtn); });
}

void MHomePanel::OnShowingSalePackCountChange(bool isAnyShowing) {
    MV->salepack_button->node().SetActive(isAnyShowing);
}

// Home is not closed here, so the click has to be remembered and the mark cleared by hand.
void MHomePanel::OpenSalePackPanel() {
    MSalePackPanel::PopSalePackUIByKey();
    _isClickedSalePackBtn = true;
    MV->salepack_mark_image->node().SetActive(false);
}

void MHomePanel::FollowPiggyBank() {
    MDepositBoxModule& piggy = M::DepositBoxModule();
    // The first state goes through the same handler as the later ticks, so the button is right
    // before the first event arrives.
    OnDepositionTimeDown(piggy.IsDepositBoxBuyable(), piggy.timeLeft());
    MV->despositfull_label->node().parent()->SetActive(piggy.IsFull());
    piggy.onDepositionTimeDown.Subscribe(
        _whileOpen, [this](bool isBuyable, TimeSpan left) { OnDepositionTimeDown(isBuyable, left); });
}

void MHomePanel::OnDepositionTimeDown(bool isBuyable, TimeSpan timeLeft) {
    MV->despositbox_button->node().SetActive(isBuyable);
    // The time left matters only while the button is visible.
    if (isBuyable) MV->despositbox_label->SetText(FormatCountdown(timeLeft));
}

// Home closes first, then the bank opens at its safebox tab and brings home back when it ends.
void MHomePanel::OpenDepositBoxPanel() {
    CloseSelf();
    M::FloatPanel().ChangeLvTitle(false, true);
    MBankPanel::OpenThenReturnHome(EBankToggle::safebox);
}

// The same route as for the piggy bank, without a choice of tab.
void MHomePanel::FloatPanelClickForOpenBankPanel() {
    CloseSelf();
    MBankPanel::OpenThenReturnHome();
}

void MHomePanel::OnPressBack() {
    V::UIModule().OpenPanel<MOutAppPanel>();
}

void MHomePanel::RefreshVideoBtnState() {
    MShowADModule& ads = M::ShowADModule();
    // The button needs both the unlocked feature and the ad module's consent for this player
    // object.
    const bool isOffered = M::OpenModule().HasFunction(EFunction::HomePanelVideoDollar) && ads.IsVideoOffered(*this);
    MV->advideodollar_button->node().SetActive(isOffered);
    if (!isOffered) return;

    // Undoes the lock that OnAdUseSuccessed puts on the button after a reward.
    MV->advideodollar_button->SetInteractable(true);
    MV->advideodollar_label->SetText(MTools::FormatMoney(ads.GetIncentiveRowData(VideoADKey())->itemCount));
}

void MHomePanel::WatchADToGetDollar() {
    // The panel passes itself as the player of the video, and the outcome comes back later through
    // OnAdUseSuccessed or OnAdUseFail.
    if (MShowADModule::CheckHasVideoInShowState()) M::ShowADModule().ShowVideoBehindOverlay(*this);
}

void MHomePanel::OnAdUseSuccessed() {
    V::UIModule().ClosePanel<MDoingPanel>();
    const IncentiveRowData* reward = M::ShowADModule().GetIncentiveRowData(VideoADKey());
    // Without a row for this place there is no amount to pay, so nothing is granted or counted.
    if (!reward) return;

    M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(
        EItem::DOLLAR, reward->itemCount, EResourcePointKey::reward_video, static_cast<int>(VideoADKey()));
    M::ShowADModule().AddPlayVideoADCount(VideoADKey());

    // Locked until the refresh 0.4 seconds later, so that a quick second click cannot start
    // another video. The refresh then either unlocks the button or hides it.
    MV->advideodollar_button->SetInteractable(false);
    // Taken now and copied into the delayed call, so the effect does not depend on where the
    // button is 0.2 seconds later.
    const Vec2 from = ScreenPointOf(MV->advideodollar_button->node());
    Delay(*this, 0.2f, [from] { M::FloatPanel().GetDollarEffect(from, {}, kVideoBanknoteSpread, kVideoBanknotes); });
    Delay(*this, 0.4f, [this] { RefreshVideoBtnState(); });
}

void MHomePanel::OnAdUseFail() {
    // Only the waiting panel goes; nothing is paid or counted, and the button stays as it was.
    V::UIModule().ClosePanel<MDoingPanel>();
}

}  // namespace Menagerie
