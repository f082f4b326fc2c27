/*
 * Brings a headless-style session to a finished, crowded park that benchmarks can then time. The
 * sessions share one data folder, so what one launch saves the next one loads. Failing to load or
 * to start a level throws, so no benchmark goes on with a half-ready game.
 */
#include "bench/full_park_game.h"

#include "framework/ui/v_ui_module.h"
#include "game/foundation/launch/m_first_loading_panel.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/zoo/agents/m_zoo_population.h"
#include "tests/game_support/full_park.h"
#include "tests/game_support/skip_tutorial.h"

namespace Menagerie {
namespace {

constexpr int kVisitors = 150;
constexpr int kFramesForAModel = 8;

}  // namespace

// The first launch gives the helper a running game to save from, the second starts on that save,
// and the third starts again once the other buildings are added.
FullPark::FullPark(EBussessPhase phase, float progress) {
    Launch();
    Testing::SaveFullPark();
    Launch();
    Testing::AddEveryOtherBuilding([this] { _session->RunFrames(kFramesForAModel); });
    Launch();

    zoo().sceneData().DoBussessAtPoint(phase, progress);
    zoo().InitOrAdjustBusiness();
    // Tops the crowd up to 150; tourists already present count towards it.
    MZooPopulation& crowd = zoo().population();
    while (std::ssize(crowd.tourists()) < kVisitors) crowd.CreateBusVisitor(crowd.RandomNavPosOnOpenArea());
}

void FullPark::EnterLevel(int stage) {
    M::ItemModule().ModifyItemNum(EItem::GAMESTAGE, stage, true);
    auto& level = MahjPlayGameLogic::MGamePlaySingle::Current();
    level.StartGame();
    if (!_session->RunUntil([&] { return level.IsGaming(); })) throw std::runtime_error("the level did not start");
}

void FullPark::FinishLoading() {
    const auto isLoaded = [] {
        // With no scene or no panel yet, the launch counts as unfinished.
        const MFirstLoadingPanel* start = MBussinessScene::Current() ? V::Panel<MFirstLoadingPanel>() : nullptr;
        return start && start->showRate() >= 1;
    };
    if (!_session->RunUntil(isLoaded)) throw std::runtime_error("the game did not finish loading");
    V::UIModule().ClosePanel<MFirstLoadingPanel>(true);
}

void FullPark::Launch() {
    // The old session ends before a new one opens the same folder.
    _session.reset();
    _session.emplace(Drive::Options{.dataFolder = _data.path(), .packageFolder = Testing::PackageFolder()});
    Testing::SkipTutorial();
    _session->Boot();
    FinishLoading();
}

}  // namespace Menagerie
