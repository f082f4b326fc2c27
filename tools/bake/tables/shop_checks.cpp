/*
 * Registers the rules for products, sales and deposit boxes. Sales and deposit boxes refer to
 * products by key, and countdowns are held under one day, at most 1439 minutes.
 */
#include "framework/tables/shop_tables.h"
#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

using Trelix::ProductRowData;

/// Countdowns show no days.
constexpr int kLongestCountdownMinutes = 24 * 60 - 1;

const TableCheck kProduct("Product", [](const Table& table) {
    // Each of 97, 98 and 99 must occur in some row; a missing one is reported for the table, not
    // for a row.
    table["category"].Covers(97, 99);
    table["googleplay"].IsUnique();
    table["tagnameid"].IfSet().NamesText();
    table["bigboxnameid"].IfSet().NamesText();
    table["nameInShop"].NamesText();
    table["picname"].IfSet().NamesSprite("bank");
    table.Each<ProductRowData>("must have boxtype 2 exactly when it is not on a shop tab", [](const auto& row) {
        // The first category decides: 98 needs boxtype 2, and 3 must not have it. The test for
        // emptiness guards `front`, and a row without a category is reported.
        return !row.category.empty() && (row.category.front() >= 97) == (row.boxtype == 2);
    });
    table["BuildingId"].IfSet().NamesRow("Building");
});

const TableCheck kSales("Sales", [](const Table& table) {
    table["saleGroup"].Covers(1, 5);
    table["productID"].NamesRow("Product");
    table["countDown"].Between(1, kLongestCountdownMinutes);
    table["recommend"].IfSet().NamesRow("Item");
});

const TableCheck kDepositbox("Depositbox", [](const Table& table) {
    table["productID"].NamesRow("Product");
    table["maxValue"].AtLeast(1);
    table["duration"].Between(1, kLongestCountdownMinutes);
});

}  // namespace
}  // namespace Bake
