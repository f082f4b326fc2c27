/*
 * Shows one pack with its discount, countdown and price, and passes a press of the buy button on
 * to the store. The constructor fills the fixed parts and subscribes to the group's countdown and
 * to the purchase results, either of which can raise onEnded. The price comes in two steps from
 * OnCreate: first the one in the table, then the store's own once the store has answered.
 */
#include "game/shop/sales/ui/m_sale_pack_comp.h"

#include <cmath>

#include "framework/store/v_iap_module.h"
#include "game/foundation/tools/format_countdown.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/shop/store/m_game_iap_helper.h"

namespace Menagerie {
namespace {

constexpr int kTimeLeftText = 900001;
constexpr int kDiscountText = 900003;

}  // namespace

struct MSalePackCompView : VView {
    Ref<Label> title_label;
    Ref<Label> offsale_label;
    Ref<Label> timecountdown_label;
    Ref<Button> buy_button;
    Ref<Label> buy_label;

    VIEW_FIELDS(MSalePackCompView, title_label, offsale_label, timecountdown_label, buy_button, buy_label);
};

// The pack's key must have a row in the Sales table and its group must be set, since both are
// dereferenced here. The row is kept by reference.
MSalePackComp::MSalePackComp(std::string_view templateName, const MSalePackMsg& pack, const Ref<Node>& parent)
    : MComponent(templateName, parent), _salesRowData(*V::RowData<SalesRowData>(pack.salePackKey)) {
    MV->offsale_label->SetText(VTools::GetLanguageText(kDiscountText, _salesRowData.discount));
    ShowTimeLeft(pack.saleGroup->TryToGetRemainTime().value_or(TimeSpan{}));
    OnClick(MV->buy_button, [this] { BuyItem(); });

    pack.saleGroup->onTimeCountDown.Subscribe(
        *this, [this](int, bool isRunning, TimeSpan left) { OnTimeCountDown(isRunning, left); });
    V::IAP().onPurchaseResult.Subscribe(*this, [this](bool success, int productKey, PurchaseFailureReason) {
        // The event reports purchases of other products too, hence the test of the key. The
        // handler may destroy the card, so nothing may follow the Raise.
        if (success && productKey == ProductKey()) onEnded.Raise();
    });
}

void MSalePackComp::OnCreate() {
    MComponent::OnCreate();
    // Gives the button a price while the store is silent. The fill methods are virtual and would
    // not reach a subclass from the constructor, so they are called from here.
    FillPriceNotIAP();
    MGameIAPHelper::WhenStoreAnswers(*this, [this](bool success) { OnIAPInited(success); });
}

void MSalePackComp::OnIAPInited(bool success) {
    if (!success) return FillPriceNotIAP();
    // A product that the store does not list keeps the table's price.
    if (const StoreProduct* product = V::IAP().GetStoreProduct(ProductKey())) FillPriceWithIAP(*product);
}

void MSalePackComp::FillPriceNotIAP() {
    SetBuyText("$ " + _salesRowData.price);
}

void MSalePackComp::FillPriceWithIAP(const StoreProduct& product) {
    SetBuyText(product.localizedPriceString);
}

void MSalePackComp::SetTitle(int textID) {
    MV->title_label->SetText(VTools::GetLanguageText(textID));
}

void MSalePackComp::SetBuyText(std::string text) {
    MV->buy_label->SetText(std::move(text));
}

void MSalePackComp::OnTimeCountDown(bool isRunning, TimeSpan left) {
    isRunning ? ShowTimeLeft(left) : onEnded.Raise();
}

void MSalePackComp::ShowTimeLeft(TimeSpan left) {
    MV->timecountdown_label->SetText(VTools::GetLanguageText(kTimeLeftText, FormatCountdown(left)));
}

void MSalePackComp::BuyItem() {
    MGameIAPHelper::RequestPack(ProductKey());
}

std::string GetOriginalPrice(const StoreProduct& product, int discount) {
    // The division below needs a discount under 100: at 100 it would divide by zero, and above
    // that the price would turn negative.
    if (discount >= 100) return {};

    // The discount is a percentage of the original price. A price of 4.99 at 50 gives 4.99 / 50 *
    // 100 = 9.98, floored to 9 and written as 9.99.
    const float whole = std::floor(static_cast<float>(product.localizedPrice) / (100.0f - discount) * 100);
    const bool hasCents = product.localizedPrice != std::floor(product.localizedPrice);
    return hasCents ? fmt::format("{} {:.0f}.99", product.isoCurrencyCode, whole)
                    : fmt::format("{} {:.2f}", product.isoCurrencyCode, whole + 1.0);
}

}  // namespace Menagerie
