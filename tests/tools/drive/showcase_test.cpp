// The test package's boot scene, with and without a window.

#include <cstdlib>
#include <set>

#include "platform/core/time.h"
#include "platform/host/application.h"
#include "platform/host/window.h"
#include "platform/nav/nav_agent.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "tests/game_support/drive_test.h"
#include "tests/tools/drive/virtual_display.h"
#include "tools/drive/ui_survey.h"

namespace Platform {
namespace {

constexpr Vec3 kFarSide{6, 0, 0};

std::string TestPackage() {
    return Testing::BuildFolder() + "/test_package";
}

// Dereferences the result unchecked, so the node has to exist in the current scene.
Node& Named(std::string_view name) {
    return *Scene::Current().Find(name);
}

// Alpha is left out, and each colour is packed into 24 bits: (255, 128, 0) becomes 0xFF8000. The
// tests use the count to tell a drawn scene from a blank frame.
std::size_t ColourCount(const Picture& picture) {
    std::set<int> colours;
    for (const Color32 pixel : picture.pixels) colours.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    return colours.size();
}

class ShowcaseTest : public Testing::DriveTest {
protected:
    ShowcaseTest() { options.packageFolder = TestPackage(); }

    // Launches anew on each call, so a test may call it twice and compare the runs. Both then get
    // the same steps with the same durations; whatever differs comes from `options`. Nodes looked
    // up before a call belong to the earlier launch.
    void Play() {
        Launch();
        RunFrames();
        Named("walker").Get<NavAgent>()->SetDestination(kFarSide);
        RunSeconds(1);
        Do("drag 1000 480 1000 330");
        RunSeconds(0.5);
    }
};

TEST_F(ShowcaseTest, TheAgentCrossesTheListScrollsAndTheButtonAnswers) {
    Play();
    int clicks = 0;
    Named("ok").Get<Button>()->onClick.Subscribe(*this, [&] { ++clicks; });
    Tap("ok");
    // Gives the walker time to finish the crossing that Play started, as the distance is checked
    // right after.
    RunSeconds(4);

    EXPECT_EQ(clicks, 1);
    EXPECT_LT(glm::distance(Named("walker").position(), kFarSide), 0.05f);
    EXPECT_GT(Named("content").localPosition().y, 250);
    for (const Drive::UiNode& node : Drive::SurveyUi()) EXPECT_FALSE(node.overflows) << node.text;
}

TEST_F(ShowcaseTest, TheSameSeedAndCommandsGiveTheSamePicture) {
    if (Testing::kChecksLeaks) GTEST_SKIP() << "the software renderer leaks";
    Play();
    Shot("showcase");
    // Kept as a copy, because the next Play draws over what the renderer holds.
    const Picture first = Renderer::Current().Capture();
    Play();

    // Two blank frames would be equal as well, so the first picture must be rich in colours for
    // the comparison to mean anything.
    EXPECT_GT(ColourCount(first), 1000u);
    EXPECT_TRUE(Renderer::Current().Capture().pixels == first.pixels);
}

TEST_F(ShowcaseTest, AnotherSeedScattersTheFountainOtherwise) {
    if (Testing::kChecksLeaks) GTEST_SKIP() << "the software renderer leaks";
    Play();
    const Picture first = Renderer::Current().Capture();
    // Set between the two launches, and the only thing that differs between them.
    options.seed = 2;
    Play();

    EXPECT_FALSE(Renderer::Current().Capture().pixels == first.pixels);
}

/// Exits with 0 once a real click has pressed the button of a drawn frame.
void ClickInAWindow() {
    // Stays 1 when the loop ends without a press, as after the 60 seconds below. 2 means that the
    // button was pressed but the frame had too few colours to be a drawn scene.
    int exitCode = 1;
    {
        const Testing::VirtualDisplay display;
        const Testing::TempFolder data;
        // Has to come before the window is made, which looks for its display in the environment.
        setenv("DISPLAY", display.name().c_str(), 1);
        Window window("Showcase", {1280, 720}, false);
        Host host({.dataFolder = data.path(), .packageFolder = TestPackage(), .isHeadless = false});

        const Owner run;
        bool hasClicked = false;
        Runtime::Current().EachFrame(Phase::Update, run, [&] {
            if (Time::unscaledTime() > 60) Application::Quit();
            const auto button = Drive::FindTappable("ok");
            // `exchange` stands last, so the flag is set only once a second has passed and the
            // button is there. Earlier frames just try again, and later ones do not click twice.
            if (Time::unscaledTime() < 1 || !button || std::exchange(hasClicked, true)) return;

            button->node->Get<Button>()->onClick.Subscribe(run, [&] {
                exitCode = ColourCount(Renderer::Current().Capture()) > 1000 ? 0 : 2;
                Application::Quit();
            });
            // The window fills the virtual screen, so a point in the window is also the point on
            // the screen that xdotool needs.
            const glm::ivec2 point = button->rect.center();
            Testing::RunCommand(fmt::format("xdotool mousemove {} {} click 1", point.x, point.y));
        });
        window.Run(host);
    }
    // _Exit runs no destructors. The display, the folder and the window therefore live in the
    // inner block and are gone by now; otherwise the X server would not be stopped here.
    std::_Exit(exitCode);
}

TEST(ShowcaseDeathTest, ARealMouseClickPressesTheButtonInAWindow) {
    // In a process of its own, since a process has only one kind of GL context.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ClickInAWindow(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Platform
