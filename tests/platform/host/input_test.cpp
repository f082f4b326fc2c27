/*
 * Queues mouse and wheel input or sets a window size, runs frames, and checks what Input and
 * Screen then report. Queued events show up only through RunFrames, so each test alternates
 * between running frames and looking at the touches.
 */
#include "platform/host/input.h"

#include "platform/host/screen.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

using InputTest = Testing::PlatformTest;

TEST_F(InputTest, AClickWithinOneFrameTakesTwo) {
    Input::QueuePress(0, {10, 20});
    Input::QueueRelease(0, {10, 20});
    RunFrames();
    EXPECT_TRUE(Input::wasButtonPressed() && Input::isButtonHeld());

    RunFrames();
    EXPECT_TRUE(Input::wasButtonReleased());
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, TouchPhase::Ended);

    RunFrames();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TheWheelIsAPinchThatEndsInAReleaseWithoutATouch) {
    const auto gap = [] { return glm::distance(Input::touches()[0].position, Input::touches()[1].position); };
    Input::QueueWheel(1);
    RunFrames();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_NE(Input::touches()[0].phase, TouchPhase::Began);
    const float firstGap = gap();
    RunFrames();
    EXPECT_GT(gap(), firstGap);

    ASSERT_TRUE(RunUntil([] { return Input::touchCount() == 0; }, 60));
    EXPECT_TRUE(Input::wasButtonReleased());
}

// The width follows the window's aspect ratio for a height of 1080, held between 1.6 and 2. A
// window of 800 by 800 is too narrow, so it gets 800 / 1.6 = 500 rows with bars of (800 - 500) / 2
// = 150.
TEST_F(InputTest, TheScreenKeepsItsShapeBetweenBars) {
    const struct {
        glm::ivec2 window;
        int width;
        Rect viewport;
    } cases[] = {{{1280, 720}, 1920, {0, 0, 1280, 720}},
                 {{800, 800}, 1728, {0, 150, 800, 500}},
                 {{3000, 1000}, 2160, {500, 0, 2000, 1000}}};
    for (const auto& [window, width, viewport] : cases) {
        Screen::SetWindowSize(window);
        EXPECT_EQ(Screen::width(), width);
        EXPECT_EQ(Screen::viewport(), viewport);
        // The viewport's top left corner is y = 1080, since screen coordinates grow upwards.
        EXPECT_EQ(Screen::FromWindow({viewport.x, viewport.y}), Vec2(0, 1080));
    }
}

}  // namespace
}  // namespace Platform
