// A frame of the finished park with its largest crowd: the logic under a full board, and the drawing.

#include "bench/full_park_game.h"
#include "bench/timing.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "platform/render/renderer.h"

namespace Menagerie {
namespace {

// Draws once untimed, so the upload does not distort the worst time. The counters are read after
// the loop and so describe the last frame drawn.
void TimeDrawing(benchmark::State& state) {
    Renderer& renderer = Renderer::Current();
    renderer.DrawUnseen();  // The first frame uploads the meshes.
    TimeEach(state, [&] { renderer.DrawUnseen(); });
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["draw_calls"] = renderer.stats().drawCalls;
}

// Runs before the timed loop, so loading the level costs the result nothing. The tile count is
// reported to show how full the board was at that point.
void EnterLargeBoard(benchmark::State& state, FullPark& park) {
    constexpr int kStageOfOneLargeBoard = 118;

    park.EnterLevel(kStageOfOneLargeBoard);
    const auto& level = MahjPlayGameLogic::MGamePlaySingle::Current();
    state.counters["tiles"] = level.layoutManager()->currentLayout()->GetRemainCardsCount();
}

// Times RunFrames alone and never calls DrawUnseen, which keeps this budget apart from the drawing
// ones.
void LogicOfTheFullParkUnderABoard(benchmark::State& state) {
    FullPark park(EBussessPhase::Freedom, 0);
    EnterLargeBoard(state, park);
    TimeEach(state, [&] { park.session().RunFrames(); });
    state.SetLabel("budget: median 1 ms, 99th percentile 4 ms");
}

void DrawingOfALargeBoard(benchmark::State& state) {
    constexpr int kFramesToLand = 60;

    FullPark park(EBussessPhase::Freedom, 0);
    EnterLargeBoard(state, park);
    // These frames run untimed, so drawing is measured on the board as it stands 60 frames after
    // the level became playable.
    park.session().RunFrames(kFramesToLand);
    TimeDrawing(state);
    state.SetLabel("budget: 16 ms, 80,000 triangles, 300 draw calls");
}

/// At the farthest zoom, where most is in view.
void DrawingOfTheFullPark(benchmark::State& state, Vec3 focus, EBussessPhase phase, float progress) {
    constexpr float kFarthest = 50;
    constexpr int kFramesToSettle = 300;

    FullPark park(phase, progress);
    // Focus and distance are both set before the 300 untimed frames, so the camera and the crowd
    // have time to settle before the first draw.
    park.zoo().TweenCameraFocus(focus, 0);
    park.zoo().TweenerCameraDistance(kFarthest, 0);
    park.session().RunFrames(kFramesToSettle);

    TimeDrawing(state);
    state.SetLabel("budget: 33 ms, 80,000 triangles, 300 draw calls");
}

// With 3000 samples the 99th percentile is the sorted entry at index 2970, leaving 29 slower ones
// above it. With the 60 samples of the drawing cases the index is 59, the last, so there p99
// equals the worst time.
BENCHMARK(LogicOfTheFullParkUnderABoard)->Unit(benchmark::kMillisecond)->Iterations(3000);
BENCHMARK(DrawingOfALargeBoard)->Unit(benchmark::kMillisecond)->Iterations(60);
// The values after the case name go to the function in order: focus, phase, progress. The phase
// and progress reach the FullPark constructor, so each case builds a park of its own.
BENCHMARK_CAPTURE(DrawingOfTheFullPark, QueueAtTheGate, Vec3(-12, 0, 12), EBussessPhase::Heap, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(DrawingOfTheFullPark, AmidTheAreas, Vec3(0, 0, 26), EBussessPhase::Freedom, 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace
}  // namespace Menagerie
