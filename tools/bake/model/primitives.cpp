/*
 * Turns a part's written values into the triangles of one shape. PrimitiveOf finds the row of
 * kPrimitives that the part names, and MakeShape calls that row's function and centres the result
 * if asked. The functions read sizes and options, fill in defaults and leave the geometry to
 * Shapes. Most hand over the value under the part's own key, but those that use ReadLine fetch it
 * from the part again by name.
 */
#include "tools/bake/model/primitives.h"

#include <fmt/core.h>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/model/geometry_values.h"

namespace Bake {
namespace {

// Three is the fewest corners that enclose an area.
int SidesOf(const Value& part, int fallback) {
    return ReadCount(part, "sides", fallback, 3, 128);
}

// A missing height becomes 0, which Shapes::Prism takes as a single face looking up and MakeRect
// as a flat rectangle.
float HeightOf(const Value& part) {
    return part.Find("height") ? ReadPositive(part["height"]) : 0;
}

// Never 0 by default or by the limit given here, as Shapes::Torus divides by its number of
// segments.
int StepsOf(const Value& part, int fallback) {
    return ReadCount(part, "steps", fallback, 1, 16);
}

Shape MakeBox(const Value& size, const Value& part) {
    const float round = ReadFloat(part, "round", 0);
    const int steps = StepsOf(part, 1);
    // One "round" serves for the upright corners and for the edges at top and bottom, with the
    // same steps, so that the curves match.
    Shapes::BoxStyle style{.round = round, .steps = steps, .bevel = glm::vec2(round), .bevelSteps = steps};
    if (const Value* bevel = part.Find("bevel")) {
        // An explicit bevel replaces the rounding of the edges by one flat cut, x for the bottom
        // and y for the top, while the upright corners stay round.
        style.bevel = ReadVec2(*bevel);
        style.bevelSteps = 1;
    }
    if (const Value* taper = part.Find("taper")) style.taper = ReadVec2(*taper);
    return Shapes::Box(ReadVec3(size), style);
}

Shape MakeCylinder(const Value& size, const Value& part) {
    const glm::vec2 top = ReadVec2(size);
    // x is the radius at the foot and y the height. A size of (2, 5) with a taper of 0.5 runs from
    // radius 2 at height 0 to radius 1 at height 5.
    return Shapes::Lathe({{top.x, 0}, {top.x * ReadFloat(part, "taper", 1), top.y}}, SidesOf(part, 8));
}

Shape MakeCone(const Value& size, const Value& part) {
    const glm::vec2 cone = ReadVec2(size);
    // The tip is a ring of radius 0; its triangles without area are dropped when the shape is
    // built.
    return Shapes::Lathe({{cone.x, 0}, {0, cone.y}}, SidesOf(part, 8));
}

// The sides also set how finely it is cut in height: 8 sides give 5 bands.
Shape MakeSphere(const Value& radii, const Value& part) {
    return Shapes::Sphere(ReadVec3(radii), SidesOf(part, 8));
}

Shape MakeDome(const Value& radii, const Value& part) {
    return Shapes::Dome(ReadVec3(radii), SidesOf(part, 8));
}

Shape MakeRoof(const Value& size, const Value& part) {
    // By default the ridge is as long as the roof; 0 brings it down to a point.
    return Shapes::Roof(ReadVec3(size), ReadFloat(part, "ridge", 1));
}

Shape MakeWedge(const Value& size, const Value&) {
    return Shapes::Wedge(ReadVec3(size));
}

Shape MakeLathe(const Value&, const Value& part) {
    // The profile holds radius and height and has to run from bottom to top, or the faces look
    // inward.
    return Shapes::Lathe(ReadLine(part, "lathe", false), SidesOf(part, 10));
}

Shape MakeLimb(const Value& points, const Value& part) {
    if (points.items().size() < 2) points.Fail("a limb needs at least two [x, y, z, radius] joints");
    std::vector<glm::vec4> joints;
    for (const Value& point : points.items()) {
        // A joint without a radius is as thick as the one before it.
        const bool keepsRadius = !joints.empty() && point.items().size() == 3;
        const std::vector<float> numbers = point.Numbers(keepsRadius ? 3 : 4);
        joints.emplace_back(numbers[0], numbers[1], numbers[2], keepsRadius ? joints.back().w : numbers[3]);
    }
    return Shapes::Limb(joints, SidesOf(part, 6));
}

Shape MakeTorus(const Value& radii, const Value& part) {
    const glm::vec2 torus = ReadVec2(radii);
    // The first number is the distance from the middle to the centre of the tube, the second the
    // tube's own radius. Steps count along the sweep, sides around the tube.
    return Shapes::Torus(torus.x, torus.y, ReadFloat(part, "sweep", 360), StepsOf(part, 12), SidesOf(part, 6));
}

Shape MakeDisc(const Value& radii, const Value& part) {
    return Shapes::Prism(Ellipse(ReadVec2(radii), SidesOf(part, 16)), HeightOf(part));
}

Shape MakeRect(const Value& size, const Value& part) {
    const float round = ReadFloat(part, "round", 0);
    // With a height the rectangle is built as a box on the ground, whose size has the height in
    // the middle.
    if (HeightOf(part) > 0) {
        const glm::vec2 ground = ReadVec2(size);
        return Shapes::Box({ground.x, HeightOf(part), ground.y}, {.round = round, .steps = StepsOf(part, 3)});
    }
    // Sharp corners ask for no steps, which saves points that would coincide.
    return Shapes::Prism(RoundedRectangle(ReadVec2(size), round, round > 0 ? StepsOf(part, 3) : 0), 0);
}

Shape MakePolygon(const Value& points, const Value& part) {
    Shape shape = Shapes::Prism(ReadLine(part, "polygon", true), HeightOf(part));
    // Shapes::Prism returns nothing when the outline cannot be cut into triangles, so an empty
    // shape is the sign of a bad outline.
    if (shape.empty()) points.Fail("the polygon crosses itself or has no area");
    return shape;
}

/// A polygon drawn in x and y, as seen from the front, and as thick as "depth" along z.
Shape MakeCutout(const Value& points, const Value& part) {
    const float depth = ReadPositive(part["depth"]);
    Shape shape = Shapes::Prism(ReadLine(part, "cutout", true), depth);
    if (shape.empty()) points.Fail("the cutout crosses itself or has no area");
    // Stands the prism up: its z becomes y, and its height runs towards -z from depth / 2. With a
    // depth of 2, the drawn point (3, 5) lies at z 1 on one face and at z -1 on the other. It is a
    // pure rotation and shift, so the faces stay turned outward.
    Shapes::Transform(shape, {{1, 0, 0, 0}, {0, 0, -1, 0}, {0, 1, 0, 0}, {0, 0, depth / 2, 1}});
    return shape;
}

Shape MakePath(const Value&, const Value& part) {
    // Reading and building must agree on this, since the flag decides whether the last point is
    // joined to the first.
    const bool closed = part.FlagOr("closed", false);
    return Shapes::Strip(ReadLine(part, "path", closed), closed, ReadPositive(part["width"]), HeightOf(part));
}

Shape MakeShadow(const Value& radii, const Value& part) {
    constexpr float kAboveGroundPaint = 0.05f;
    Shape shape = Shapes::Blob(ReadVec2(radii), SidesOf(part, 8));
    // The blob is made at height 0 and would otherwise lie in the plane of the ground.
    Shapes::Transform(shape, glm::translate(glm::mat4(1), {0, kAboveGroundPaint, 0}));
    return shape;
}

Shape MakePicture(const Value&, const Value& part) {
    const float round = ReadFloat(part, "round", 0);
    return Shapes::Picture(ReadVec2(part["size"]), round, round > 0 ? StepsOf(part, 3) : 0);
}

Shape MakeCollar(const Value& size, const Value& part) {
    const float round = ReadPositive(part["round"]);
    const float inset = ReadFloat(part, "inset", 0);
    // Shapes::Collar takes the inset off the radius too. Below the rounding, both edges keep the
    // same corner centres, so the band is equally wide all round: rounding 1 with inset 0.25
    // leaves an inner radius of 0.75.
    if (inset >= round) part.Fail("a collar's inset must be less than its rounding");
    return Shapes::Collar(ReadVec2(size), round, StepsOf(part, 3), HeightOf(part), inset, part.FlagOr("fade", false));
}

// To add a primitive, write a function of this signature and give it a row; PrimitiveOf needs no
// change.
const Primitive kPrimitives[] = {
    {"box", {"round", "bevel", "steps", "taper"}, MakeBox},
    {"cylinder", {"sides", "taper"}, MakeCylinder},
    {"cone", {"sides"}, MakeCone},
    {"sphere", {"sides"}, MakeSphere},
    {"dome", {"sides"}, MakeDome},
    {"roof", {"ridge"}, MakeRoof},
    {"wedge", {}, MakeWedge},
    {"lathe", {"sides", "curve"}, MakeLathe},
    {"limb", {"sides"}, MakeLimb},
    {"torus", {"sweep", "steps", "sides"}, MakeTorus},
    {"disc", {"sides", "height"}, MakeDisc},
    {"rect", {"round", "steps", "height"}, MakeRect},
    {"polygon", {"curve", "height"}, MakePolygon},
    {"cutout", {"curve", "depth"}, MakeCutout},
    {"path", {"width", "closed", "curve", "height"}, MakePath},
    {"shadow", {"sides"}, MakeShadow},
    {"picture", {"size", "round", "steps"}, MakePicture},
    {"collar", {"round", "steps", "height", "inset", "fade"}, MakeCollar},
};

}  // namespace

// Goes on after a match, because a part that names two primitives is an error and not a matter of
// table order.
const Primitive* PrimitiveOf(const Value& part) {
    const Primitive* found = nullptr;
    for (const Primitive& primitive : kPrimitives) {
        if (!part.Find(primitive.name)) continue;
        if (found) part.Fail(fmt::format("a part is a {} or a {}, not both", found->name, primitive.name));
        found = &primitive;
    }
    return found;
}

Shape MakeShape(const Primitive& primitive, const Value& part) {
    Shape shape = primitive.make(part[primitive.name], part);
    if (part.FlagOr("center", false)) {
        // Only the height is centred: a shape from 0 to 4 ends up from -2 to 2, and x and z stay
        // put. An empty shape passes through unchanged.
        const Platform::Bounds bounds = Shapes::BoundsOf(shape);
        Shapes::Transform(shape, glm::translate(glm::mat4(1), {0, -bounds.center().y, 0}));
    }
    return shape;
}

}  // namespace Bake
