#include "framework/tables/building_tables.h"
#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

using Trelix::BuildingRowData;

constexpr int kPond = 10001, kGate = 10003, kDesignHouse = 10004;
constexpr int kMostFootprintCells = 31;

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
    table.KeysCountFrom(10001);
});

const TableCheck kCar("Car", [](const Table& table) {
    const auto& rows = table.rows();
    table.Require(rows.size() > 2 && rows[rows.size() - 2]->key() == 20001 && rows.back()->key() == 20002,
                  "the cars must come first, and the buses 20001 and 20002 last");
});

const TableCheck kChatContent("ChatContent", [](const Table& table) { table["content"].IfSet().NamesText(); });

const TableCheck kBuilding("Building", [](const Table& table) {
    for (const int key : {kPond, kGate, kDesignHouse}) table.HasKey(key);
    const Table granted = table.Only({kPond, kGate, kDesignHouse});
    granted["area"].Is(0);
    granted.Each<BuildingRowData>(
        "must be granted (first levelCtls negative) and not takeBackAble",
        [](const auto& row) { return !row.levelCtls.empty() && row.levelCtls.front() < 0 && !row.takeBackAble; });
    table.Only({kGate, kDesignHouse})["upGradeCount"].Is(1);
    table.Only({kDesignHouse})["itemInfo"].At(1).At(0).Is(0);  // Its upgrade is free.

    table["name"].NamesText();
    table["itemInfo"].HoldsPairs();
    table["scenID"].NamesRow("Scene");
    table["area"].IfSet().NamesRow("Area");
    table["modelFiles"].After("resDir").NamesAsset();
    table.Each<BuildingRowData>("needs modelFiles, levelCtls and itemInfo for each level", [](const auto& row) {
        return std::min({std::ssize(row.modelFiles), std::ssize(row.levelCtls), std::ssize(row.itemInfo)}) >
               row.upGradeCount;
    });
    table.Each<BuildingRowData>("has a footprint of more than 31 cells",
                                [](const auto& row) { return row.size.x * row.size.y <= kMostFootprintCells; });
});

const TableCheck kWorkshop("Workshop", [](const Table& table) {
    table["building"].NamesRow("Building").IsUnique();
    table["shadowicon"].NamesSprite("designhouse_icons");
});

}  // namespace
}  // namespace Bake
