#pragma once

#include <array>

namespace Platform {

enum class Blend { Opaque, Alpha, Additive };
constexpr auto EnumNames(Blend) {
    return std::array{"opaque", "alpha", "additive"};
}

// Within one sorting order, lower queues are drawn first. Those below the canvases' come before all sorting orders.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kCanvasQueue = 2600;
inline constexpr int kShadowQueue = 2700;
inline constexpr int kOutlinedQueue = 2800;
inline constexpr int kTransparentQueue = 3000;

}  // namespace Platform
