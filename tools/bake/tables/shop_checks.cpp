#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

const TableCheck kProduct("Product", [](const Table& table) {
    table["category"].Covers(97, 99);
    table["googleplay"].IsUnique();
    table["tagnameid"].IfSet().NamesText();
    table["bigboxnameid"].IfSet().NamesText();
    table["BuildingId"].IfSet().NamesRow("Building");
});

const TableCheck kSales("Sales", [](const Table& table) {
    table["saleGroup"].Covers(1, 5);
    table["productID"].NamesRow("Product");
    table["recommend"].IfSet().NamesRow("Item");
});

const TableCheck kDepositbox("Depositbox", [](const Table& table) { table["productID"].NamesRow("Product"); });

}  // namespace
}  // namespace Bake
