/*
 * Turns a paid or restored product into goods for the player. DoConsumeProduct grants the building
 * and the blueprint slot first, as both may be asked for again without harm to what the player
 * has. It then checks whether a non-consumable is already on record: if so, it announces the
 * building at most and reports a restore. Otherwise it gives the items or the piggy bank's
 * dollars, announces and records them, and tells the sales module and the archive.
 */
#include "game/shop/store/m_game_iap.h"

#include "framework/tables/building_tables.h"
#include "framework/tables/shop_tables.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_got_item_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/save/m_completed_purchase.h"
#include "game/foundation/tools/m_extand.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/shop/store/m_game_iap_helper.h"
#include "game/zoo/buildings/design_house/m_design_house_panel.h"
#include "game/zoo/buildings/dialogs/m_buy_building_panel.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/log.h"

namespace Menagerie {
namespace {

using Items = std::vector<MProductItem>;

bool IsOfCategory(const ProductRowData& row, EProductCategory category) {
    // The first entry alone decides, and a product with an empty list belongs to no category.
    return !row.category.empty() && row.category.front() == static_cast<int>(category);
}

bool IsNonConsumable(const ProductRowData& row) {
    return static_cast<ProductType>(row.productType) == ProductType::NonConsumable;
}

/// The record of the scene that the building belongs in; null, with an error, when it or the building's row is missing.
std::shared_ptr<MSceneData> SceneOfBuilding(int buildingKey) {
    const BuildingRowData* row = V::RowData<BuildingRowData>(buildingKey);
    const auto scene = row ? M::Archive().scenDict().GetData(row->scenID) : nullptr;
    if (!scene) Log::Error("buildingrowdata.scenID 的 MSceneData 数据不存在");
    return scene;
}

/// Puts it into the catalogue's stock, unless the player has one. Returns whether the player owns it now.
bool GrantBuilding(MSceneData& scene, int buildingKey) {
    auto building = scene.buildingDict().GetData(buildingKey);
    // A building that the scene has no record of is created first. If that fails, the caller goes
    // on with the rest of the product and announces no building.
    if (!building) building = scene.CreatBuildingData(buildingKey);
    if (!building) return false;

    if (building->DataBuy()) {
        building->UIBuy();
        // Free, but it counts as building for the daily tasks.
        M::ItemModule().CostGoldForBuilding(EItem::GOLD, 0, EResourcePointKey::building_cost, 0);
    }
    return true;
}

Items GrantPiggyBank() {
    MDepositBoxModule& piggy = M::DepositBoxModule();
    // One that ran out while the player was paying still gives its minimum.
    const DepositboxRowData* tier = piggy.GetPreDepositData();
    // A bank of 120 with a minimum of 200 pays 200, and one of 350 pays 350. Without a tier the
    // minimum counts as 0.
    const int dollars = std::max(piggy.GetDepositBoxDollar(), tier ? tier->minValue : 0);

    M::ItemModule().ModifyItemNum(EItem::DOLLAR, dollars);
    piggy.Report("Purchased");
    // Comes last, so that the amount is read and the purchase reported before the index moves on.
    piggy.AddDepositIndex();
    return {{EItem::DOLLAR, dollars}};
}

Items GrantItems(const ProductRowData& row) {
    // The list is returned as well, so that the announcement and the purchase record name just
    // what was given.
    const Items items = MExtand::GetItemListFromProductData(row);
    for (const auto& [item, count] : items) M::ItemModule().ModifyItemNum(item, count);
    return items;
}

std::string ItemTypeOf(const ProductRowData& row, const Items& items) {
    // Must be tested first: the piggy bank gives dollars alone and would otherwise pass for
    // "cash". An empty or mixed list is a "pack".
    if (IsOfCategory(row, EProductCategory::SafeBox)) return "safebox";
    return items.size() == 1 && items.front().item == EItem::DOLLAR ? "cash" : "pack";
}

/// The building first, if there is one, and then the items.
void Announce(std::optional<int> building, const Items& items) {
    // Holds its own copy of the items, because with a building it runs when that panel closes,
    // after this function has returned.
    const auto showItems = [items] {
        MGotItemPanel::OpenGotItemPanel(items);
        if (M::FloatPanel().isOpened()) M::FloatPanel().UpdateCurrency(EItem::DOLLAR);
    };
    if (!building) return showItems();

    VUIModule& ui = V::UIModule();
    ui.OpenPanel<MBuyBuildingPanel>({.buildingID = *building, .closeCallBack = {ui, showItems}});
}

}  // namespace

void MGameIAP::OnCreate() {
    VIAPModule::OnCreate();
    MGameIAPHelper::Init(*this);
}

// Returns false when the product's row or the building's scene is not found, in both cases before
// anything has been granted.
bool MGameIAP::DoConsumeProduct(int productKey, const Purchase& purchase) {
    // Stands before the checks, so that the overlay goes away on the failing paths too.
    MGameIAPHelper::CloseBusyOverlay();
    const ProductRowData* row = V::RowData<ProductRowData>(productKey);
    if (!row) return false;

    std::optional<int> building;
    if (row->BuildingId > 0) {
        const std::shared_ptr<MSceneData> scene = SceneOfBuilding(row->BuildingId);
        if (!scene) return false;
        if (GrantBuilding(*scene, row->BuildingId)) building = row->BuildingId;
    }

    MArchive& archive = M::Archive();
    // The panel is told only if the archive did unlock the slot. This runs ahead of the ownership
    // check, so a restored product can bring the slot back.
    if (IsOfCategory(*row, EProductCategory::DesignHouseSlot) &&
        archive.Try2UnLockBluePrint(static_cast<int>(MBluePrintID::Three))) {
        V::Panel<MDesignHousePanel>()->UnlockBluePrint(MBluePrintID::Three);
    }
    // Ownership is recorded under the store id, not the product key. A product found here gives
    // its items no second time.
    if (IsNonConsumable(*row) && archive.HasProduct(row->googleplay)) {
        if (building) {
            Log::Info("非消耗类性的建筑已经存在");
            Announce(building, {});
        }
        M::SalePackModule().NotifyPurchasResult(productKey, true);
        return true;
    }

    const Items items = IsOfCategory(*row, EProductCategory::SafeBox) ? GrantPiggyBank() : GrantItems(*row);
    Announce(building, items);
    if (IsNonConsumable(*row)) {
        // Must come after the check above, or the first purchase would be taken for a restore and
        // give no items.
        archive.AddPurchasedProduct(row->googleplay);
        Log::Info("非消耗型商品 key = {0} 购买成功并且已经记录", productKey);
    }
    M::SalePackModule().NotifyPurchasResult(productKey, false);
    archive.OnPurchaseCompleted({.productKey = productKey,
                                 .usdPrice = row->USDPrice,
                                 .eventName = row->gaEventName,
                                 .itemType = ItemTypeOf(*row, items),
                                 .items = items,
                                 .receipt = purchase.payload,
                                 .signature = purchase.signature});
    return true;
}

}  // namespace Menagerie
