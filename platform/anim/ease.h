#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform {

/// How a motion spends its time. "In" starts gently, "Out" ends gently. Back and Elastic overshoot.
enum class Ease : std::uint8_t {
    Linear,
    Step,  ///< Holds the start value until the very end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// The share of the way covered at `progress` (0..1): exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float progress);

/// The ease that content calls `name`: "linear", "out-back", "in-out-sine" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace Platform
