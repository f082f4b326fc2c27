#pragma once

#include "platform/core/math.h"

/// The screen as the game sees it: landscape, 1080 units high whatever the window's size, origin bottom left.
namespace Platform::Screen {

inline constexpr int kHeight = 1080;
inline constexpr int kNarrowest = 1728;
inline constexpr int kWidest = 2160;

enum class Orientation { Unknown, Landscape };

int width();
inline int height() {
    return kHeight;
}
Vec2 size();
/// In screen units. A desktop window has no unsafe border.
Rect safeArea();
inline Orientation orientation() {
    return Orientation::Landscape;
}

/// In pixels; 1280 × 720 until the host says otherwise.
glm::ivec2 windowSize();
void SetWindowSize(glm::ivec2 pixels);
/// The whole pixels that the screen covers, centred in the window; the rest is bars.
Rect viewport();

// Window points are pixels from the top left.
Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);

}  // namespace Platform::Screen
