#include "tests/game/endurance/monkey.h"

#include <fmt/core.h>

#include "framework/ui/v_ui_module.h"
#include "game/progression/guide/m_guide_panel.h"
#include "platform/host/application.h"
#include "platform/host/screen.h"
#include "tests/game_support/test_player.h"
#include "tools/drive/ui_survey.h"

namespace Testing {

using namespace Platform;

namespace {

constexpr int kMostStepsHome = 600;
/// Enough to turn over every free face-down tile and to match what they show.
constexpr int kMostMovesWithoutMatch = 40;
constexpr int kPanelFrames = 30;
constexpr int kLongPressFrames = 70;

std::vector<Drive::UiNode> TappableControls() {
    std::vector<Drive::UiNode> nodes = Drive::SurveyUi();
    std::erase_if(nodes, [](const Drive::UiNode& node) { return !node.tappable || node.kind == "label"; });
    return nodes;
}

/// False when no step of the tutorial is waiting.
bool ObeyGuide(Drive::Session& session) {
    using namespace Menagerie;
    const MGuidePanel* guide = V::Module<VUIModule>() ? V::Panel<MGuidePanel>() : nullptr;
    if (!guide || !guide->acceptsInput()) return false;
    try {
        TestPlayer(session).ObeyGuide();
    } catch (const std::runtime_error&) {
        return false;  // Something may lie over the step. One that never ends shows as no way home.
    }
    return true;
}

/// False when something lies over the whole board, such as a message or a menu.
bool IsAnyTileInReach(TestPlayer& player) {
    return std::ranges::any_of(player.Look(), [](const TestPlayer::Tile& tile) { return tile.point.has_value(); });
}

}  // namespace

void Monkey::Act(Drive::Session& session) {
    if (Chance(15) && ObeyGuide(session)) return;

    const int roll = _random.Range(0, 100);
    if (TestPlayer(session).IsPlayable() && Chance(85)) {
        PlayTiles(session);
    } else if (roll < 62) {
        TapAnyControl(session);
    } else if (roll < 70) {
        session.Tap(AnyPoint());
    } else if (roll < 77) {
        session.Tap(AnyBuildingPoint(session));
    } else if (roll < 87) {
        const Vec2 from = Chance(50) ? AnyBuildingPoint(session) : AnyPoint();
        const int holdFrames = Chance(40) ? kLongPressFrames : 0;
        session.Drag(from, AnyPoint(), 8, holdFrames);
    } else if (roll < 90) {
        Pinch(session);
    } else if (roll < 97) {
        session.Run("key back");
    } else {
        Interrupt(session);
    }
    // Often too soon for an animation to end, which is where the faults are.
    session.RunFrames(_random.Range(0, Chance(50) ? 6 : 50));
}

bool Monkey::FindWayHome(Drive::Session& session) {
    // As a person, it remembers the faces that it has turned over, and leaves a level that it cannot get on with.
    TestPlayer player(session);
    std::size_t tilesLeft = 0;
    int movesWithoutMatch = 0;
    for (int step = 0; step < kMostStepsHome; ++step) {
        if (Drive::FindTappable("MHomePanel/play")) return true;
        if (ObeyGuide(session)) continue;

        if (player.IsPlayable() && IsAnyTileInReach(player) && !TapAnExit(session)) {
            const std::size_t tiles = player.Look().size();
            movesWithoutMatch = tiles == std::exchange(tilesLeft, tiles) ? movesWithoutMatch + 1 : 0;
            if (movesWithoutMatch < kMostMovesWithoutMatch) {
                player.MakeMove();
            } else {
                // The way out of a level, where the options allow it; its dialogue is left by its exit.
                session.Run("key back");
                session.RunFrames(kPanelFrames);
                movesWithoutMatch = 0;
            }
            continue;
        }
        if (!TapAnExit(session)) Chance(75) ? TapAnyControl(session) : session.Tap(AnyPoint());
        session.RunFrames(kPanelFrames);
        if (Application::isQuitRequested()) return true;  // By a button that says so.
    }
    return false;
}

Vec2 Monkey::AnyPoint() {
    return Vec2{_random.Value(), _random.Value()} * Vec2(Screen::windowSize());
}

Vec2 Monkey::AnyBuildingPoint(Drive::Session& session) {
    const Json buildings = session.Run("park")["buildings"];
    if (buildings.size() == 0) return AnyPoint();
    const Json& point = AnyOf(buildings.AsArray())["point"];
    if (!point.isArray()) return AnyPoint();
    // A building out of sight cannot be touched.
    const Vec2 place(point[0].AsFloat(), point[1].AsFloat());
    const Vec2 size(Screen::windowSize());
    const Rect window{0, 0, size.x, size.y};
    return window.Contains(place) ? place : AnyPoint();
}

void Monkey::TapAnyControl(Drive::Session& session) {
    const std::vector<Drive::UiNode> controls = TappableControls();
    if (controls.empty()) return session.Tap(AnyPoint());

    const Vec2 point = AnyOf(controls).rect.center();
    session.Tap(point);
    if (Chance(15)) session.Tap(Chance(50) ? point : AnyOf(controls).rect.center());
}

void Monkey::PlayTiles(Drive::Session& session) {
    TestPlayer player(session);
    if (player.FindPair() && Chance(90)) return player.MakeMove();

    // Two at a time, so that face-down pairs are found in the end.
    std::vector<TestPlayer::Tile> tiles = player.Look();
    const bool onlyFree = Chance(80);
    std::erase_if(tiles, [=](const TestPlayer::Tile& tile) { return !tile.point || (onlyFree && !tile.isFree); });
    for (int i = 0; i < 2 && !tiles.empty(); ++i) player.Tap(AnyOf(tiles));
}

void Monkey::Pinch(Drive::Session& session) {
    if (Chance(50)) {
        session.Run(fmt::format("wheel {}", _random.Range(-4, 5)));
        return;
    }
    for (const char* step : {"0 down", "1 down", "1 move", "0 move", "0 up", "1 move", "1 up"}) {
        const Vec2 point = AnyPoint();
        session.Run(fmt::format("touch {} {} {}", step, point.x, point.y));
        session.RunFrames(_random.Range(0, 3));
    }
}

void Monkey::Interrupt(Drive::Session& session) {
    constexpr std::array kJumps{0, 0, 45, 400, 4'000, 90'000, 700'000, -400, -90'000};
    const bool pauses = Chance(70);
    if (pauses) session.Run("pause");
    session.Run(fmt::format("clock {}", AnyOf(kJumps)));
    if (pauses) session.Run("resume");
}

bool Monkey::TapAnExit(Drive::Session& session) {
    constexpr std::array<std::string_view, 3> kExits{"close", "cancel", "endgame"};
    const std::vector<Drive::UiNode> controls = TappableControls();
    const auto exit =
        std::ranges::find_if(controls, [&](const auto& node) { return std::ranges::count(kExits, node.name); });
    if (exit == controls.end()) return false;
    session.Tap(exit->rect.center());
    return true;
}

}  // namespace Testing
