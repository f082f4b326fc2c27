/*
 * Builds solids and flat shapes as loose triangles and changes them afterwards. Most builders make
 * rings of points from outlines, which Loft, AddBand and AddCap join; all triangles pass through
 * AddTriangle, which gives them flat normals and drops those without area. The order of a ring's
 * points decides which way its faces look, so rings run clockwise from above and are stacked from
 * bottom to top. Smooth, Roughen and Transform work on a finished shape; Smooth expects flat
 * normals, and Roughen makes them flat again.
 */
#include "tools/bake/model/shapes.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <set>

#include "tools/bake/model/dice.h"

namespace Bake::Shapes {
namespace {

using Ring = std::vector<glm::vec3>;
using GridKey = std::array<long, 3>;

// Zero stands for a triangle without area, where normalising would give NaN.
glm::vec3 FaceNormal(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 normal = glm::cross(b - a, c - a);
    return glm::length(normal) > 1e-7f ? glm::normalize(normal) : glm::vec3(0);
}

// Dropping empty triangles lets the builders collapse rings to a line or a point without special
// cases, as at a cone's tip or a roof's ridge.
void AddTriangle(Shape& shape, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 normal = FaceNormal(a, b, c);
    if (normal != glm::vec3(0)) shape.push_back({{{a, normal}, {b, normal}, {c, normal}}});
}

Ring AtHeight(const Outline& outline, float y) {
    Ring ring;
    for (const glm::vec2 point : outline) ring.emplace_back(point.x, y, point.y);
    return ring;
}

/// The skin between two rings of equal length.
void AddBand(Shape& shape, const Ring& lower, const Ring& upper, bool closed = true) {
    // The rings are matched by index, so upper needs at least as many points as lower. An open
    // band leaves out the piece from the last point to the first.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        AddTriangle(shape, lower[i], lower[next], upper[next]);
        AddTriangle(shape, lower[i], upper[next], upper[i]);
    }
}

// A fan from the first point, which fits convex rings only. A clockwise ring gives a face that
// looks up.
void AddCap(Shape& shape, const Ring& ring) {
    for (std::size_t i = 2; i < ring.size(); ++i) AddTriangle(shape, ring[0], ring[i - 1], ring[i]);
}

// Compares positions exactly, which works as long as the vertices are untouched copies of the
// ring's points. It therefore has to run before any Transform or Roughen.
void FadeAllBut(Shape& shape, const Ring& solid) {
    for (Triangle& triangle : shape) {
        for (ShapeVertex& vertex : triangle) {
            if (std::ranges::find(solid, vertex.position) == solid.end()) vertex.color.a = 0;
        }
    }
}

/// A closed solid over convex rings.
Shape Loft(const std::vector<Ring>& rings) {
    Shape shape;
    // The first ring is reversed so that its cap looks away from the solid. There must be at least
    // one ring.
    AddCap(shape, Ring(rings.front().rbegin(), rings.front().rend()));
    for (std::size_t i = 1; i < rings.size(); ++i) AddBand(shape, rings[i - 1], rings[i]);
    AddCap(shape, rings.back());
    return shape;
}

Shape Globe(glm::vec3 radii, int sides, float fromLatitude, int bands) {
    std::vector<glm::vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float latitude = glm::mix(fromLatitude, glm::half_pi<float>(), static_cast<float>(band) / bands);
        // The cosine of a rounded half pi can fall just below 0, which would turn the ring at the
        // pole inside out.
        profile.emplace_back(std::max(std::cos(latitude), 0.f), std::sin(latitude));
    }
    Shape shape = Lathe(profile, sides);
    // Built as a unit globe and then stretched, so that one profile serves for unequal radii and
    // Transform corrects the normals.
    Transform(shape, glm::scale(glm::mat4(1), radii));
    return shape;
}

glm::vec3 Direction(glm::vec3 from, glm::vec3 to) {
    return from == to ? glm::vec3(0) : glm::normalize(to - from);
}

/// The same for vectors that differ only by rounding.
GridKey KeyOf(glm::vec3 position) {
    constexpr float kSteps = 2048;
    return {std::lround(position.x * kSteps), std::lround(position.y * kSteps), std::lround(position.z * kSteps)};
}

}  // namespace

Shape Box(glm::vec3 size, const BoxStyle& style) {
    const auto ring = [&](float y, float inset) {
        // The inset comes off the corner radius as well as the size, which keeps the corner
        // centres in place. Whether there are steps depends on the full rounding, so each ring has
        // the same number of points even where its own radius reaches 0.
        Outline outline = RoundedRectangle(glm::vec2(size.x, size.z) - 2 * inset, style.round - inset,
                                           style.round > 0 ? style.steps : 0);
        // The scale goes from 1 at the bottom to the full taper at the top; a box without height
        // is not tapered.
        for (glm::vec2& point : outline) point *= glm::mix(glm::vec2(1), style.taper, size.y > 0 ? y / size.y : 0.f);
        return AtHeight(outline, y);
    };

    std::vector<Ring> rings;
    for (const bool top : {false, true}) {
        // Limited to half of each dimension, so that the bevels at top and bottom meet at most and
        // never overlap.
        const float bevel = std::min({top ? style.bevel.y : style.bevel.x, size.x / 2, size.y / 2, size.z / 2});
        const int bevelSteps = bevel > 0 ? style.bevelSteps : 0;
        for (int step = 0; step <= bevelSteps; ++step) {
            const float angle = glm::half_pi<float>() * step / std::max(bevelSteps, 1);
            const float sine = bevel * (1 - std::sin(angle)), cosine = bevel * (1 - std::cos(angle));
            // Follows a quarter circle, upward in both cases. Height 4 with bevels of 1 in one
            // step gives rings at heights 0, 1, 3 and 4, with insets 1, 0, 0 and 1.
            rings.push_back(top ? ring(size.y - sine, cosine) : ring(cosine, sine));
        }
    }
    return Loft(rings);
}

Shape Roof(glm::vec3 size, float ridge) {
    // A box whose top shrinks to nothing in z and to the share "ridge" in x, so the upper ring
    // falls together into a line or a point.
    return Box(size, {.taper = {ridge, 0}});
}

Shape Wedge(glm::vec3 size) {
    const Ring base = AtHeight(RoundedRectangle({size.x, size.z}, 0, 0), 0);
    Ring edge = base;
    // Keeps x but moves the upper points to the edge at -z, which leaves an upright back and a
    // slope that falls towards +z.
    for (glm::vec3& point : edge) point = {point.x, size.y, -size.z / 2};
    return Loft({base, edge});
}

Shape Lathe(const std::vector<glm::vec2>& profile, int sides) {
    std::vector<Ring> rings;
    for (const glm::vec2 point : profile) rings.push_back(AtHeight(Ellipse(glm::vec2(point.x), sides), point.y));
    return Loft(rings);
}

Shape Sphere(glm::vec3 radii, int sides) {
    // The bands run from pole to pole, a dome's only from the equator up, where its first ring
    // closes the flat underside.
    return Globe(radii, sides, -glm::half_pi<float>(), std::max(sides / 2 + 1, 2));
}

Shape Dome(glm::vec3 radii, int sides) {
    // Few sides would leave a single band and so a plain cone; two is the least that still bulges.
    return Globe(radii, sides, 0, std::max(sides / 4 + 1, 2));
}

Shape Limb(const std::vector<glm::vec4>& joints, int sides) {
    std::vector<Ring> rings;
    glm::vec3 side{1, 0, 0};
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const glm::vec3 centre(joints[i]);
        const glm::vec3 before(joints[i > 0 ? i - 1 : i]), after(joints[std::min(i + 1, joints.size() - 1)]);
        // Subtracting the direction to the last joint from that to the next gives the middle
        // course through a bend. At an end one of them is zero, so the axis follows the only leg.
        glm::vec3 axis = Direction(Direction(centre, before), Direction(centre, after));
        // Happens when the limb doubles back exactly or joints coincide; any fixed axis will do to
        // avoid NaN.
        if (axis == glm::vec3(0)) axis = {0, 1, 0};

        // Carrying the last ring's side along keeps the tube from twisting.
        if (std::abs(glm::dot(side, axis)) > 0.99f) side = {side.y, side.z, side.x};
        // Takes out the part along the axis, so that the ring stands square to it. The line before
        // swaps the components when side and axis are nearly parallel, as little would be left to
        // normalise.
        side = glm::normalize(side - axis * glm::dot(side, axis));
        // The order of the product matters: reversed, it would mirror the rings and turn the tube
        // inside out.
        const glm::vec3 front = glm::cross(side, axis);

        Ring& ring = rings.emplace_back();
        for (const glm::vec2 point : Ellipse(glm::vec2(joints[i].w), sides)) {
            ring.push_back(centre + side * point.x + front * point.y);
        }
    }
    return Loft(rings);
}

Shape Torus(float radius, float thickness, float arcDegrees, int segments, int sides) {
    std::vector<Ring> rings;
    for (int segment = 0; segment <= segments; ++segment) {
        // The arc is centred on +z, so a sweep of 90 runs from -45 to 45 degrees. At 360 the first
        // and last rings meet and their caps lie inside the tube.
        const float angle = glm::radians(arcDegrees) * (static_cast<float>(segment) / segments - 0.5f);
        const glm::vec3 outward{std::sin(angle), 0, std::cos(angle)};
        Ring& ring = rings.emplace_back();
        for (const glm::vec2 point : Ellipse(glm::vec2(thickness), sides)) {
            ring.push_back(outward * (radius + point.x) + glm::vec3(0, point.y, 0));
        }
    }
    return Loft(rings);
}

// Takes outlines of either winding, convex or not. The same indices serve for top and base, the
// base in reverse so that it looks down. Without height only the upper face remains, and an
// outline that cannot be triangulated gives an empty shape, sides included.
Shape Prism(const Outline& outline, float height) {
    const Outline clockwise = Clockwise(outline);
    const Ring base = AtHeight(clockwise, 0), top = AtHeight(clockwise, height);
    Shape shape;
    for (const auto& [a, b, c] : Triangulate(clockwise)) {
        AddTriangle(shape, top[a], top[b], top[c]);
        if (height > 0) AddTriangle(shape, base[c], base[b], base[a]);
    }
    if (height > 0 && !shape.empty()) AddBand(shape, base, top);
    return shape;
}

Shape Strip(const Outline& line, bool closed, float width, float height) {
    // Both edges have as many points as the line, which lets them be joined by index.
    const Outline left = Offset(line, closed, -width / 2), right = Offset(line, closed, width / 2);
    const Ring leftBase = AtHeight(left, 0), leftTop = AtHeight(left, height);
    const Ring rightBase = AtHeight(right, 0), rightTop = AtHeight(right, height);

    Shape shape;
    // Goes up the left side, across the top and down the right; there is no underside. Without
    // height the two sides have no area and drop out.
    AddBand(shape, leftBase, leftTop, closed);
    AddBand(shape, leftTop, rightTop, closed);
    AddBand(shape, rightTop, rightBase, closed);
    if (!closed) {
        AddCap(shape, {leftBase.front(), leftTop.front(), rightTop.front(), rightBase.front()});
        AddCap(shape, {rightBase.back(), rightTop.back(), leftTop.back(), leftBase.back()});
    }
    return shape;
}

// A sloping band from the outer edge at height 0 to the inner edge at the top, without caps. When
// it fades, the outer edge is transparent and the inner one solid.
Shape Collar(glm::vec2 size, float round, int steps, float height, float inset, bool fades) {
    const Ring top = AtHeight(RoundedRectangle(size - 2 * inset, round - inset, steps), height);
    Shape shape;
    AddBand(shape, AtHeight(RoundedRectangle(size, round, steps), 0), top);
    if (fades) FadeAllBut(shape, top);
    return shape;
}

Shape Blob(glm::vec2 radii, int sides) {
    // With radii of (2, 1) the solid core reaches (1.4, 0.7) and the transparent rim (2.24, 1.12),
    // so the fade passes over the nominal edge.
    constexpr float kCore = 0.7f, kRim = 1.12f;
    const Ring core = AtHeight(Ellipse(radii * kCore, sides), 0);
    Shape shape;
    AddCap(shape, core);
    AddBand(shape, AtHeight(Ellipse(radii * kRim, sides), 0), core);
    FadeAllBut(shape, core);
    return shape;
}

Shape Picture(glm::vec2 size, float round, int steps) {
    Shape shape = Prism(RoundedRectangle(size, round, steps), 0);
    for (Triangle& triangle : shape) {
        for (ShapeVertex& vertex : triangle) {
            // Maps the full size to 0 to 1, with v at 0 along the +z edge and at 1 along the -z
            // edge. Rounded corners cut the picture off and do not squeeze it.
            vertex.uv = {0.5f + vertex.position.x / size.x, 0.5f - vertex.position.z / size.y};
        }
    }
    return shape;
}

Platform::Bounds BoundsOf(const Shape& shape) {
    if (shape.empty()) return {};
    // Starts from a real vertex, since starting from zero would stretch the bounds to the origin.
    Platform::Bounds bounds{shape[0][0].position, shape[0][0].position};
    for (const Triangle& triangle : shape) {
        for (const ShapeVertex& vertex : triangle) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
    }
    return bounds;
}

void Smooth(Shape& shape) {
    // Faces more than 65 degrees apart keep a hard edge: a cube's stay sharp at 90, while the
    // sides of an 8-sided cylinder, 45 apart, blend.
    const float crease = std::cos(glm::radians(65.f));
    struct Face {
        glm::vec3 normal{0};
        float area = 0;
    };
    // The triangles that look one way count as one face, however it was cut up.
    std::map<GridKey, Face> faces;
    // A set, so that a face cut into several triangles at one point counts there once.
    std::map<GridKey, std::set<GridKey>> facesAt;
    for (const auto& [a, b, c] : shape) {
        Face& face = faces[KeyOf(a.normal)];
        face.normal = a.normal;
        face.area += glm::length(glm::cross(b.position - a.position, c.position - a.position)) / 2;
        for (const ShapeVertex& vertex : {a, b, c}) facesAt[KeyOf(vertex.position)].insert(KeyOf(a.normal));
    }
    for (Triangle& triangle : shape) {
        for (ShapeVertex& vertex : triangle) {
            glm::vec3 sum{0};
            for (const GridKey& key : facesAt[KeyOf(vertex.position)]) {
                const Face& face = faces[key];
                // Larger faces weigh more, by the area of all triangles in the shape with that
                // normal. The vertex's own face always qualifies, so the sum of a flat-shaded
                // shape is not zero.
                if (glm::dot(face.normal, vertex.normal) > crease) sum += face.normal * face.area;
            }
            vertex.normal = glm::normalize(sum);
        }
    }
}

void Roughen(Shape& shape, float distance, unsigned seed) {
    // A shape that looks straight up throughout is pushed only sideways, so that ground shapes
    // stay level.
    const bool flat =
        std::ranges::all_of(shape, [](const Triangle& triangle) { return triangle[0].normal.y > 0.999f; });
    for (Triangle& triangle : shape) {
        for (ShapeVertex& vertex : triangle) {
            std::uint32_t cornerSeed = seed;
            // The seed comes from the position before the push, so corners that triangles share
            // move alike and no cracks open. Each axis moves by up to the distance.
            for (const long step : KeyOf(vertex.position)) cornerSeed = Dice::Mix(cornerSeed, step);
            Dice dice(cornerSeed);
            const glm::vec3 push{dice.Between(-1, 1), flat ? 0 : dice.Between(-1, 1), dice.Between(-1, 1)};
            vertex.position += push * distance;
        }
        const glm::vec3 normal = FaceNormal(triangle[0].position, triangle[1].position, triangle[2].position);
        if (normal == glm::vec3(0)) continue;
        for (ShapeVertex& vertex : triangle) vertex.normal = normal;
    }
}

void Transform(Shape& shape, const glm::mat4& matrix) {
    // The cofactor matrix turns normals as the inverse transpose does, and exists for a flattening matrix too.
    const glm::mat3 linear(matrix);
    const glm::mat3 cofactors{glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1])};
    // For a mirroring matrix the cofactors point normals the wrong way, so they are negated first.
    // Swapping two corners then makes the winding agree with the normals again.
    const bool mirrors = glm::determinant(linear) < 0;
    for (Triangle& triangle : shape) {
        for (ShapeVertex& vertex : triangle) {
            vertex.position = glm::vec3(matrix * glm::vec4(vertex.position, 1));
            const glm::vec3 normal = cofactors * (mirrors ? -vertex.normal : vertex.normal);
            // Flattening can reduce a normal to zero, as with a wall pressed into the ground; it
            // then keeps its old one.
            if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
        }
        if (mirrors) std::swap(triangle[1], triangle[2]);
    }
}

}  // namespace Bake::Shapes
