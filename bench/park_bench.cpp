// A frame of the finished park with its largest crowd: the logic under a full board, and the drawing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "framework/ui/v_ui_module.h"
#include "game/foundation/launch/m_first_loading_panel.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/zoo/agents/m_zoo_population.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "platform/render/renderer.h"
#include "tests/game_support/full_park.h"
#include "tests/support/test_paths.h"
#include "tools/drive/session.h"

namespace Menagerie {
namespace {

constexpr int kVisitors = 150;
constexpr int kFramesForAModel = 8;

/// The running game, on the save of a player who has finished.
class FullPark {
public:
    explicit FullPark(EBussessPhase phase, float progress) {
        Launch();
        Testing::SaveFullPark();
        Launch();
        Testing::AddEveryOtherBuilding([this] { _session->RunFrames(kFramesForAModel); });
        Launch();

        zoo().sceneData().DoBussessAtPoint(phase, progress);
        zoo().InitOrAdjustBusiness();
        MZooPopulation& crowd = zoo().population();
        while (std::ssize(crowd.tourists()) < kVisitors) crowd.CreateBusVisitor(crowd.RandomNavPosOnOpenArea());
    }

    Drive::Session& session() { return *_session; }
    MBussinessScene& zoo() { return *MBussinessScene::Current(); }

private:
    void Launch() {
        Drive::Options options;
        options.dataFolder = _data.path();
        options.packageFolder = Testing::PackageFolder();
        _session.reset();
        _session.emplace(options).Boot();

        const auto isLoaded = [] {
            const MFirstLoadingPanel* start = MBussinessScene::Current() ? V::Panel<MFirstLoadingPanel>() : nullptr;
            return start && start->showRate() >= 1;
        };
        if (!_session->RunUntil(isLoaded)) throw std::runtime_error("the game did not finish loading");
        V::UIModule().ClosePanel<MFirstLoadingPanel>(true);
    }

    Testing::TempFolder _data;
    std::optional<Drive::Session> _session;
};

void TimeFrames(benchmark::State& state, const std::function<void()>& frame) {
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void TimeDrawing(benchmark::State& state) {
    Renderer& renderer = Renderer::Current();
    renderer.DrawUnseen();  // The first frame uploads the meshes.
    TimeFrames(state, [&] { renderer.DrawUnseen(); });
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["draw_calls"] = renderer.stats().drawCalls;
}

void EnterLargeBoard(benchmark::State& state, FullPark& park) {
    constexpr int kStageOfOneLargeBoard = 118;

    M::ItemModule().ModifyItemNum(EItem::GAMESTAGE, kStageOfOneLargeBoard, true);
    auto& level = MahjPlayGameLogic::MGamePlaySingle::Current();
    level.StartGame();
    if (!park.session().RunUntil([&] { return level.IsGaming(); })) throw std::runtime_error("the level did not start");
    state.counters["tiles"] = level.layoutManager()->currentLayout()->GetRemainCardsCount();
}

void LogicOfTheFullParkUnderABoard(benchmark::State& state) {
    FullPark park(EBussessPhase::Freedom, 0);
    EnterLargeBoard(state, park);
    TimeFrames(state, [&] { park.session().RunFrames(); });
    state.SetLabel("budget: median 1 ms, 99th percentile 4 ms");
}

void DrawingOfALargeBoard(benchmark::State& state) {
    constexpr int kFramesToLand = 60;

    FullPark park(EBussessPhase::Freedom, 0);
    EnterLargeBoard(state, park);
    park.session().RunFrames(kFramesToLand);
    TimeDrawing(state);
    state.SetLabel("budget: 16 ms");
}

/// At the farthest zoom, where most is in view.
void DrawingOfTheFullPark(benchmark::State& state, Vec3 focus, EBussessPhase phase, float progress) {
    constexpr float kFarthest = 50;
    constexpr int kFramesToSettle = 300;

    FullPark park(phase, progress);
    park.zoo().TweenCameraFocus(focus, 0);
    park.zoo().TweenerCameraDistance(kFarthest, 0);
    park.session().RunFrames(kFramesToSettle);

    TimeDrawing(state);
    state.SetLabel("budget: 33 ms, 80,000 triangles, 300 draw calls");
}

BENCHMARK(LogicOfTheFullParkUnderABoard)->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK(DrawingOfALargeBoard)->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK_CAPTURE(DrawingOfTheFullPark, QueueAtTheGate, Vec3(-12, 0, 12), EBussessPhase::Heap, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(DrawingOfTheFullPark, AmidTheAreas, Vec3(0, 0, 26), EBussessPhase::Freedom, 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace
}  // namespace Menagerie
