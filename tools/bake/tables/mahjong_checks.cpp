/*
 * Registers the rules for stages, their levels and the card faces; the links from a stage to its
 * levels are checked against the baked rows of Mahjlevel.
 */
#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

const TableCheck kGamelevel("Gamelevel", [](const Table& table) {
    table.KeysCountFrom(10001);  // The game stage + 10000.
    // Has no `IfSet`, unlike the other two, so a 0 here is looked up like any other key.
    table["level01"].NamesRow("Mahjlevel");
    table["level02"].IfSet().NamesRow("Mahjlevel");
    table["level03"].IfSet().NamesRow("Mahjlevel");
    table["enterfee"].AtLeast(0);
});

const TableCheck kMahjlevel("Mahjlevel", [](const Table& table) {
    table["layout"].AtLeast(10000);
    table["signcount"].AtLeast(1);
});

const TableCheck kCardsign("Cardsign", [](const Table& table) {
    table.HasKeys(901, 903);  // Cage, key and sunshine.
    table["key"].Each(
        "must be an ordinary face from 1 to 99, or a special one from 901",
        [](const Platform::Json& key) { return (key.AsInt() >= 1 && key.AsInt() <= 99) || key.AsInt() >= 901; });
});

}  // namespace
}  // namespace Bake
