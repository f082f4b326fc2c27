/*
 * Sells one slot either for dollars, where the tap itself unlocks and charges, or as a store
 * product, where the tap only sends a request. `Open` keeps a single number that is the price in
 * one case and the product's key in the other, and shows just the button whose handler reads it
 * the right way. `_whileOpen` limits the wait for the store to the time before the panel closes.
 */
#include "game/zoo/buildings/design_house/popups/m_pop_buy_design_slot_panel.h"

#include "framework/store/v_iap_module.h"
#include "framework/tables/shop_tables.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/shop/store/m_game_iap_helper.h"
#include "game/zoo/buildings/design_house/m_design_house_panel.h"

namespace Menagerie {

struct MPopBuyDesignSlotPanelView : VView {
    Ref<Button> close_button;
    Ref<Button> money_button;
    Ref<Label> money_label;
    Ref<Button> purchase_button;
    Ref<Label> purchase_label;

    VIEW_FIELDS(MPopBuyDesignSlotPanelView, close_button, money_button, money_label, purchase_button, purchase_label);
};

MPopBuyDesignSlotPanel::MPopBuyDesignSlotPanel() : MPanel("pop_dh_buydesignslot_panel") {}

void MPopBuyDesignSlotPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->money_button, [this] { OnClickMoney(); });
    OnClick(MV->purchase_button, [this] { OnClickPurchase(); });
    OnClick(MV->close_button, [this] { CloseSelf(); });
}

void MPopBuyDesignSlotPanel::Open(bool /*direct*/, const VArgs& args) {
    MPanel::Open(false, args);
    const auto& [payType, value, slot] = args.Get<Args>();
    _paramsNum = value;
    _unlockBluePrintID = slot;

    MV->money_button->node().SetActive(payType == ESlotPayType::Dollars);
    MV->purchase_button->node().SetActive(payType == ESlotPayType::Product);
    // The dollar case ends here, so `ShowStorePrice` is not asked to look up a price as if it were
    // a product's key.
    if (payType != ESlotPayType::Product) return MV->money_label->SetText(MTools::FormatMoney(value));

    // Drawn at once from what is known already, then again when the store answers, whatever the
    // flag in its answer.
    ShowStorePrice();
    MGameIAPHelper::WhenStoreAnswers(_whileOpen, [this](bool) { ShowStorePrice(); });
}

void MPopBuyDesignSlotPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // Given up before the base closes the panel, so that a late answer from the store no longer
    // redraws the label.
    _whileOpen.Renew();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MPopBuyDesignSlotPanel::ShowStorePrice() {
    // The store's localized price comes first, and the table's dollar price stands in while there
    // is none. With neither, the label keeps its text.
    if (const StoreProduct* product = V::IAP().GetStoreProduct(_paramsNum)) {
        MV->purchase_label->SetText(fmt::format("{} {}", product->isoCurrencyCode, product->localizedPrice));
    } else if (const ProductRowData* row = V::RowData<ProductRowData>(_paramsNum)) {
        MV->purchase_label->SetText(fmt::format("$ {}", row->USDPrice));
    }
}

void MPopBuyDesignSlotPanel::OnClickMoney() {
    MDesignHousePanel& house = *V::Panel<MDesignHousePanel>();
    if (M::ItemModule().GetDollar() < _paramsNum) {
        CloseSelf();
        return house.FloatPanelClickForOpenBankPanel();
    }
    // The unlock goes before the payment: when the archive refuses it, nothing is charged and the
    // panel stays open.
    if (!M::Archive().Try2UnLockBluePrint(static_cast<int>(_unlockBluePrintID))) return;

    // The amount is a change and not a new balance, so a price of 300 goes in as -300.
    M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(EItem::DOLLAR, -_paramsNum,
                                                               EResourcePointKey::workshop_buyslot, 0);
    M::FloatPanel().UpdateCurrency(EItem::DOLLAR);
    house.UnlockBluePrint(_unlockBluePrintID);
    CloseSelf();
}

void MPopBuyDesignSlotPanel::OnClickPurchase() {
    // The slot itself comes with the store's fulfilment.
    if (MGameIAPHelper::RequestPack(_paramsNum)) CloseSelf();
}

}  // namespace Menagerie
