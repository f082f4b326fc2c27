#pragma once

#include "framework/store/v_iap_module.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// What the first entry of a Product row's `category` says of a product that is not on a shop tab.
enum class EProductCategory { DesignHouseSlot = 97, SafeBox = 98, SalePack = 99 };

/// The game's store module: grants what a paid Product row buys. Purchases begin in `MGameIAPHelper`.
class MGameIAP final : public VIAPModule {
public:
    using VIAPModule::VIAPModule;

private:
    void OnCreate() override;
    bool DoConsumeProduct(int productKey, const Purchase& purchase) override;
};

}  // namespace Menagerie
