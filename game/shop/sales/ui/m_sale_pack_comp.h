#pragma once

#include "framework/tables/shop_tables.h"
#include "game/foundation/ui/m_base_ui_comp.h"
#include "game/shop/sales/m_sale_group.h"
#include "platform/services/store.h"

namespace Menagerie {

struct MSalePackCompView;

/// The card of one pack on offer: title, discount, countdown and buy button. A subclass adds the contents.
class MSalePackComp : public MComponent<MSalePackCompView> {
public:
    MSalePackComp(std::string_view templateName, const MSalePackMsg& pack, const Ref<Node>& parent);

    /// The pack has run out or been bought. A handler may destroy the card.
    Event<> onEnded;

    int Key() const { return _salesRowData.key; }
    int ProductKey() const { return _salesRowData.productID; }

protected:
    void OnCreate() override;

    virtual void FillPriceNotIAP();
    virtual void FillPriceWithIAP(const StoreProduct& product);

    void SetTitle(int textID);
    void SetBuyText(std::string text);

    const SalesRowData& _salesRowData;

private:
    void OnIAPInited(bool success);
    void OnTimeCountDown(bool isRunning, TimeSpan left);
    void ShowTimeLeft(TimeSpan left);
    void BuyItem();
};

/// The price before the discount, rounded the way shops do: "USD 9.99". Empty for a discount of 100 or more.
std::string GetOriginalPrice(const StoreProduct& product, int discount);

}  // namespace Menagerie
