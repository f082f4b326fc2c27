/*
 * Draws the shop's piggy-bank tab and starts its purchase. Follow subscribes to the module's
 * countdown and draws the whole page once; after that a running countdown changes only the time
 * label, and its end redraws everything. The subscription lives in _whileFollowing, so renewing
 * that owner is what stops the updates.
 */
#include "game/shop/bank/piggy_bank_page.h"

#include "framework/store/v_iap_module.h"
#include "framework/tables/shop_tables.h"
#include "game/foundation/tools/format_countdown.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/piggy/piggy_look.h"
#include "game/shop/store/m_game_iap_helper.h"

namespace Menagerie {
namespace {

constexpr int kBuyText = 400002;

}  // namespace

struct PiggyBankPageView : VView {
    Ref<Image> depositbox_image;
    Ref<Label> fulldollar_text;
    Ref<Image> progress_image;
    Ref<Label> progressdollar1_text;
    Ref<Label> progressdollar2_text;
    Ref<Button> safeboxbuy_button;
    Ref<Image> safeboxbuy_image;
    Ref<Label> safeboxbuy_label;
    Ref<Node> safetime_transform;
    Ref<Label> safetimecount_label;

    VIEW_FIELDS(PiggyBankPageView, depositbox_image, fulldollar_text, progress_image, progressdollar1_text,
                progressdollar2_text, safeboxbuy_button, safeboxbuy_image, safeboxbuy_label, safetime_transform,
                safetimecount_label);
};

PiggyBankPage::PiggyBankPage(const VPanel& shop, const Ref<Node>& page)
    : VUIComponent(page), _shop(shop), MV(GetView<PiggyBankPageView>()) {
    MV->safeboxbuy_button->onClick.Subscribe(*this, [this] { Buy(); });
}

void PiggyBankPage::Follow() {
    M::DepositBoxModule().onDepositionTimeDown.Subscribe(
        _whileFollowing, [this](bool isRunning, TimeSpan left) { OnDepositionTimeDown(isRunning, left); });
    RefreshDepositBoxUI();
}

void PiggyBankPage::OnDepositionTimeDown(bool isRunning, TimeSpan left) {
    // The module empties the piggy bank before it reports the end, so this redraw already reads
    // the new state.
    isRunning ? ShowTimeLeft(left) : RefreshDepositBoxUI();
}

void PiggyBankPage::UpdateDepositStyle() {
    MV->depositbox_image->SetSprite(_shop.GetSprite(PiggySprites::Current().whole));
}

void PiggyBankPage::RefreshDepositBoxUI() {
    const MDepositBoxModule& piggy = M::DepositBoxModule();
    const DepositboxRowData* tier = piggy.GetPreDepositData();
    // Without a tier there are no bounds or price to show, and the page stays as it was.
    if (!tier) return;

    UpdateDepositStyle();
    MV->fulldollar_text->SetText(MTools::FormatMoney(piggy.GetDepositBoxDollar()));
    FillPiggyBar(*tier, *MV->progress_image, piggy.GetDepositBoxDollar());
    MarkPiggyBounds(*tier, *MV->progress_image, *MV->progressdollar1_text, *MV->progressdollar2_text);

    // One flag drives the button's look, its response to taps and the clock, so they agree. It
    // depends on the buy window, not directly on the balance.
    const bool isBuyable = piggy.IsDepositBoxBuyable();
    MV->safeboxbuy_image->SetSprite(_shop.GetSprite(isBuyable ? "btn_green_big" : "btn_gray_big"));
    MV->safeboxbuy_button->SetInteractable(isBuyable);
    MV->safetime_transform->SetActive(isBuyable);
    if (isBuyable) ShowTimeLeft(piggy.timeLeft());
    ShowPrice(*tier);
}

// Writes the table's dollar price at once, so the button has a text while the store is still to
// answer; 4.99 reads as USD4.99. A successful answer replaces it with the store's localized price,
// or with the same dollar price if the store has no such product.
void PiggyBankPage::ShowPrice(const DepositboxRowData& tier) {
    const ProductRowData* row = V::RowData<ProductRowData>(tier.productID);
    if (!row) return;

    const auto show = [this](const auto& price) {
        MV->safeboxbuy_label->SetText(VTools::GetLanguageText(kBuyText, price));
    };
    show(fmt::format("USD{}", row->USDPrice));
    MGameIAPHelper::WhenStoreAnswers(*this, [=](bool success) {
        if (!success) return show(row->USDPrice);
        const StoreProduct* product = V::IAP().GetStoreProduct(row->key);
        show(product ? product->localizedPriceString : fmt::format("USD{}", row->USDPrice));
    });
}

void PiggyBankPage::ShowTimeLeft(TimeSpan left) {
    MV->safetimecount_label->SetText(FormatCountdown(left));
}

void PiggyBankPage::Buy() {
    const MDepositBoxModule& piggy = M::DepositBoxModule();
    const DepositboxRowData* tier = piggy.GetPreDepositData();
    // The balance is checked again at the tap: with a minimum of 500, 499 is turned down with a
    // log line and 500 goes on to the purchase.
    if (!tier || piggy.GetDepositBoxDollar() < tier->minValue) return Log::Info("存钱罐没满");
    MGameIAPHelper::RequestPurchase(tier->productID);
}

}  // namespace Menagerie
