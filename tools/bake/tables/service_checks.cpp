#include "tools/bake/catalog.h"
#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

const TableCheck kIncentive("Incentive", [](const Table& table) {
    table.HasKeys(80001, 80008);
    table["itemID"].IfSet().NamesRow("Item");
    // Sheets load in the order of their names, and the first is the table's default.
    const std::vector<std::string> sheets = table.catalog().List("tables");
    const auto first =
        std::ranges::find_if(sheets, [](const std::string& id) { return id.starts_with("@tables/incentive/"); });
    table.Require(first != sheets.end() && *first == "@tables/incentive/incentive_normal",
                  "incentive_normal must be the first sheet by name");
});

const TableCheck kHopper("Hopper", [](const Table& table) { table["hopper_param"].IsUnique(); });

const TableCheck kSegmentConfig("Segment_config", [](const Table& table) {
    table.HasKey(1001);
    table["interstitial_key"].IfSet().NamesRow("Insert_screen");
    table["sales_segment_key"].IfSet().NamesRow("Sales");
    table["daily_rewards_key"].IfSet().NamesRow("Daily_reward");
    table["incentive_sheet"].IfSet().Each("is no sheet of Incentive", [&table](const Platform::Json& name) {
        return table.catalog().Find("@tables/incentive/" + name.AsString()) != nullptr;
    });
});

}  // namespace
}  // namespace Bake
