// A launch on a package one of whose sheets holds a million rows, each of a key of its own: from the start to the start
// screen's Play. Every row gets its saved record at launch, so this measures the tables and the save together.

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <array>

#include "bench/launch_timing.h"
#include "framework/tables/common_tables.h"
#include "framework/tables/progression_tables.h"
#include "framework/tables/sheet_format.h"
#include "game/foundation/menagerie.h"
#include "tests/game_support/package_copy.h"

namespace Menagerie {
namespace {

constexpr int kRows = 1'000'000;
constexpr int kFirstKey = 1'000'000;
const std::string kSheets = "config/assets/vbundles/xlsxassets/";

/// The sheet with a million more rows, each a copy of its first with a key of its own.
template <class Row>
void AddAMillionRows(AssetData& sheet) {
    std::vector<Row> rows = SheetFormat::Decode<Row>(sheet);
    const Row first = rows.front();
    rows.reserve(rows.size() + kRows);
    for (int i = 0; i < kRows; ++i) {
        rows.push_back(first);
        rows.back().key = kFirstKey + i;
    }
    sheet = SheetFormat::Encode(rows);
}

struct Sheet {
    std::string_view file;
    void (*grow)(AssetData&);
};
const std::array kSheetsToGrow = {
    Sheet{"item.asset", AddAMillionRows<ItemRowData>},
    Sheet{"open.asset", AddAMillionRows<OpenRowData>},
    Sheet{"achievement.asset", AddAMillionRows<AchievementRowData>},
};

void LaunchOnASheetOfAMillionRows(benchmark::State& state) {
    const Sheet& sheet = kSheetsToGrow.at(state.range(0));
    const Testing::PackageCopy package;
    package.ChangeBundle(kSheets + std::string(sheet.file), sheet.grow);
    TimeLaunchesUntilPlay(state, package.path());
    state.SetLabel(fmt::format("{}, budget: 5 s", sheet.file));
}

BENCHMARK(LaunchOnASheetOfAMillionRows)
    ->DenseRange(0, static_cast<int>(kSheetsToGrow.size()) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace Menagerie
