/*
 * Turns three kinds of table row into the same kind of goods list, through one template that reads
 * the fields they have in common.
 */
#include "game/foundation/tools/m_extand.h"

#include "framework/tables/progression_tables.h"
#include "framework/tables/shop_tables.h"

namespace Menagerie::MExtand {
namespace {

// Works for a row type with these five count fields. Tickets are passed separately, since only the
// daily rewards supply them.
template <class Row>
std::vector<MProductItem> GoodsOf(const Row& row, int tickets = 0) {
    std::vector<MProductItem> items{{EItem::DOLLAR, row.dollar},
                                    {EItem::HINT_FUN, row.FindCount},
                                    {EItem::SHUFFLE_FUN, row.ReAssignCount},
                                    {EItem::FIREWORK_FUN, row.FireCount},
                                    {EItem::CLEAN_FUN, row.CleanCount},
                                    {EItem::TICKET, tickets}};
    // A row with 500 dollars, 2 fireworks and zeros elsewhere leaves two entries, dollars first.
    std::erase_if(items, [](const MProductItem& each) { return each.count <= 0; });
    return items;
}

}  // namespace

std::vector<MProductItem> GetItemListFromProductData(const ProductRowData& row) {
    return GoodsOf(row);
}

std::vector<MProductItem> GetItemListFromSalesData(const SalesRowData& row) {
    return GoodsOf(row);
}

std::vector<MProductItem> GetItemListFromDailyData(const Daily_rewardRowData& row) {
    return GoodsOf(row, row.TicketCount);
}

}  // namespace Menagerie::MExtand
