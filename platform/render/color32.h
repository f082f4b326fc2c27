/*
 * Packs float colours into four bytes and back, clamping channels to 0..1 on the way in.
 */
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace Platform {

/// Straight colour in four bytes, as vertices and pixels hold it.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    Color32(const Color& color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    static std::uint8_t ToByte(float channel) {
        // Adding a half rounds to the nearest byte: 0.5 becomes 128, and 1 stays 255. NaN fails
        // the comparison and gives 0, so the cast stays in range.
        return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
    }
};

}  // namespace Platform
