#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"
#include "game/zoo/buildings/design_house/m_blue_print_data.h"

namespace Menagerie {

struct MPopBuyDesignSlotPanelView;

/// The first value of the Design_slots table's `unlock`.
enum class ESlotPayType { Dollars = 1, Product = 2 };

/// Sells a research slot.
class MPopBuyDesignSlotPanel final : public MPanel<MPopBuyDesignSlotPanelView> {
public:
    struct Args {
        ESlotPayType payType = ESlotPayType::Dollars;
        int value = 0;  ///< The dollars, or the key of the product.
        MBluePrintID slot = MBluePrintID::Two;
    };

    MPopBuyDesignSlotPanel();

    void DoStart() override;
    /// Never direct.
    void Open(bool direct, const VArgs& args) override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;

private:
    void ShowStorePrice();
    void OnClickMoney();
    void OnClickPurchase();

    int _paramsNum = 0;
    MBluePrintID _unlockBluePrintID = MBluePrintID::Two;
    Owner _whileOpen;
};

}  // namespace Menagerie
