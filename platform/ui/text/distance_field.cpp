/*
 * Finds each pixel's distance to the nearest edge segment, and uses the coverage already in the
 * buffer to tell inside from outside before overwriting it.
 */
#include "platform/ui/text/distance_field.h"

#include "platform/core/math.h"

namespace Platform {

void CoverageToField(std::span<std::uint8_t> pixels, glm::ivec2 size, std::span<const EdgeSegment> edges,
                     float spread) {
    // Each segment only visits the pixels within its reach, which makes this quick enough to do in the middle of play.
    std::vector<float> nearestSquared(pixels.size(), spread * spread);
    for (const auto& [from, to] : edges) {
        const Vec2 along = to - from;
        // A segment without length would divide by zero below.
        if (along == Vec2(0)) continue;

        const Vec2 perLength = along / glm::dot(along, along);
        const glm::ivec2 first = glm::max(glm::ivec2(glm::min(from, to) - spread), 0);
        const glm::ivec2 end = glm::min(glm::ivec2(glm::max(from, to) + spread) + 1, size);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                const Vec2 offset = Vec2(x, y) + 0.5f - from;
                // The clamped fraction picks the nearest point on the segment, its ends included.
                const Vec2 gap = offset - along * Clamp01(glm::dot(offset, perLength));
                float& nearest = nearestSquared[y * size.x + x];
                nearest = std::min(nearest, glm::dot(gap, gap));
            }
        }
    }

    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // With a spread of 16, a pixel 8 away has a reach of 63.75, stored as 191 inside or 64
        // outside. At full reach the results truncate to 255 and 0, so the byte cannot overflow.
        const float reach = std::sqrt(nearestSquared[i]) / spread * 127.5f;
        pixels[i] = static_cast<std::uint8_t>(pixels[i] >= 128 ? 128 + reach : 128 - reach);
    }
}

}  // namespace Platform
