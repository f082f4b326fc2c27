#pragma once

#include <vector>

#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"

namespace Trelix {
struct Daily_rewardRowData;
struct ProductRowData;
struct SalesRowData;
}  // namespace Trelix

/// What a row grants: dollars, the four boosters and tickets, in that order and only those above 0.
namespace Menagerie::MExtand {

std::vector<MProductItem> GetItemListFromProductData(const ProductRowData& row);
std::vector<MProductItem> GetItemListFromSalesData(const SalesRowData& row);
std::vector<MProductItem> GetItemListFromDailyData(const Daily_rewardRowData& row);

}  // namespace Menagerie::MExtand
