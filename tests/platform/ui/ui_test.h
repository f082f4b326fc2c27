#pragma once

#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "tests/support/platform_test.h"

namespace Testing {

/// A 1920 × 1080 screen with one canvas, and a package that holds only the fonts.
class UiTest : public PlatformTest {
protected:
    static constexpr Platform::Vec2 kMiddle{960, 540};

    UiTest();

    /// A canvas with a camera of its own, far from the origin as a panel's is.
    Platform::Ref<Platform::Canvas> MakeCanvas(float cameraDepth);
    /// Builds a tree under `parent`, or under the first canvas, and runs a frame. Quotes in the text are single.
    Platform::Ref<Platform::Node> Build(std::string_view description, Platform::Ref<Platform::Node> parent = nullptr);

    /// On the first canvas's node of that name.
    template <class T>
    Platform::Ref<T> Find(std::string_view name) const {
        return canvas->node().FindDeep(name)->Get<T>();
    }
    /// Rounded to whole units.
    Platform::Rect ScreenRect(std::string_view name) const;

    // Each takes one frame a step.
    void Press(Platform::Vec2 point);
    void Move(Platform::Vec2 point);
    void Release(Platform::Vec2 point);
    void Tap(Platform::Vec2 point);

    Platform::Ref<Platform::Canvas> canvas;
};

/// For comparing rectangles with readable failures.
std::array<float, 4> Sides(const Platform::Rect& rect);

}  // namespace Testing
