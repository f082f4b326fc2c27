#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/math.h"
#include "tools/bake/model/outline.h"

namespace Bake {

struct ShapeVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec4 color{1};
    glm::vec2 uv{-1};  ///< Negative where there is no picture.
};

/// Clockwise as seen from outside.
using Triangle = std::array<ShapeVertex, 3>;
/// Loose, white, flat-shaded triangles. Solids stand on y = 0 unless they say otherwise.
using Shape = std::vector<Triangle>;

namespace Shapes {

struct BoxStyle {
    float round = 0;     ///< Radius of the upright edges.
    int steps = 1;       ///< Segments in each of them.
    glm::vec2 bevel{0};  ///< Radii of the bottom and of the top edges.
    int bevelSteps = 1;
    glm::vec2 taper{1};  ///< Width and depth of the top, as shares of the bottom's.
};

Shape Box(glm::vec3 size, const BoxStyle& style);
/// The ridge runs along x and is that share of the width: 1 is a gable, 0 a pyramid.
Shape Roof(glm::vec3 size, float ridge);
/// A ramp that is highest at the back (-z).
Shape Wedge(glm::vec3 size);
/// A profile of (radius, y), bottom first, turned about the y axis.
Shape Lathe(const std::vector<glm::vec2>& profile, int sides);
/// Centred on the origin.
Shape Sphere(glm::vec3 radii, int sides);
Shape Dome(glm::vec3 radii, int sides);
/// A tube through joints of (x, y, z, radius).
Shape Limb(const std::vector<glm::vec4>& joints, int sides);
/// Lies flat, centred on the origin; a partial one is centred on +z.
Shape Torus(float radius, float thickness, float arcDegrees, int segments, int sides);
/// A filled outline: flat at height 0, else a prism. Empty when the outline crosses itself.
Shape Prism(const Outline& outline, float height);
/// A band along a line: flat at height 0, else a wall.
Shape Strip(const Outline& line, bool closed, float width, float height);
/// The open wall of a rounded rectangle, its top edge `inset` further in. With `fades` its foot is see-through.
Shape Collar(glm::vec2 size, float round, int steps, float height, float inset, bool fades);
/// A flat disc whose rim fades to nothing.
Shape Blob(glm::vec2 radii, int sides);
/// A flat rectangle that shows a whole picture, its top towards +z; v grows downwards.
Shape Picture(glm::vec2 size, float round = 0, int steps = 0);

Platform::Bounds BoundsOf(const Shape& shape);
/// Shares normals between faces that meet at a shallow angle. Larger faces count for more, and so stay flat.
void Smooth(Shape& shape);
/// Pushes every corner by up to that distance, the same way wherever corners coincide.
void Roughen(Shape& shape, float distance, unsigned seed);
/// Keeps triangles facing outwards under a mirroring matrix.
void Transform(Shape& shape, const glm::mat4& matrix);

}  // namespace Shapes
}  // namespace Bake
