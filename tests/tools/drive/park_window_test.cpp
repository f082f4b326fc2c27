// The park under a real mouse, in a real window.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>

#include "framework/assets/loading/v_progress_state.h"
#include "framework/core/v.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/launch/m_first_loading_panel.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "platform/core/time.h"
#include "platform/host/application.h"
#include "platform/host/host.h"
#include "platform/host/window.h"
#include "tests/game_support/skip_tutorial.h"
#include "tests/support/test_paths.h"
#include "tests/tools/drive/virtual_display.h"

namespace Menagerie {
namespace {

// Compared with unscaled time, so a change of the game's speed does not move the limit.
constexpr int kMostSeconds = 150;

/// Steps that each run in a frame of their own, a given number of frames after the one before.
class Script {
public:
    void Then(int frames, std::function<void()> step) { _steps.push_back({frames, std::move(step)}); }
    void Mouse(const std::string& actions, int frames = 2) {
        // The text is captured by value, because the command runs many frames after this call has
        // returned.
        Then(frames, [actions] { Testing::RunCommand("xdotool " + actions); });
    }
    /// The button goes down, moves there in a few frames, and comes up.
    void Drag(glm::ivec2 from, glm::ivec2 to) {
        constexpr int kMoves = 4;
        Mouse(fmt::format("mousemove {} {} mousedown 1", from.x, from.y), 3);
        for (int i = 1; i <= kMoves; ++i) {
            // Multiplying before dividing keeps the whole numbers exact at the end: from 800 to
            // 500 the stops are 725, 650, 575 and 500.
            const glm::ivec2 at = from + (to - from) * i / kMoves;
            Mouse(fmt::format("mousemove {} {}", at.x, at.y));
        }
        Mouse("mouseup 1", 3);
    }
    void Wheel(int notches) {
        // X11 reports a turn of the wheel as a click, button 4 for up and button 5 for down.
        for (int i = 0; i < std::abs(notches); ++i) Mouse(notches > 0 ? "click 4" : "click 5", 6);
        // An empty step gives the zoom time to settle, so the check after it can ask for 0 frames.
        Then(60, [] {});
    }

    /// Runs what is due in this frame; false once everything has run.
    bool RunFrame() {
        // The count falls by one in each call: a step with 2 lets two calls pass and runs in the
        // third, and one with 0 runs in the next call.
        while (!_steps.empty() && _steps.front().frames-- <= 0) {
            const std::function<void()> step = std::move(_steps.front().step);
            // The step has been moved out and its entry removed before it runs, so the queue is
            // already in order if the step adds to it.
            _steps.pop_front();
            step();
            return true;
        }
        // The call that runs the last step still returns true; the one after it returns false.
        return !_steps.empty();
    }

private:
    struct Step {
        int frames;
        std::function<void()> step;
    };
    std::deque<Step> _steps;
};

bool IsLoaded() {
    const auto* loading = V::Panel<MFirstLoadingPanel>();
    // A full bar is not enough: the game must also have left its progress state.
    return loading && loading->showRate() >= 1 && !dynamic_cast<VProgressState*>(V::GameMachine()->trunkState());
}

/// Exits with 0 when the mouse has done all that it should; otherwise says what failed and exits with 2.
void PanAndZoomWithAMouse() {
    std::string failures;
    const auto expect = [&](bool isSo, const std::string& what) {
        // A failure is noted and the script goes on, so one run can report several.
        if (!isSo) failures += what + "\n";
    };
    // The scene is looked up at each use, which is valid only once a current scene exists. The
    // frame callback holds the script back until then.
    const auto rig = [] { return &MBussinessScene::Current()->rig(); };

    {
        const Testing::VirtualDisplay display;
        const Testing::TempFolder data;
        // This has to come before the window, which opens on the display named here.
        setenv("DISPLAY", display.name().c_str(), 1);
        Window window("Menagerie", {1280, 720}, false);
        Host host({.dataFolder = data.path(), .packageFolder = Testing::PackageFolder(), .isHeadless = false});
        Testing::SkipTutorial();

        Script script;
        // The steps capture these by reference and run inside window.Run, so they are declared
        // outside the steps and outlive them.
        float before = 0;
        Vec3 corner{0};
        script.Then(30, [&] {
            V::UIModule().ClosePanel<MFirstLoadingPanel>(true);
            before = rig()->ScreenPointOf(kZero).x;
        });
        script.Then(30, [] {});
        script.Drag({800, 360}, {500, 360});
        // The mouse went 300 pixels to the left; the ground must have followed for more than 200
        // of them.
        script.Then(2, [&] { expect(rig()->ScreenPointOf(kZero).x < before - 200, "the ground did not follow"); });

        // Far more dragging than the park is deep, so the camera ends up against the wall and the
        // next drag must leave it there.
        for (int i = 0; i < 12; ++i) script.Drag({640, 650}, {640, 150});
        script.Then(2, [&] { corner = rig()->focus(); });
        script.Drag({640, 650}, {640, 150});
        script.Then(2, [&] {
            expect(glm::distance(rig()->focus(), corner) < 0.1f, "the wall did not hold");
            // Holding still would also pass if the drags did nothing, so the place of the wall is
            // checked too.
            expect(corner.x < -25 && corner.x > -40, fmt::format("the wall is at x = {}", corner.x));
        });

        script.Wheel(30);
        script.Then(0, [&] {
            expect(std::abs(rig()->distance() - ZooCamera::kNearest) < 0.05f,
                   fmt::format("zoomed in to {}", rig()->distance()));
        });
        script.Wheel(-30);
        script.Then(0, [&] {
            expect(std::abs(rig()->distance() - ZooCamera::kFarthest) < 0.05f,
                   fmt::format("zoomed out to {}", rig()->distance()));
        });

        const Platform::Owner run;
        bool hasStarted = false;
        Runtime::Current().EachFrame(Phase::Update, run, [&] {
            if (Time::unscaledTime() > kMostSeconds) {
                expect(false, "out of time");
                return Application::Quit();
            }
            // The flag is set within the condition and stays set, so the loading test is not
            // repeated once it has succeeded.
            if (!hasStarted && !(hasStarted = MBussinessScene::Current() && IsLoaded())) return;
            if (!script.RunFrame()) Application::Quit();
        });
        window.Run(host);
    }
    std::fputs(failures.c_str(), stderr);
    std::fflush(stderr);
    // Nothing is destroyed or flushed by this exit. Hence the flush above, and the inner block,
    // whose end closes host, window and display first.
    std::_Exit(failures.empty() ? 0 : 2);
}

TEST(ParkWindowDeathTest, AMouseDragsTheParkUpToItsWallsAndItsWheelZoomsFromNearestToFarthest) {
    // In a process of its own, since a process has only one kind of GL context.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process passes its verdict back as the exit code: 0 for success, 2 when failures
    // were noted.
    EXPECT_EXIT(PanAndZoomWithAMouse(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Menagerie
