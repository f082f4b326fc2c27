#pragma once

#include <array>

#include "platform/core/math.h"

namespace Platform {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto EnumNames(Alignment) {
    return std::array{"top-left", "top",         "top-right", "left",        "center",
                      "right",    "bottom-left", "bottom",    "bottom-right"};
}

/// The place as fractions of a rectangle, y up.
inline Vec2 PointOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

}  // namespace Platform
