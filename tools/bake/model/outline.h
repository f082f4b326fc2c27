#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace Bake {

/// Points on the ground: x, and z in `y`. Closed outlines that this file makes run clockwise as seen from above.
using Outline = std::vector<glm::vec2>;

Outline Ellipse(glm::vec2 radii, int sides);
/// Centred on the origin, with `steps` segments in each corner (0 for sharp ones).
Outline RoundedRectangle(glm::vec2 size, float radius, int steps);
/// Cuts every corner, `passes` times over. An open line keeps its ends.
Outline CutCorners(Outline line, bool closed, int passes);
/// The line moved sideways, to its right for a positive distance, with mitred corners.
Outline Offset(const Outline& line, bool closed, float distance);
Outline Clockwise(Outline outline);

bool Contains(const Outline& outline, glm::vec2 point);
float DistanceToLine(const Outline& line, glm::vec2 point);

/// Clockwise triangles that fill a clockwise outline, convex or not. Empty when the outline crosses itself.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace Bake
