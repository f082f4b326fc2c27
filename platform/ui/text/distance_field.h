#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace Platform {

/// A straight piece of a shape's edge, in pixels from the top left.
struct EdgeSegment {
    glm::vec2 from, to;
};

/// Turns a shape's coverage, in rows from the top, into its distance field: 128 on the edge, 255 at `spread` pixels
/// inside it and 0 at as many outside.
void CoverageToField(std::span<std::uint8_t> pixels, glm::ivec2 size, std::span<const EdgeSegment> edges, float spread);

}  // namespace Platform
