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
#include "platform/io/bundles/bundle_file.h"
#include "platform/io/bundles/hash128.h"
#include "platform/io/files.h"
#include "tests/game_support/package_copy.h"

namespace Menagerie {
namespace {

constexpr int kRows = 1'000'000;
constexpr int kFirstKey = 1'000'000;
const std::string kSheets = "config/assets/vbundles/xlsxassets/";

/// Rewrites the bundle at `shortPath` of the package, and its hash and size in the manifest of its folder.
void Rewrite(const std::string& package, const std::string& shortPath, const std::function<void(AssetData&)>& change) {
    const auto rewrite = [&](const std::string& path, const std::function<void(AssetData&)>& edit) {
        const std::string file = package + "/android/" + path;
        AssetData data = BundleFile::Decode(Files::Read(file).value());
        edit(data);
        const std::string bytes = BundleFile::Encode(path, data);
        if (!Files::Write(file, bytes)) throw std::runtime_error("cannot write " + file);
        return bytes;
    };
    const std::string bundle = rewrite(shortPath, change);
    const std::string folder = shortPath.substr(0, shortPath.find('/'));
    rewrite(folder + "/" + folder, [&](AssetData& manifest) {
        for (Json& entry : manifest.description.AsArray()) {
            if (!shortPath.ends_with(entry["name"].AsString())) continue;
            entry.Set("hash", Hash128::Of(bundle).ToString());
            entry.Set("size", static_cast<std::int64_t>(bundle.size()));
        }
    });
}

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
    Rewrite(package.path(), kSheets + std::string(sheet.file), sheet.grow);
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
