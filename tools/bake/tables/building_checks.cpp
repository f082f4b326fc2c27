/*
 * Holds the rules that the "Building" table has to meet, each group in a file-scope `TableCheck`
 * that pairs the table's name with a function. The helpers above them judge one row or a pair of
 * rows, or add up what the rows offer. The checks apply these beside rules for single columns, and
 * some also consult models or other sheets from the catalog. A check that lacks a sheet it depends
 * on returns without a verdict.
 */
#include <fmt/core.h>

#include <algorithm>

#include "framework/tables/building_tables.h"
#include "framework/tables/common_tables.h"
#include "framework/tables/progression_tables.h"
#include "framework/tables/shop_tables.h"
#include "framework/tables/zoo_tables.h"
#include "platform/scene/object_template.h"
#include "tools/bake/catalog.h"
#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

using Trelix::BuildingRowData;

constexpr int kPond = 10001, kGate = 10003, kDesignHouse = 10004;
// The message in `kFootprints` spells this number out, so the two have to change together.
constexpr int kMostFootprintCells = 31;
constexpr float kCellSize = 2;

// Levels count from 0 to `upGradeCount`, so a building with 2 upgrades needs 3 entries in each
// list. `ExperienceNewAt` relies on this before it indexes them.
bool HasAnEntryForEachLevel(const BuildingRowData& row) {
    const auto lengths = {row.modelFiles.size(), row.showFiles.size(), row.hideFiles.size(),
                          row.levelCtls.size(),  row.icons.size(),     row.itemInfo.size()};
    // Compares signed with unsigned by value, so a negative sum matches no length instead of
    // wrapping round to a huge one.
    return std::ranges::all_of(lengths, [&](size_t length) { return std::cmp_equal(length, row.upGradeCount + 1); });
}

bool IsGranted(const BuildingRowData& row) {
    return !row.levelCtls.empty() && row.levelCtls.front() < 0 && !row.takeBackAble;
}

/// The others come from a blueprint, a reward or the store.
bool IsForSaleOrGranted(const BuildingRowData& row) {
    return row.showWithoutStock || IsGranted(row);
}

glm::vec2 CentreOf(const BuildingRowData& row) {
    return {row.defPos.x, row.defPos.z};
}

// `defPos` is the centre in world units and `size` is in cells, so the corner must come out whole.
// A side of 3 cells centred at 5 starts at 5 / 2 - 1.5 = 1 and passes, while centred at 4 it
// starts at 0.5 and fails. Buildings that cannot be moved are exempt.
bool StartsOnTheGrid(const BuildingRowData& row) {
    const glm::vec2 cornerInCells = CentreOf(row) / kCellSize - row.size / 2.f;
    return !row.moveAble || cornerInCells == glm::round(cornerInCells);
}

bool Overlap(const BuildingRowData& a, const BuildingRowData& b) {
    // Two footprints overlap when their centres are closer than half their summed sides on both
    // axes. Sides of 2 and 4 cells give 6 units; at exactly 6 apart they only touch, which is
    // allowed.
    return glm::all(glm::lessThan(glm::abs(CentreOf(a) - CentreOf(b)), (a.size + b.size) * kCellSize / 2.f));
}

bool CollidersCoverTheFootprint(Catalog& catalog, const BuildingRowData& row) {
    return std::ranges::all_of(row.modelFiles, [&](const std::string& file) {
        const auto model = std::dynamic_pointer_cast<Platform::ObjectTemplate>(catalog.Find(row.resDir + file));
        if (!model) return true;  // Reported as a missing asset.
        glm::vec3 size{};
        Platform::FromJson(model->description()["BoxCollider"]["size"], size);
        // The collider's height is ignored. A footprint of 3 by 2 cells needs exactly 6 by 4
        // units.
        return glm::vec2(size.x, size.z) == row.size * kCellSize;
    });
}

// Null when the catalog has no such table or it is of another type, so callers test the result
// before use.
template <class Sheet>
std::shared_ptr<Sheet> FindSheet(const Table& table, std::string_view name) {
    return std::dynamic_pointer_cast<Sheet>(table.catalog().Find(fmt::format("@tables/{}", name)));
}

/// What buying or upgrading each building once gives, of the offers that are new at that player level.
int ExperienceNewAt(int playerLevel, const Trelix::BuildingSheetData& buildings, Trelix::AreaSheetData* areas) {
    int experience = 0;
    for (const BuildingRowData& row : buildings.rows()) {
        if (!IsForSaleOrGranted(row) || !HasAnEntryForEachLevel(row)) continue;
        const auto* area = areas ? areas->GetRowData(row.area, true) : nullptr;
        int offeredFrom = area ? area->openLevel : 0;
        for (int level = 0; level <= row.upGradeCount; ++level) {
            // A running maximum, since a level cannot be bought before the area opens or before
            // the level below it. With `openLevel` 3 and `levelCtls` of -1, 2 and 5, the levels
            // are offered from 3, 3 and 5.
            offeredFrom = std::max(offeredFrom, row.levelCtls[level]);
            const auto& goldAndExperience = row.itemInfo[level].list;
            // Only entries that cost gold count. What a building gives for free adds nothing to
            // the sum.
            if (offeredFrom == playerLevel && goldAndExperience.size() == 2 && goldAndExperience[0] > 0) {
                experience += goldAndExperience[1];
            }
        }
    }
    return experience;
}

const TableCheck kFixedBuildings("Building", [](const Table& table) {
    for (const int key : {kPond, kGate, kDesignHouse}) table.HasKey(key);
    const Table granted = table.Only({kPond, kGate, kDesignHouse});
    granted["area"].Is(0);
    granted.Each<BuildingRowData>("must be granted (first levelCtls negative) and not takeBackAble", IsGranted);
    table.Only({kGate, kDesignHouse})["upGradeCount"].Is(1);
    table.Only({kDesignHouse})["itemInfo"].At(1).At(0).Is(0);  // Its upgrade is free.
});

const TableCheck kBuildingColumns("Building", [](const Table& table) {
    table["type"].Between(0, 2);
    table["name"].NamesText();
    table["itemInfo"].HoldsPairs();
    table["scenID"].NamesRow("Scene");
    table["area"].IfSet().NamesRow("Area");
    table["icons"].NamesSprite("building_icons");
    // The paths are built as `resDir` plus file name, the same way `CollidersCoverTheFootprint`
    // looks up its models.
    for (const char* files : {"modelFiles", "showFiles", "hideFiles"}) table[files].After("resDir").NamesAsset();
    table.Each<BuildingRowData>("needs one entry for each level in each of its lists", HasAnEntryForEachLevel);
    table.Where<BuildingRowData>([](const auto& row) { return row.upGradeCount > 0; })["count"].Is(1);
    // The first number of a pair is the gold, so a building that is neither for sale nor granted
    // must have a price of 0 at its first level.
    table.Where<BuildingRowData>(std::not_fn(IsForSaleOrGranted))["itemInfo"].At(0).At(0).Is(0);
});

const TableCheck kFootprints("Building", [](const Table& table) {
    table.Each<BuildingRowData>("has a footprint of more than 31 cells",
                                [](const auto& row) { return row.size.x * row.size.y <= kMostFootprintCells; });
    table.Each<BuildingRowData>("needs odd defPos coordinates for odd sizes, and even ones for even", StartsOnTheGrid);
    table.Each<BuildingRowData>("has a model whose collider is not its footprint",
                                [&](const auto& row) { return CollidersCoverTheFootprint(table.catalog(), row); });

    // Buildings from other sources are left out, so their default places may coincide with those
    // of others.
    const Table placed = table.Where<BuildingRowData>(IsForSaleOrGranted);
    const std::vector<BuildingRowData> rows = placed.RowsAs<BuildingRowData>();
    for (size_t later = 1; later < rows.size(); ++later) {
        // Searches only the rows before this one, so a pair is reported once, at its later row. A
        // row that overlaps several is reported for the first of them alone.
        const auto earlier = std::ranges::find_if(rows.begin(), rows.begin() + static_cast<long>(later),
                                                  [&](const auto& other) { return Overlap(rows[later], other); });
        if (earlier == rows.begin() + static_cast<long>(later)) continue;
        // `rows` and `placed.rows()` are indexed alike here, so both must keep the same order.
        table.catalog().Report(placed.rows()[later]->where, fmt::format("row {} overlaps the default place of row {}",
                                                                        rows[later].key, earlier->key));
    }
});

const TableCheck kFreeBuildingsHaveOneSource("Building", [](const Table& table) {
    const auto blueprints = FindSheet<Trelix::WorkshopSheetData>(table, "workshop");
    const auto gifts = FindSheet<Trelix::Seven_days_loginSheetData>(table, "seven_days_login");
    const auto products = FindSheet<Trelix::ProductSheetData>(table, "product");
    if (!blueprints || !gifts || !products || gifts->rows().empty()) return;

    const auto sourcesOf = [&](const BuildingRowData& row) {
        return std::ranges::count(blueprints->rows(), row.key, &Trelix::WorkshopRowData::building) +
               std::ranges::count(gifts->rows(), std::vector{row.key}, &Trelix::Seven_days_loginRowData::rewards) +
               std::ranges::count(products->rows(), row.key, &Trelix::ProductRowData::BuildingId);
    };
    table.Each<BuildingRowData>("needs exactly one source: the catalogue, a blueprint, a login gift or a product",
                                [&](const auto& row) { return sourcesOf(row) == (IsForSaleOrGranted(row) ? 0 : 1); });
});

const TableCheck kPlayerCanAlwaysLevelUp("Building", [](const Table& table) {
    const auto buildings = FindSheet<Trelix::BuildingSheetData>(table, "building");
    const auto grades = FindSheet<Trelix::GradeSheetData>(table, "grade");
    const auto areas = FindSheet<Trelix::AreaSheetData>(table, "area");
    if (!buildings || !grades) return;

    // The position of a row in the grade sheet is taken as the player level. With 10 rows the top
    // level is 9, and levels 1 to 8 are checked, since the last one is not left.
    const int topLevel = static_cast<int>(grades->rows().size()) - 1;
    for (int level = 1; level < topLevel; ++level) {
        // Counts only what becomes available at this very level; a surplus from earlier levels is
        // not carried over. Without an area sheet, `levelCtls` alone decides when something is
        // offered.
        const int offered = ExperienceNewAt(level, *buildings, areas.get());
        const int needed = grades->rows()[level].exps;
        table.Require(offered >= needed, fmt::format("player level {} offers {} experience, but takes {} to leave",
                                                     level, offered, needed));
    }
});

}  // namespace
}  // namespace Bake
