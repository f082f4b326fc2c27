/*
 * Holds the rules for seven tables, one `TableCheck` constant for each. Most rules are chains on a
 * column: each test reports its failing rows and hands the column on, so a value can break several
 * rules in one bake. Order matters in a chain, because steps such as `IfSet` and `At` narrow the
 * cells that later tests see.
 */
#include "framework/tables/building_tables.h"
#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

const TableCheck kScene("Scene", [](const Table& table) {
    table.HasKey(10001);
    table["bundlePath"].NamesAsset();
});

const TableCheck kArea("Area", [](const Table& table) {
    table.HasKeys(10001, 10005);
    table.Only({10001})["openLevel"].Is(0);
    table["sceneID"].NamesRow("Scene");
    table["name"].NamesText();
    table["targetUVID"].AtLeast(904).NamesRow("Cardsign");
});

const TableCheck kBusiness("Business", [](const Table& table) {
    table.HasKeys(10001, 10005);
    // `HasKeys` only asks that 10001 to 10005 are present. This also fixes the order, so the row
    // at index i has key 10001 + i.
    table.KeysCountFrom(10001);
});

const TableCheck kCar("Car", [](const Table& table) {
    const auto& rows = table.rows();
    // The size is tested first, because `rows.size() - 2` is unsigned and would wrap round for a
    // single row.
    table.Require(rows.size() > 2 && rows[rows.size() - 2]->key() == 20001 && rows.back()->key() == 20002,
                  "the cars must come first, and the buses 20001 and 20002 last");
});

const TableCheck kChatContent("ChatContent", [](const Table& table) { table["content"].IfSet().NamesText(); });

const TableCheck kWorkshop("Workshop", [](const Table& table) {
    table["building"].NamesRow("Building").IsUnique();
    table["shadowicon"].NamesSprite("designhouse_icons");
    table["bpType"].Between(1, 2);
    table["cost"].AtLeast(0);
    table["time"].Between(1, 86'399);  // The countdown shows no days.
});

const TableCheck kDesignSlots("Design_slots", [](const Table& table) {
    using Row = Trelix::Design_slotsRowData;
    table["slot"].Between(2, 3).IsUnique();
    table["unlock"].HasLength(2).At(0).Between(1, 2);

    // An empty list has no front, so that test must come first.
    const Table sold = table.Where<Row>([](const Row& row) { return !row.unlock.empty() && row.unlock.front() == 2; });
    sold["unlock"].At(1).NamesRow("Product");
    sold["slot"].Is(3);  // The only one that the store grants.
});

}  // namespace
}  // namespace Bake
