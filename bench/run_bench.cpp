// A whole run: how soon it can be played, and how much memory it holds. Each needs a process of its own.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "bench/full_park_game.h"
#include "framework/core/v_launch_manager.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_msg_panel.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "platform/host/application.h"
#include "platform/host/window.h"
#include "platform/render/renderer.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

constexpr int kLevels = 100;
constexpr int kSoftRestarts = 20;
constexpr int kFramesToSettle = 60;

// Measures from building the host to the first frame that offers Play. The window and host are
// declared outside the loop, so their teardown is not timed; the host, declared later, is
// destroyed before the window.
void StartToPlayInAWindow(benchmark::State& state) {
    const Testing::TempFolder data;
    std::optional<Window> window;
    std::optional<Host> host;
    const Owner run;
    for (auto _ : state) {
        host.emplace(
            RuntimeOptions{.dataFolder = data.path(), .packageFolder = Testing::PackageFolder(), .isHeadless = false});
        window.emplace("Menagerie", glm::ivec2(1280, 720), false);
        // Checked at the end of each frame; quitting makes the window's Run return, which ends the
        // measurement.
        Runtime::Current().EachFrame(Phase::LateUpdate, run, [] {
            if (Drive::FindTappable("MFirstLoadingPanel/play")) Application::Quit();
        });
        window->Run(*host);
    }
    state.SetLabel("budget: 3 s");
}

// The second field of statm is the resident size in pages, so 25,600 pages of 4,096 bytes give 100
// MB. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    double size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void ResidentMemory(benchmark::State& state, bool isDrawn) {
    FullPark park(EBussessPhase::Freedom, 0);
    const auto settle = [&] {
        park.session().RunFrames(kFramesToSettle);
        if (isDrawn) Renderer::Current().DrawUnseen();
    };
    // The figures after half of each series show whether the rest of it is flat.
    const auto series = [&](const std::string& name, int count, const std::function<void(int)>& step) {
        // Counting from 1 makes the modulo hit at the half and at the end: 100 levels give
        // level50_MB and level100_MB, 20 restarts give restart10_MB and restart20_MB. A count
        // below 2 would divide by zero.
        for (int done = 1; done <= count; ++done) {
            step(done);
            settle();
            if (done % (count / 2) == 0) state.counters[name + std::to_string(done) + "_MB"] = ResidentMegabytes();
        }
    };

    for (auto _ : state) {
        series("level", kLevels, [&](int stage) {
            auto& level = MahjPlayGameLogic::MGamePlaySingle::Current();
            V::UIModule().ClosePanels({VType::Of<MFloatPanel>(), VType::Of<MMsgPanel>()}, true);
            park.EnterLevel(stage);
            // Settles while the board is up, so that a drawn run also renders it. The series
            // settles again after the step, so memory is read with the level over.
            settle();
            level.EndGame();
            if (!park.session().RunUntil([&] { return !level.isUnderWay(); }))
                throw std::runtime_error("the level did not end");
        });
        series("restart", kSoftRestarts, [&](int) {
            VLaunchManager::instance()->ReStart(true);
            // Lets the restart get under way before FinishLoading looks for a loaded start screen,
            // which it then closes for the next round.
            park.session().RunFrames(2);
            park.FinishLoading();
        });
    }
    state.SetLabel(isDrawn ? "budget: 300 MB, and flat" : "budget: 100 MB, and flat");
}

// Wall-clock time is used, since a player also waits while the processor is idle.
BENCHMARK(StartToPlayInAWindow)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(ResidentMemory, Undrawn, false)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(ResidentMemory, Drawn, true)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace Menagerie
