// Reading inputs with very many entries: each must grow linearly, so that no file can stall the start.

#include "bench/timing.h"
#include "framework/tables/common_tables.h"
#include "framework/tables/sheet_format.h"
#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/io/bundles/asset_bundle.h"
#include "platform/io/bundles/bundle_file.h"
#include "platform/io/files.h"
#include "tests/support/test_paths.h"

namespace Trelix {
namespace {

constexpr int kRows = 1'000'000;
constexpr int kSettings = 200'000;

/// An Item sheet of a million rows with distinct keys, as the content server would send it.
std::string LargeSheetBundle() {
    std::vector<ItemRowData> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        rows[i].key = 100'000 + i;
        rows[i].price = {1, i};
        rows[i].icon = "item" + std::to_string(i);
    }
    return BundleFile::Encode("config/assets/vbundles/xlsxassets/item.asset", SheetFormat::Encode(rows));
}

void ASheetOfAMillionRows(benchmark::State& state) {
    const Runtime runtime(RuntimeOptions{.packageFolder = Testing::PackageFolder()});
    const std::string file = LargeSheetBundle();
    Menagerie::TimeEach(state, [&] {
        const auto sheet = std::dynamic_pointer_cast<ItemSheetData>(AssetBundle::Open(file)->LoadAsset());
        if (!sheet || sheet->rowCount() != kRows) return state.SkipWithError("the sheet was not read whole");
        // What the game asks of a sheet: a row by key, and its rows in order by key.
        benchmark::DoNotOptimize(sheet->GetRowData(100'000 + kRows - 1));
        benchmark::DoNotOptimize(sheet->key2RowDataDict().size());
    });
    state.SetLabel("budget: median 5 s");
}

void ASettingsFileOf200000UnknownKeys(benchmark::State& state) {
    const Testing::TempFolder folder;
    std::string text = "{\n";
    for (int i = 0; i < kSettings; ++i) text += fmt::format("    \"unknown_{}\": \"value {}\",\n", i, i);
    text += "    \"cloud_save_url\": \"\"\n}\n";
    const std::string file = folder.path() + "/settings.json";
    if (!Files::Write(file, text)) return state.SkipWithError("cannot write the settings file");

    Menagerie::TimeEach(state, [&] {
        const Runtime runtime(RuntimeOptions{.packageFolder = Testing::PackageFolder(), .settingsFile = file});
        benchmark::DoNotOptimize(Application::Setting("cloud_save_url"));
        if (Application::settings().size() < kSettings) state.SkipWithError("the settings were not read whole");
    });
    state.SetLabel("budget: median 1 s");
}

BENCHMARK(ASheetOfAMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ASettingsFileOf200000UnknownKeys)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace Trelix
