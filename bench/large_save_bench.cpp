// A launch on a save whose keyed lists hold a million entries, each of a key of its own: from the stored text to the
// start screen's Play.

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <array>
#include <chrono>

#include "framework/core/e_player_prefs.h"
#include "game/foundation/menagerie.h"
#include "platform/core/json.h"
#include "platform/io/preferences.h"
#include "tests/game_support/skip_tutorial.h"
#include "tests/support/test_paths.h"
#include "tools/drive/session.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

constexpr int kEntries = 1'000'000;
constexpr int kFirstKey = 1'000'000;
constexpr std::array kLists = {"_itemDict", "_guideDict", "_openDict"};

std::string SaveWithAMillionEntries(std::string_view list) {
    Json records = Json::Array{};
    records.AsArray().reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) records.Push(Json::Object{{"_key", kFirstKey + i}});
    return Json(Json::Object{{std::string(list), Json::Object{{"_dataList", std::move(records)}}}}).Dump();
}

void LaunchOnAMillionSavedEntries(benchmark::State& state) {
    const std::string_view list = kLists.at(state.range(0));
    const std::string text = SaveWithAMillionEntries(list);
    for (auto _ : state) {
        const Testing::TempFolder data;
        Drive::Session session(Drive::Options{.dataFolder = data.path(), .packageFolder = Testing::PackageFolder()});
        Testing::SkipTutorial();
        Prefs().SetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2, text);
        const auto start = std::chrono::steady_clock::now();
        session.Boot();
        if (!session.RunUntil([] { return Drive::FindTappable("MFirstLoadingPanel/play").has_value(); }, 100'000)) {
            return state.SkipWithError("the start screen never offered Play");
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel(fmt::format("{}, budget: 5 s", list));
}

BENCHMARK(LaunchOnAMillionSavedEntries)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace Menagerie
