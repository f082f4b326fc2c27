/*
 * Runs the shop screen from opening to closing: it builds product cards from the table, switches
 * tabs, pauses a running level and hands over to the piggy-bank help. Open stores the caller's
 * arguments, and Closed takes them out again to run the callback and settle the currency bar. On
 * the way to the help those arguments travel along instead, so Closed then finds only defaults.
 * The static methods judge or cut short that handover from outside, through _isClosingForHelp and
 * the owner _toHelp.
 */
#include "game/shop/bank/m_bank_panel.h"

#include "framework/tables/table_rows.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/m_home_panel.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/services/analytics/m_ga_analysis.h"
#include "game/services/statistics/m_operate_event_record.h"
#include "game/shop/bank/bank_items.h"
#include "game/shop/bank/piggy_bank_page.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/piggy/m_depositbox_help_panel.h"
#include "platform/ui/scroll_rect.h"

namespace Menagerie {
namespace {

// The Product table's `boxtype`.
constexpr int kLongBox = 0;
constexpr int kMiddleBox = 1;

// The count is read before it is raised, so the user event goes out only at a count of zero: a
// first visit sends both events, the second only Shop:Enter:Count.
void ReportVisit() {
    MOperateEventRecord& record = M::Archive().operateEventRecord();
    if (record.GetAllOpenShopCount() == 0) MGAAnalysis::LogGADesignEvent("Shop:Enter:User");
    MGAAnalysis::LogGADesignEvent("Shop:Enter:Count");
    record.AddAllOpenShopCount();
}

// Does nothing outside a level, since the shop can also be opened from the home screen.
void PauseLevel(bool pause) {
    auto& level = MahjPlayGameLogic::MGamePlaySingle::Current();
    if (level.IsInGameArea()) level.PauseGame(pause);
}

}  // namespace

struct MBankPanelView : VView {
    Ref<ScrollRect> items_scrollrect;
    Ref<RectTransform> long_recttransform;
    Ref<RectTransform> middle_recttransform;
    Ref<RectTransform> safebox_recttransform;
    Ref<Button> safeboxbuy_button;
    Ref<Button> safehelp_button;
    Ref<Button> close_button;
    Ref<Toggle> menu1_toggle;
    Ref<Toggle> menu2_toggle;
    Ref<Toggle> menu3_toggle;
    Ref<Toggle> menu4_toggle;

    VIEW_FIELDS(MBankPanelView, items_scrollrect, long_recttransform, middle_recttransform, safebox_recttransform,
                safeboxbuy_button, safehelp_button, close_button, menu1_toggle, menu2_toggle, menu3_toggle,
                menu4_toggle);
};

void MBankPanel::OpenThenReturnHome(EBankToggle tab) {
    VUIModule& ui = V::UIModule();
    ui.OpenPanel<MBankPanel>(
        {._openBankToggle = tab, .IsContactFloatPanel = true, .CloseCallBack = {ui, [] { MHomePanel::ReturnHome(); }}});
}

bool MBankPanel::IsOnItsWay() {
    const VUIModule& ui = V::UIModule();
    const auto isWaiting = [&ui](const VPanel* panel) {
        return ui.IsPanelWillOpened(panel) && !ui.IsPanelInStack(panel);
    };
    const auto* bank = ui.GetPanel<MBankPanel>();
    const auto* help = ui.GetPanel<MDepositboxHelpPanel>();
    // The flag tells a shop that gives way to the help from one that closes for good; the latter
    // is not coming back.
    return isWaiting(bank) || (bank->isClosing() && bank->_isClosingForHelp) || isWaiting(help) || help->isClosing();
}

void MBankPanel::CloseWithItsHelp() {
    VUIModule& ui = V::UIModule();
    auto& bank = *ui.GetPanel<MBankPanel>();
    // Drops the step that would open the help once the shop has closed.
    bank._toHelp.Renew();
    bank._isClosingForHelp = false;
    ui.ClosePanel(&bank, true);

    auto& help = *ui.GetPanel<MDepositboxHelpPanel>();
    // Has to come before the close, because Closed reads the mark that this clears and would
    // otherwise open the shop again.
    help.StayClosed();
    ui.ClosePanel(&help, true);
}

MBankPanel::MBankPanel() : MPanel("bank_panel") {
    Needs({MTools::GetComponentPath(MBankLongItem::kTemplate), MTools::GetComponentPath(MBankMiddleItem::kTemplate),
           MTools::GetComponentPath(MBankMinItem::kTemplate), MTools::GetAtlasPath(EAtlas::item_icons)});
}

ButtonList MBankPanel::AddButtonAudioListener() const {
    return {MV->close_button, MV->safeboxbuy_button};
}

// In the order of EBankToggle, because DoStart and ShowTab turn a position into a tab and back:
// menu1 is no1 (0), menu4 is safebox (3).
ToggleList MBankPanel::tabToggles() const {
    return {MV->menu1_toggle, MV->menu2_toggle, MV->menu3_toggle, MV->menu4_toggle};
}

void MBankPanel::DoStart() {
    MPanel::DoStart();
    _piggyPage = MakeChild<PiggyBankPage>(*this, &MV->safebox_recttransform->node());
    OnClick(MV->close_button, [this] { CloseSelf(); });
    OnClick(MV->safehelp_button, [this] { OpenPiggyBankHelp(); });

    for (int index = 0; const Ref<Toggle>& toggle : tabToggles()) {
        toggle->onValueChanged.Subscribe(*this, [this, tab = static_cast<EBankToggle>(index++)](bool isOn) {
            // Being switched off is ignored, and so is the change that ShowTab itself causes.
            if (isOn && tab != _preBank) ShowTab(tab);
        });
    }
}

void MBankPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    const Args* given = args.Find<Args>();
    _constumPanelOpenArgs = given ? *given : Args{};
    M::FloatPanel().ChangeCurrency(true, false, false);
    MTools::PlaySound(CAudioID::UIShopOpen);
    ReportVisit();
    PauseLevel(true);

    // The cards outlive a closing, so later openings reuse them and only fetch their sprites again
    // below.
    if (_bankItemDict.empty()) {
        CreateCards<MBankLongItem>(kLongBox, *MV->long_recttransform);
        CreateCards<MBankMiddleItem>(kMiddleBox, *MV->middle_recttransform);
    }
    ForEachCard([this](IBaseBankItem& card) { card.DoRecoverSprites(spriteAtlas()); });

    const bool hasPiggyBank = MDepositBoxModule::IsDepositBoxOpen() && M::DepositBoxModule().GetPreDepositData();
    MV->menu4_toggle->node().SetActive(hasPiggyBank);
    if (hasPiggyBank) _piggyPage->Follow();

    const EBankToggle asked = _constumPanelOpenArgs._openBankToggle;
    // A caller may ask for the piggy bank while it is locked or has no tier; its toggle is hidden
    // then, so the first tab takes its place.
    ShowTab(asked == EBankToggle::safebox && !hasPiggyBank ? EBankToggle::no1 : asked);
}

template <class Card>
void MBankPanel::CreateCards(int boxtype, RectTransform& parent) {
    std::vector<const ProductRowData*> rows;
    for (const ProductRowData& row : V::Rows<ProductRowData>()) {
        if (row.boxtype == boxtype) rows.push_back(&row);
    }
    // Stable, so products with equal sortIndex keep the order of the table.
    std::ranges::stable_sort(rows, {}, &ProductRowData::sortIndex);

    for (const ProductRowData* row : rows) {
        // A product gets one card for each of its categories: with 0 and 2 it appears under no1
        // and no3, as two separate cards.
        for (const int tab : row->category) {
            _bankItemDict.emplace(static_cast<EBankToggle>(tab), MakeChild<Card>(&parent.node(), *row));
        }
    }
}

void MBankPanel::ForEachCard(const std::function<void(IBaseBankItem&)>& action) const {
    for (const auto& [tab, card] : _bankItemDict) action(*card);
}

void MBankPanel::ShowTab(EBankToggle tab) {
    // Set before SetIsOn, whose change event would otherwise find another _preBank and call
    // ShowTab again from within.
    _preBank = tab;
    tabToggles()[static_cast<int>(tab)]->SetIsOn(true);
    for (const auto& [cardTab, card] : _bankItemDict) cardTab == tab ? card->PlayIn() : card->Hide();

    MV->safebox_recttransform->node().SetActive(tab == EBankToggle::safebox);
    if (tab == EBankToggle::safebox) M::DepositBoxModule().Report("Click");

    // Each tab starts at its left end. The rebuild comes last, when the right cards are already
    // shown and hidden.
    MV->items_scrollrect->StopMovement();
    MV->items_scrollrect->content()->SetAnchoredX(0);
    Layout::Rebuild(*MV->items_scrollrect->content());
}

void MBankPanel::OpenPiggyBankHelp() {
    // The caller's callback waits for the shop that the help opens again.
    const Args kept = std::exchange(_constumPanelOpenArgs, {});
    // Lets IsOnItsWay count this closing as part of the handover.
    _isClosingForHelp = true;
    V::UIModule().ClosePanel(this, false,
                             {_toHelp, [kept](VPanel&) { V::UIModule().OpenPanel<MDepositboxHelpPanel>(kept); }});
}

void MBankPanel::Opened() {
    MPanel::Opened();
    ForEachCard([](IBaseBankItem& card) { card.ShowEffect(); });
}

void MBankPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    _piggyPage->StopFollowing();
    ForEachCard([](IBaseBankItem& card) { card.HideEffect(); });
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MBankPanel::Closed() {
    MPanel::Closed();
    _isClosingForHelp = false;
    // Taken out before the callback runs, so the panel no longer holds them if the callback opens
    // the shop again.
    const Args args = std::exchange(_constumPanelOpenArgs, {});
    args.CloseCallBack();
    PauseLevel(false);
    if (!args.IsContactFloatPanel) M::FloatPanel().ChangeCurrency(false, false, false);
}

}  // namespace Menagerie
