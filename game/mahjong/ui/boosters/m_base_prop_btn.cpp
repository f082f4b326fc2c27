/*
 * Runs a booster button: what it shows, how a use is paid for, and the use itself. DoRefresh reads
 * price and lock state, then Draw shows the mark for whatever payment() picks, and OnClick pays in
 * that same way. Each way of paying goes through DoShowPropEffect first and charges or reports
 * only if it succeeds. A video takes a detour through the ad module, which comes back in
 * OnAdUseSuccessed or OnAdUseFail. RegistEvents keeps the mark up to date while the panel is in
 * use.
 */
#include "game/mahjong/ui/boosters/m_base_prop_btn.h"

#include "framework/tables/common_tables.h"
#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/dialogs/m_msg_panel.h"
#include "game/foundation/events/m_event_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/mahjong/level/level_events.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/ui/current_level_row.h"
#include "game/mahjong/ui/m_dead_game_panel.h"
#include "game/mahjong/ui/m_gaming_panel.h"
#include "game/services/ads/m_show_ad_module.h"
#include "game/services/analytics/m_adjust_analysis.h"
#include "game/services/statistics/m_statistics_module.h"
#include "platform/anim/animator.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

namespace {

constexpr int kCannotUseText = 600201;
constexpr char BlueBgImage[] = "btn_blue_round";

}  // namespace

struct MGamePropCompView : VView {
    Ref<Button> gameprop_button;
    Ref<Image> bg_image;
    Ref<Image> icon_image;
    Ref<Image> upgradeicon_image;

    Ref<Animator> effect_choose_animator;  ///< The highlight, with its glow and hand.
    Ref<Node> hand_transform;

    // One of these three marks shows at a time.
    Ref<Image> count_image;
    Ref<Label> count_label;
    Ref<Image> add_image;
    Ref<Label> dollar_label;
    Ref<Image> video_image;

    VIEW_FIELDS(MGamePropCompView, gameprop_button, bg_image, icon_image, upgradeicon_image, effect_choose_animator,
                hand_transform, count_image, count_label, add_image, dollar_label, video_image);
};

MBasePropBtn::MBasePropBtn(const Ref<Node>& button, MGamingPanel& panel, Kind kind)
    : VUIComponent(button), _kind(kind), m_GamingPanel(panel), MV(GetView<MGamePropCompView>()) {}

void MBasePropBtn::OnCreate() {
    VUIComponent::OnCreate();
    MV->gameprop_button->onClick.Subscribe(*this, [this] { OnClick(); });
}

void MBasePropBtn::DoDestroy() {
    UnRegistEvents();
    VUIComponent::DoDestroy();
}

std::optional<int> MBasePropBtn::GetPropItemRealPrice(EItem item) {
    const ItemRowData* row = MItemModule::RowOf(item);
    const GamelevelRowData* level = CurrentLevelRow();
    if (row && !row->price.empty() && level) {
        // Rounds down: 25 at a rate of 1.5 gives 37. A base of 3 at a rate of 0.3 gives 0, which
        // counts as no price.
        const int price = static_cast<int>(std::floor(static_cast<float>(row->price.front()) * level->priceRate));
        if (price > 0) return price;
    }
    Log::Error("Item {} has no price in this level, and is not for sale.", static_cast<int>(item));
    return std::nullopt;
}

bool MBasePropBtn::IsUpgrade() const {
    // ReAssign is ruled out first, so it does not count as upgraded whatever type the level
    // reports.
    return _kind.propType != EPropType::ReAssign && MGamePlaySingle::Current().TryToGetUpPropType() == _kind.propType;
}

int MBasePropBtn::GetRepertory() const {
    return M::ItemModule().GetItemNum(_kind.item);
}

MBasePropBtn::EPayment MBasePropBtn::payment() const {
    if (!m_isUnlock) return EPayment::None;
    // The order is the rule: stock goes first, so a player who owns the booster is not asked for
    // dollars or a video.
    if (GetRepertory() > 0) return EPayment::Stock;
    if (m_PropPrice && M::ItemModule().GetDollar() > *m_PropPrice) return EPayment::Dollars;
    if (m_VideoPropAble) return EPayment::Video;
    // Dollars are the answer even for a player who is short of them. The tap then ends in the
    // shop, through BuyWithDollars.
    return m_PropPrice ? EPayment::Dollars : EPayment::None;
}

// The look.

void MBasePropBtn::DoRefresh() {
    // The video counts as available again at each refresh. Only the event handled in RegistEvents
    // takes it away.
    m_VideoPropAble = true;
    m_PropPrice = GetPropItemRealPrice(_kind.item);
    // Set before the drawing calls below, since the icons, the highlight and payment() all read
    // it.
    m_isUnlock = M::OpenModule().HasFunction(_kind.feature);

    MV->gameprop_button->SetInteractable(m_isUnlock);
    MV->bg_image->SetSprite(m_GamingPanel.GetSprite(m_isUnlock ? BlueBgImage : _kind.lockedSprite));
    MV->dollar_label->SetText(MTools::FormatMoney(m_PropPrice.value_or(0)));
    ChangeToNormalState();
    SetHighLightState(false, true);
    Draw();
}

void MBasePropBtn::RegistEvents() {
    // Drops the earlier subscriptions, so calling this twice does not make each event arrive
    // twice.
    UnRegistEvents();
    M::ItemModule().onItemChange.Subscribe(_listening, [this](EItem item, int, int) {
        // Dollars matter too: a change in them can move the mark between video and dollars.
        if (item == _kind.item || item == EItem::DOLLAR) Draw();
    });
    M::EventModule().Subscribe<MahjongGameUseVideoPropEventArgs>(_listening, [this](const auto& videos) {
        // A count of 0 does not bring the video back; DoRefresh does that.
        if (videos.Count > 0) m_VideoPropAble = false;
        Draw();
    });
}

void MBasePropBtn::Draw() {
    const EPayment next = payment();
    MV->count_label->SetText(MTools::FormatMoney(GetRepertory()));
    // With EPayment::None all three marks are hidden, as on a locked button.
    MV->count_image->node().SetActive(next == EPayment::Stock);
    MV->add_image->node().SetActive(next == EPayment::Dollars);
    MV->video_image->node().SetActive(next == EPayment::Video);
}

void MBasePropBtn::ShowIcon(bool isUpgraded) {
    // A locked button shows neither icon, just the locked background set by DoRefresh.
    MV->icon_image->node().SetActive(m_isUnlock && !isUpgraded);
    MV->upgradeicon_image->node().SetActive(m_isUnlock && isUpgraded);
}

const Ref<Image>& MBasePropBtn::GetNormalImage() const {
    return MV->icon_image;
}

const Ref<Image>& MBasePropBtn::GetUpgradeImage() const {
    return MV->upgradeicon_image;
}

void MBasePropBtn::SetHighLightState(bool state, bool isHideHand) {
    MV->hand_transform->SetActive(!isHideHand);
    // A locked booster cannot be highlighted, so IsInHighLight stays false for it after such a
    // request.
    MV->effect_choose_animator->node().SetActive(state && m_isUnlock);
}

bool MBasePropBtn::IsInHighLight() const {
    return MV->effect_choose_animator->node().activeSelf();
}

// The use.

void MBasePropBtn::OnClick() {
    MTools::PlaySound(CAudioID::Mahjong_PropBtn);
    switch (payment()) {
        case EPayment::Stock:
            // The stock is reduced only after the booster has acted, so a failed use leaves the
            // count alone.
            if (DoShowPropEffect()) CostRepertory();
            break;
        case EPayment::Dollars: BuyWithDollars(); break;
        case EPayment::Video:
            // Nothing is used yet. The booster acts in OnAdUseSuccessed, once the video has been
            // watched.
            if (MShowADModule::CheckHasVideoInShowState()) M::ShowADModule().ShowVideoBehindOverlay(*this);
            break;
        case EPayment::None: break;
    }
}

/// All of a use but the payment. False, with a toast, when the booster cannot act.
bool MBasePropBtn::DoShowPropEffect() {
    MDeadGamePanel& stalemate = *V::Panel<MDeadGamePanel>();
    // Read before Act, because the answer also decides below whether the stalemate panel has to
    // close.
    const bool isDeaded = stalemate.IsDeaded();
    // Everything after this point, from statistics to closing the panel, happens for a successful
    // use only.
    if (!Act(!isDeaded)) {
        V::Panel<MMsgPanel>()->Msg(VTools::GetLanguageText(kCannotUseText));
        return false;
    }

    MGamePlaySingle::Current().AddUsePropAnalysis(_kind.item, 1);
    MAdjustAnalysis::LogMilestone(MAdjustAnalysis::UsePropItem2TokenDict(), static_cast<int>(_kind.item));
    if (isDeaded) stalemate.CloseSelf();
    SetHighLightState(false, true);
    return true;
}

void MBasePropBtn::CostRepertory() {
    M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(_kind.item, -1, EResourcePointKey::item_use,
                                                               static_cast<int>(_kind.item));
}

void MBasePropBtn::BuyWithDollars() {
    // A price is sure to exist: payment() answers Dollars only when m_PropPrice is set.
    const int price = m_PropPrice.value();
    // Checked before the booster acts, so that it does not work on the board for a player who
    // cannot pay.
    if (M::ItemModule().GetDollar() < price) return m_GamingPanel.OnOpenShop();
    if (!DoShowPropEffect()) return;

    const int itemKey = static_cast<int>(_kind.item);
    MStatisticsModule::ModuleInstance().SendResourceData(EResourcePointKey::item_buy_inlevel, itemKey, EItem::DOLLAR,
                                                         -price);
    // At a price of 120 the statistics get -120 dollars, then +1 and -1 of the booster. Its stock
    // is not touched.
    ReportUnstockedUse(EResourcePointKey::item_buy_inlevel, itemKey);
    M::ItemModule().ModifyItemNum(EItem::DOLLAR, -price);
}

void MBasePropBtn::OnAdUseSuccessed() {
    V::UIModule().ClosePanel<MDoingPanel>(true);
    // The board may offer nothing to do even after the video. The use is then not reported, and no
    // WatchAdVideoEventArgs is fired.
    if (!DoShowPropEffect()) return;

    ReportUnstockedUse(EResourcePointKey::reward_video, static_cast<int>(VideoADKey()));
    WatchAdVideoEventArgs watched;
    watched.VideoADKey = VideoADKey();
    M::EventModule().FireNow(watched);
}

void MBasePropBtn::OnAdUseFail() {
    V::UIModule().ClosePanel<MDoingPanel>(true);
}

/// Such a booster never enters the stock, but the statistics see it come and go.
void MBasePropBtn::ReportUnstockedUse(EResourcePointKey source, int parameter) const {
    MStatisticsModule& statistics = MStatisticsModule::ModuleInstance();
    statistics.SendResourceData(source, parameter, _kind.item, 1);
    // Balances the +1 above, so the reported total stays equal to the real stock.
    statistics.SendResourceData(EResourcePointKey::item_use, static_cast<int>(_kind.item), _kind.item, -1);
}

}  // namespace Menagerie
