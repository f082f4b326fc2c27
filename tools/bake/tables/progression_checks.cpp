#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

const TableCheck kGuide("Guide", [](const Table& table) {
    table.HasKeys(1001, 1007);  // These have follow-ups in the code.
    table["nextID"].IfSet().NamesRow("Guide");
    table["contactID"].IfSet().NamesRow("Guide");
    table["content"].IfSet().NamesText();
    table["hopperID"].IfSet().NamesRow("Hopper");
});

const TableCheck kAchievement("Achievement", [](const Table& table) {
    table["des"].IfSet().NamesText();
    table["rewards"].HoldsPairs().OfEach(0).NamesRow("Item");
});

const TableCheck kDailytask("Dailytask", [](const Table& table) { table["description"].NamesText(); });

const TableCheck kSevenDays("Seven_days_login", [](const Table& table) { table.HasKeys(10001, 10007); });

const TableCheck kFblogin("Fblogin", [](const Table& table) {
    table.HasKey(10001);
    table["reward"].HasLength(2).HoldsPairs().OfEach(0).NamesRow("Item");
});

}  // namespace
}  // namespace Bake
