/*
 * Registers the rules for incentives, hoppers and player segments. Besides testing single cells,
 * these rules look at order: which sheet comes first by name, and which segment comes last by
 * priority. For the sheets they ask the catalog directly, as a table's rows do not tell which
 * sheet they came from.
 */
#include "framework/tables/service_tables.h"
#include "tools/bake/catalog.h"
#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

const TableCheck kIncentive("Incentive", [](const Table& table) {
    table.HasKeys(80001, 80008);
    table["itemID"].IfSet().NamesRow("Item");
    // Sheets load in the order of their names, and the first is the table's default.
    const std::vector<std::string> sheets = table.catalog().List("tables");
    // The slash at the end limits the search to sheets of this table, leaving out tables whose
    // names merely begin alike.
    const auto first =
        std::ranges::find_if(sheets, [](const std::string& id) { return id.starts_with("@tables/incentive/"); });
    // The test against the end comes first, because there is nothing to compare when no sheet was
    // found.
    table.Require(first != sheets.end() && *first == "@tables/incentive/incentive_normal",
                  "incentive_normal must be the first sheet by name");
});

const TableCheck kHopper("Hopper", [](const Table& table) { table["hopper_param"].IsUnique(); });

/// Matches every player.
bool IsCatchAll(const Trelix::Segment_configRowData& row) {
    const std::array attributes{&row.attribute_1, &row.attribute_2, &row.attribute_3, &row.attribute_4,
                                &row.attribute_5};
    return std::ranges::all_of(attributes, [](const auto* attribute) { return attribute->empty(); });
}

const TableCheck kSegmentConfig("Segment_config", [](const Table& table) {
    table.HasKey(1001);
    // Segments are tried in order of priority, and none after a catch-all is ever reached.
    std::vector<Trelix::Segment_configRowData> segments = table.RowsAs<Trelix::Segment_configRowData>();
    // Stable, so segments of equal priority keep the order of their rows.
    std::ranges::stable_sort(segments, {}, &Trelix::Segment_configRowData::priority);
    const auto catchAll = std::ranges::find_if(segments, IsCatchAll);
    // Finding the first catch-all in the last place also proves that there is no second one. The
    // test for emptiness must come first, as an empty list has no last element.
    table.Require(!segments.empty() && catchAll == std::prev(segments.end()),
                  "needs a catch-all segment, without attributes, as the last by priority");
    table["interstitial_key"].IfSet().NamesRow("Insert_screen");
    table["sales_segment_key"].IfSet().NamesRow("Sales");
    table["daily_rewards_key"].IfSet().NamesRow("Daily_reward");
    table["incentive_sheet"].IfSet().Each("is no sheet of Incentive", [&table](const Platform::Json& name) {
        return table.catalog().Find("@tables/incentive/" + name.AsString()) != nullptr;
    });
});

}  // namespace
}  // namespace Bake
