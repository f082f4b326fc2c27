/*
 * Runs the design house's screen, where a blueprint is either a card on offer or in a slot. Open
 * makes the cards and any slot view still missing; closing drops the cards but keeps the slot
 * views, which only stop counting. AddNewWorkShopInBluePrint turns a card into a research, and
 * AddBPModels brings the card back after a cancelling. Both end in UpdateToggleActive, which picks
 * a tab and filters the cards by it. Closing also tells the house in the park to refresh its look.
 */
#include "game/zoo/buildings/design_house/m_design_house_panel.h"

#include "framework/tables/table_rows.h"
#include "game/foundation/dialogs/m_common_dialog_box_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/m_home_panel.h"
#include "game/shop/bank/m_bank_panel.h"
#include "game/zoo/buildings/design_house/m_blue_print_model.h"
#include "game/zoo/buildings/design_house/m_bp_model.h"
#include "game/zoo/buildings/design_house/m_design_house_module.h"
#include "game/zoo/buildings/design_house/popups/m_pop_buy_design_slot_panel.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"

namespace Menagerie {
namespace {

// The tabs; also the Workshop table's `bpType`.
constexpr int kNoToggleID = -1;
constexpr int SceneryToggleID = 1;
constexpr int StoreToggleID = 2;

constexpr std::array kSlotsForSale{MBluePrintID::Two, MBluePrintID::Three};
// A save keeps the slots up to the last; one sold beyond it would be dropped as the save is read.
static_assert(kSlotsForSale.back() == kLastBluePrintID);
constexpr int kNoFreeSlotText = 100229;
constexpr float kGlowSeconds = 3;

void ShowDollarsOnly() {
    M::FloatPanel().ChangeCurrency(true, false, true);
}

void OfferSlot(MBluePrintID id) {
    const auto rows = V::Rows<Design_slotsRowData>();
    const auto row = std::ranges::find(rows, static_cast<int>(id), &Design_slotsRowData::slot);
    // A slot without a row in the table is not offered at all. In a row, the first entry of
    // `unlock` is the way of paying and the second its value, so both must be there.
    if (row == rows.end()) return;

    V::UIModule().OpenPanel<MPopBuyDesignSlotPanel>(
        {.payType = static_cast<ESlotPayType>(row->unlock[0]), .value = row->unlock[1], .slot = id});
}

}  // namespace

struct MDesignHousePanelView : VView {
    Ref<Toggle> scenery_toggle;
    Ref<Toggle> store_toggle;
    Ref<ScrollRect> sv_scrollrect;
    Ref<RectTransform> all_done_recttransform;
    Ref<Image> bluePrint_1_image, bluePrint_2_image, bluePrint_3_image;
    Ref<Button> bluePrint_1_button, bluePrint_2_button, bluePrint_3_button;
    Ref<Node> effect_glow_1_transform, effect_glow_2_transform, effect_glow_3_transform;
    Ref<Button> close_button;

    /// What stands in a slot's place while it is locked.
    struct Lock {
        Ref<Image> pattern;
        Ref<Button> button;
        Ref<Node> glow;
    };

    /// Empty for an id that is no slot.
    Lock LockOf(MBluePrintID id) const {
        // There is no default label, so a compiler can warn when a slot is added without its lock;
        // a value outside the enum drops through to the empty one.
        switch (id) {
            case MBluePrintID::One: return {bluePrint_1_image, bluePrint_1_button, effect_glow_1_transform};
            case MBluePrintID::Two: return {bluePrint_2_image, bluePrint_2_button, effect_glow_2_transform};
            case MBluePrintID::Three: return {bluePrint_3_image, bluePrint_3_button, effect_glow_3_transform};
        }
        return {};
    }

    VIEW_FIELDS(MDesignHousePanelView, scenery_toggle, store_toggle, sv_scrollrect, all_done_recttransform,
                bluePrint_1_image, bluePrint_2_image, bluePrint_3_image, bluePrint_1_button, bluePrint_2_button,
                bluePrint_3_button, effect_glow_1_transform, effect_glow_2_transform, effect_glow_3_transform,
                close_button);
};

void MDesignHousePanel::OpenWithCurrencyBar() {
    V::UIModule().OpenPanel<MDesignHousePanel>();
    ShowDollarsOnly();
}

MDesignHousePanel::MDesignHousePanel() : MPanel("designhouse_panel") {
    Needs({MTools::GetComponentPath(MBPModel::kTemplate), MTools::GetAtlasPath(EAtlas::designhouse_icons)});
}

void MDesignHousePanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
    // Only the second and third slots get a handler: the first is free and there from the start.
    OnClick(MV->bluePrint_2_button, [this] { Click2UnlockTheSecondBluePrint(); });
    OnClick(MV->bluePrint_3_button, [this] { Click2UnlickTheThirdBluePrint(); });
    for (const Ref<Toggle>& tab : {MV->scenery_toggle, MV->store_toggle}) {
        tab->onValueChanged.Subscribe(*this, [this](bool isOn) {
            // The tab that is switched off is ignored, so the filter runs for the chosen one only.
            if (isOn) ShowToggleState(GetToggleID());
        });
    }
}

void MDesignHousePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    for (const WorkshopRowData* row : M::DesignHouseModule().GetActiveBluePrintDatas()) AddCard(*row);
    SortCards();
    UpdateToggleActive();

    // Views kept from an earlier opening are linked again first; those made in the next loop link
    // themselves in their constructor.
    for (const auto& [id, slot] : _key2BluePrintModels) slot->ReLinkBluePrintData();
    for (const auto& record : M::Archive().BluePrintDatas()) {
        // Covers the first opening as well as slots bought while the panel was closed. It has to
        // come after MPanel::Open, because UnlockBluePrint does nothing unless the panel is open
        // or opening.
        if (!_key2BluePrintModels.Contains(record->BluePrintID())) UnlockBluePrint(record->BluePrintID());
    }
    MTools::PlaySound(CAudioID::UIDesignHouse);
}

void MDesignHousePanel::Closed() {
    // The list is emptied before the first card is removed, so the loop walks a list of its own.
    for (const auto& card : std::exchange(_allBPModels, {})) RemoveFromDirveList(card, true);
    for (const auto& [id, slot] : _key2BluePrintModels) slot->DoClose();
    UpdateDesignHouseImmediately();
    MPanel::Closed();
}

void MDesignHousePanel::DoDestroy() {
    // The cards and slots are let go before the base class takes down the panel they stand on.
    _allBPModels.clear();
    _key2BluePrintModels.clear();
    MPanel::DoDestroy();
}

void MDesignHousePanel::OnClickClose() {
    // The shop may be loading, or handing over to its help, which shows this panel for a moment.
    if (MBankPanel::IsOnItsWay()) return;
    CloseSelf();
    MHomePanel::ReturnHome();
}

void MDesignHousePanel::FloatPanelClickForOpenBankPanel() {
    // The callback puts the currency bar back as this screen needs it once the shop closes.
    V::UIModule().OpenPanel<MBankPanel>({.IsContactFloatPanel = true, .CloseCallBack = {*this, ShowDollarsOnly}});
}

// Cards.

void MDesignHousePanel::AddNewWorkShopInBluePrint(const MBPModel& card, const WorkshopRowData& row) {
    // Takes the first empty slot in the order of unlocking.
    const auto freeSlot =
        std::ranges::find_if(_key2BluePrintModels, [](const auto& entry) { return entry.second->IsEmpty(); });
    // The research starts inside this condition. If there is no free slot or the start is refused,
    // the method ends before anything is paid or removed.
    if (freeSlot == _key2BluePrintModels.end() || !freeSlot->second->BeginWorkShop(row)) {
        HighlightNextLockedSlot();
        V::UIModule().OpenPanel<MCommonDialogBoxPanel>({.textIDs = {kNoFreeSlotText}});
        return;
    }

    RemoveFromDirveList(&card, true);
    // This may drop the last hold on the card, so only `row`, which belongs to the table, is used
    // from here on.
    std::erase_if(_allBPModels, [](const auto& each) { return each->isDestroyed(); });
    // The negative amount takes the dollars away.
    M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(EItem::DOLLAR, -row.cost,
                                                               EResourcePointKey::workshop_buy, row.building);
    M::FloatPanel().UpdateCurrency(EItem::DOLLAR);
    UpdateToggleActive();
}

void MDesignHousePanel::AddBPModels(const WorkshopRowData& row) {
    // Compares addresses, so `row` must be the table's own and not a copy. The slot must be empty
    // by now, or the blueprint would not be on offer.
    if (std::ranges::count(M::DesignHouseModule().GetActiveBluePrintDatas(), &row) == 0) return;

    AddCard(row);
    SortCards();
    UpdateToggleActive();
}

void MDesignHousePanel::AddCard(const WorkshopRowData& row) {
    // A key that already has a card is skipped, so no blueprint is shown twice.
    if (std::ranges::count(_allBPModels, row.key, &MBPModel::GetDataKey) > 0) return;
    _allBPModels.push_back(MakeChild<MBPModel>(row, MV->sv_scrollrect->content()->node()));
}

void MDesignHousePanel::SortCards() {
    std::ranges::sort(_allBPModels, {}, &MBPModel::GetDataKey);
    // Moving each card to the end in turn gives the nodes the order of the list: cards made as 3,
    // 1, 2 end up as 1, 2, 3.
    for (const auto& card : _allBPModels) card->gameobject()->SetAsLastSibling();
}

void MDesignHousePanel::UpdateToggleActive() {
    // A tab shows only while it has cards. With cards of both types scenery is chosen, whichever
    // tab was open before.
    const bool hasScenery = std::ranges::count(_allBPModels, SceneryToggleID, &MBPModel::GetBPType) > 0;
    const bool hasStores = std::ranges::count(_allBPModels, StoreToggleID, &MBPModel::GetBPType) > 0;
    MV->scenery_toggle->node().SetActive(hasScenery);
    MV->store_toggle->node().SetActive(hasStores);
    MV->all_done_recttransform->node().SetActive(_allBPModels.empty());
    if (!hasScenery && !hasStores) return;

    (hasScenery ? MV->scenery_toggle : MV->store_toggle)->SetIsOn(true);
    // Called outright, so that new cards are filtered even if the chosen tab was on already.
    ShowToggleState(GetToggleID());
}

int MDesignHousePanel::GetToggleID() const {
    // A hidden tab may still be switched on, so being visible is asked as well.
    const auto isChosen = [](const Toggle& tab) { return tab.node().activeSelf() && tab.isOn(); };
    if (isChosen(*MV->scenery_toggle)) return SceneryToggleID;
    return isChosen(*MV->store_toggle) ? StoreToggleID : kNoToggleID;
}

void MDesignHousePanel::ShowToggleState(int id) {
    // With kNoToggleID neither scenery nor store cards stay visible.
    for (const auto& card : _allBPModels) card->gameobject()->SetActive(card->GetBPType() == id);
    MV->sv_scrollrect->StopMovement();
    MV->sv_scrollrect->content()->SetAnchoredX(0);
    // Hiding cards changes the room they take, so the layout is rebuilt after the filter.
    Layout::Rebuild(*MV->sv_scrollrect->content());
}

// Slots.

void MDesignHousePanel::Click2UnlockTheSecondBluePrint() {
    OfferSlot(MBluePrintID::Two);
}

void MDesignHousePanel::Click2UnlickTheThirdBluePrint() {
    OfferSlot(MBluePrintID::Three);
}

void MDesignHousePanel::UnlockBluePrint(MBluePrintID id) {
    // Nothing is lost by returning here: the next opening goes through the saved records and makes
    // the missing views.
    if (!isOpened() && !isOpening()) return Log::Info("界面并没有打开，无需在此时刷新");
    if (!MV->LockOf(id).pattern) return;

    UnlockBluePrintPattern(id);
    UnlockBluePrintModel(id);
}

void MDesignHousePanel::UnlockBluePrintPattern(MBluePrintID id) {
    const MDesignHousePanelView::Lock lock = MV->LockOf(id);
    // Only the image and the button are switched off. The node itself stays active, because the
    // slot's own view lies below it.
    lock.pattern->SetEnabled(false);
    lock.button->SetEnabled(false);
}

void MDesignHousePanel::UnlockBluePrintModel(MBluePrintID id) {
    // A second view on the same record would react to the same buttons twice, so the existing one
    // is just linked again.
    if (const auto existing = _key2BluePrintModels.ValueOr(id)) {
        Log::Error("异常:发生在添加新的蓝图Model且关联蓝图数据");
        return existing->ReLinkBluePrintData();
    }
    // Makes sure that FindSlot below finds a record. Open calls this while walking the archive's
    // list, which works because an id from that list is refused and adds nothing.
    M::Archive().Try2UnLockBluePrint(static_cast<int>(id));
    _key2BluePrintModels.Add(
        id, Make<MBluePrintModel>(*this, MDesignHouseModule::FindSlot(id), MV->LockOf(id).pattern->node()));
}

void MDesignHousePanel::HighlightNextLockedSlot() {
    // Goes in the order of sale, so the second slot is pointed out before the third.
    const auto locked =
        std::ranges::find_if(kSlotsForSale, [this](MBluePrintID id) { return !_key2BluePrintModels.Contains(id); });
    if (locked == kSlotsForSale.end()) return;
    const Ref<Node> glow = MV->LockOf(*locked).glow;
    // While the glow is on, a further call starts no second timer.
    if (glow->activeSelf()) return;

    glow->SetActive(true);
    Delay(*glow, kGlowSeconds, [glow] { glow->SetActive(false); });
}

}  // namespace Menagerie
