#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "tests/game_support/skip_tutorial.h"
#include "tests/support/test_paths.h"
#include "tools/drive/session.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {

/// Times each launch of the game on the package, each on a data folder of its own, from the start to the start
/// screen's Play. `prepare` runs before each, once the preferences are open; `didItsWork`, if given, tells after each
/// whether the launch did what the case measures.
inline void TimeLaunchesUntilPlay(benchmark::State& state, const std::string& package,
                                  const std::function<void()>& prepare = {},
                                  const std::function<bool()>& didItsWork = {}) {
    for (auto _ : state) {
        const Testing::TempFolder data;
        Drive::Session session(Drive::Options{.dataFolder = data.path(), .packageFolder = package});
        Testing::SkipTutorial();
        if (prepare) prepare();
        const auto start = std::chrono::steady_clock::now();
        session.Boot();
        if (!session.RunUntil([] { return Drive::FindTappable("MFirstLoadingPanel/play").has_value(); }, 100'000)) {
            return state.SkipWithError("the start screen never offered Play");
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (didItsWork && !didItsWork()) return state.SkipWithError("the launch did not do what the case measures");
    }
}

}  // namespace Menagerie
