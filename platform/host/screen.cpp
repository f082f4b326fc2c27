/*
 * Maps between window pixels and a screen of fixed height whose width follows the window's shape
 * within limits. `SetWindowSize` works out the width and the viewport, and the conversions read
 * them.
 */
#include "platform/host/screen.h"

#include "platform/core/runtime.h"

namespace Platform::Screen {
namespace {

struct Shape {
    glm::ivec2 window{1280, 720};
    int width = 1920;
    Rect viewport{0, 0, 1280, 720};
};

Shape& shape() {
    return Runtime::Get<Shape>();
}

}  // namespace

int width() {
    return shape().width;
}

Vec2 size() {
    return {width(), kHeight};
}

Rect safeArea() {
    return {0, 0, size().x, size().y};
}

glm::ivec2 windowSize() {
    return shape().window;
}

void SetWindowSize(glm::ivec2 pixels) {
    // At least one pixel each way, so the divisions below are defined.
    const Vec2 window = shape().window = glm::max(pixels, 1);
    const int fittingWidth = RoundToInt(kHeight * window.x / window.y);
    shape().width = std::clamp(fittingWidth, kNarrowest, kWidest);

    const float scale = std::min(window.x / size().x, window.y / size().y);
    // A shape within the limits fills the window exactly. A 1000 by 1000 window would need a width
    // of 1080, gets 1728, and so covers 1000 by 625 from y 187.
    const Vec2 covered = fittingWidth == width() ? window : glm::max(glm::round(size() * scale), 1.0f);
    const Vec2 corner = glm::floor((window - covered) / 2.0f);
    shape().viewport = {corner.x, corner.y, covered.x, covered.y};
}

Rect viewport() {
    return shape().viewport;
}

// A point on the bars falls outside the screen's range.
Vec2 FromWindow(Vec2 windowPoint) {
    const Vec2 fromBottom(windowPoint.x, Vec2(windowSize()).y - windowPoint.y);
    return (fromBottom - viewport().min()) / viewport().size() * size();
}

Vec2 ToWindow(Vec2 screenPoint) {
    const Vec2 fromBottom = viewport().min() + screenPoint / size() * viewport().size();
    return {fromBottom.x, Vec2(windowSize()).y - fromBottom.y};
}

}  // namespace Platform::Screen
