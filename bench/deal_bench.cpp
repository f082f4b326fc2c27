// The first deal, with its proof, of the campaign's largest boards.

#include <numeric>

#include "bench/timing.h"
#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/board/rules/layout_rules.h"
#include "game/mahjong/dealer/deal.h"
#include "platform/core/runtime.h"
#include "platform/host/host.h"
#include "platform/io/bundles/package.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

// Only boards of exactly this many tiles are timed.
constexpr size_t kTileCount = 144;
constexpr int kFaceCount = 42;

std::vector<std::vector<CardState>> LoadLargestLayouts() {
    RuntimeOptions options;
    options.packageFolder = Host::DefaultPackageFolder();
    const Runtime runtime(options);

    std::vector<std::vector<CardState>> layouts;
    // The loop has no bound of its own: it ends at the first file number that fails to load, so a
    // gap in the numbering would hide every later file.
    for (int file = MExcelLayOutTools::kFirstLayout;; file += MExcelLayOutTools::kLayoutsPerFile) {
        const auto sheet = Package::Load<MahjlayoutSheetData>(MExcelLayOutTools::GetxlsxPath(file));
        if (!sheet) return layouts;
        for (const MahjlayoutRowData& row : sheet->rows()) {
            if (row.TypePosList.size() == kTileCount) layouts.push_back(CardsOf(row));
        }
    }
}

void FirstDealOf144Tiles(benchmark::State& state) {
    const std::vector<std::vector<CardState>> layouts = LoadLargestLayouts();
    if (layouts.empty()) return state.SkipWithError("the package has no layout of 144 tiles");

    DealRules rules;
    rules.diffResult.UsedSignList.resize(kFaceCount);
    // Fills the list with 1 to 42, so no face is left at zero.
    std::iota(rules.diffResult.UsedSignList.begin(), rules.diffResult.UsedSignList.end(), 1);
    // The fixed seed gives each run the same random stream, which keeps results comparable.
    RandomStream random(1);

    std::size_t dealt = 0;
    // The layouts are taken in turn: with three, deals 0, 1, 2 and 3 use layouts 0, 1, 2 and 0.
    // The check for an empty list above keeps the modulo from dividing by zero.
    TimeEach(state, [&] { benchmark::DoNotOptimize(DealFirst(layouts[dealt++ % layouts.size()], rules, random)); });
    state.SetLabel("budget: median 2 ms, worst 16 ms");
}

BENCHMARK(FirstDealOf144Tiles)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
