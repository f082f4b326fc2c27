/*
 * Builds a tree of nodes with triangles from the nested parts of a model source. ModelBuilder
 * walks the parts depth first: AddPart multiplies a part by its mirrors and pattern spots, Place
 * poses each copy, and AddCopy adds its shape and then its children. An Inherited value carries
 * matrix, colour and seed downwards, and is copied at each level so that siblings don't affect
 * each other. Parts that need a node of their own get one from AddNode; the triangles of the rest
 * go into the nearest node above.
 */
#include "tools/bake/model/model.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/model/dice.h"
#include "tools/bake/model/geometry_values.h"
#include "tools/bake/model/patterns.h"
#include "tools/bake/model/primitives.h"

namespace Bake {
namespace {

using Platform::ComposeMatrix;
using Platform::FromEuler;

constexpr glm::vec4 kShadowColor{0.05f, 0.12f, 0.05f, 0.26f};
/// A face that looks down more steeply than this cannot be seen from the park's camera.
constexpr float kUndersideNormal = -0.88f;
// For a flat face with unit normals this means within about 45 degrees of straight up. Such faces
// take the "top" colour.
constexpr float kTopNormal = 0.7f;

// The keys that a shape and a group both accept. CheckKeys refuses a key that is in no list, so a
// new key that the builder reads must be added here as well.
constexpr std::string_view kPartKeys[] = {"children", "at",        "y",    "rot",  "scale", "color", "smooth",
                                          "mirror",   "underside", "vary", "seed", "name",  "sway"};
constexpr std::string_view kShapeKeys[] = {"center", "rough", "top"};

/// What a part hands down to its children.
struct Inherited {
    glm::mat4 matrix{1};  ///< Into the space of the node that is being filled.
    glm::vec4 color{1};
    float brightness = 1;
    bool smooth = false;
    bool underside = true;
    std::uint32_t seed = 0;
    std::string nameSuffix;
};

// One copy that "mirror" asks for: a factor of 1 or -1 for each axis, and the ending that tells
// its nodes from those of the other copies.
struct Mirror {
    glm::vec3 flip;
    std::string nameSuffix;
};

bool IsNodeExtra(std::string_view key) {
    return key == "active" || key == "layer" || (!key.empty() && key[0] >= 'A' && key[0] <= 'Z');
}

// True if the part has something that only a node can hold: a name, a movement or a member for the
// scene node.
bool BecomesNode(const Value& part) {
    return std::ranges::any_of(part.members(), [](const Value::Member& member) {
        return member.first == "name" || member.first == "sway" || IsNodeExtra(member.first);
    });
}

// A part can have both a primitive and a pattern, and may then use the options of both. A misspelt
// key fails here instead of being ignored.
void CheckKeys(const Value& part, const Primitive* primitive, const Pattern* pattern) {
    for (const auto& [key, value] : part.members()) {
        const auto among = [&](const auto& keys) { return std::ranges::find(keys, key) != std::end(keys); };
        if (among(kPartKeys) || IsNodeExtra(key)) continue;
        if (primitive && (key == primitive->name || among(primitive->options) || among(kShapeKeys))) continue;
        if (pattern && (key == pattern->name || among(pattern->options))) continue;
        value.Fail(fmt::format("a {} takes no \"{}\"", primitive ? primitive->name : "group", key));
    }
}

// Without "mirror" there is still one copy, unflipped and with no suffix, so the caller needs no
// special case.
std::vector<Mirror> MirrorsOf(const Value& part) {
    const std::string axes = part.TextOr("mirror", "");
    if (axes.empty()) return {{{1, 1, 1}, ""}};
    if (axes == "x") return {{{1, 1, 1}, "_r"}, {{-1, 1, 1}, "_l"}};
    if (axes == "z") return {{{1, 1, 1}, "_f"}, {{1, 1, -1}, "_b"}};
    if (axes == "xz") return {{{1, 1, 1}, "_fr"}, {{-1, 1, 1}, "_fl"}, {{1, 1, -1}, "_br"}, {{-1, 1, -1}, "_bl"}};
    part["mirror"].Fail("expected \"x\", \"z\" or \"xz\"");
}

/// One number turns about y.
glm::quat RotationOf(const Value& part) {
    const Value* angles = part.Find("rot");
    if (!angles) return Platform::kNoRotation;
    return FromEuler(angles->isNumber() ? glm::vec3(0, angles->number(), 0) : ReadVec3(*angles));
}

// "y" is added to the height in "at" and doesn't replace it: [2, 3] with "y" 1 gives (2, 1, 3),
// and [2, 5, 3] gives (2, 6, 3).
glm::vec3 PositionOf(const Value& part) {
    const glm::vec3 at = part.Find("at") ? ReadPoint(part["at"]) : glm::vec3(0);
    return at + glm::vec3(0, ReadFloat(part, "y", 0), 0);
}

/// Gives the node the pose that is nearest to the matrix, and returns what is left for its triangles to take: a
/// mirroring, an uneven scale.
glm::mat4 SplitPose(const glm::mat4& matrix, ModelNode& node, const Value& part) {
    // The pose is inverted below, which a flat or vanished part would not allow. The determinant
    // is the product of the three scales, so an even scale of 0.001 gives 1e-9 and passes.
    if (std::abs(glm::determinant(matrix)) < 1e-12f) part.Fail("a named part cannot be scaled to nothing");
    node.position = matrix[3];
    node.rotation = Platform::LookRotation(matrix[2], matrix[1]);
    // A node has a single scale, and the y axis decides it. A scale of [2, 1, 2] leaves the node
    // at 1 and puts (2, 1, 2) into the remainder.
    node.scale = glm::length(glm::vec3(matrix[1]));

    // Rounded, so that copies in different poses come out as the very same mesh.
    constexpr float kSteps = 4096;
    glm::mat4 rest = glm::inverse(ComposeMatrix(node.position, node.rotation, glm::vec3(node.scale))) * matrix;
    // Adding 0 turns -0 into 0. The two are equal as numbers but differ in their bytes, by which
    // equal meshes are found.
    for (int column = 0; column < 4; ++column) rest[column] = glm::round(rest[column] * kSteps) / kSteps + 0.f;
    return rest;
}

/// The fields of a `Sway`. A mirrored copy moves as the mirror image does, or against it when "alternate".
Value SwayFields(Value sway, bool isMirrored) {
    // Taken out before the early return, so that an unmirrored copy doesn't pass it on to the node
    // either.
    const Value alternate = sway.Take("alternate");
    if (!isMirrored) return sway;

    // SplitPose builds the rotation from the y and z axes, so a mirroring is left over as a flip
    // of x. Under that flip a move changes its x, while a turn keeps its x and changes y and z:
    // "rot" [10, 20, 5] becomes [10, -20, -5].
    for (const auto& [key, flip] :
         {std::pair{"rot", glm::vec3(1, -1, -1)}, {"spin", {1, -1, -1}}, {"move", {-1, 1, 1}}}) {
        if (!sway.Find(key)) continue;
        const glm::vec3 flipped = ReadVec3(sway[key]) * flip;
        Value list = Value::List(sway.where());
        for (int axis = 0; axis < 3; ++axis) list.items().emplace_back(double{flipped[axis]}, sway.where());
        sway.Set(key, std::move(list));
    }
    // A missing phase counts as 0, so it becomes 0.5, and 0.25 becomes 0.75.
    if (!alternate.isNull() && alternate.flag())
        sway.Set("phase", Value(sway.NumberOr("phase", 0) + 0.5, sway.where()));
    return sway;
}

// Holds only a reference to the resources, which must outlive it. The nodes being filled are
// passed along as arguments.
class ModelBuilder {
public:
    explicit ModelBuilder(const ModelResources& resources) : _resources(resources) {}

    void AddPart(const Value& part, Inherited outer, ModelNode& node) const {
        const Primitive* primitive = PrimitiveOf(part);
        const Pattern* pattern = PatternOf(part);
        CheckKeys(part, primitive, pattern);

        // A seed of its own frees the part from the one derived from its place among its siblings,
        // so its variation stays when parts are added before it.
        if (const Value* seed = part.Find("seed")) outer.seed = seed->integer();
        outer.smooth = part.FlagOr("smooth", outer.smooth);
        outer.underside = part.FlagOr("underside", outer.underside);

        // Laid once, before the mirrors, so that each mirror image repeats the same spots.
        const std::vector<Spot> spots =
            pattern ? pattern->lay(part[pattern->name], part, outer.seed) : std::vector{Spot()};
        for (const Mirror& mirror : MirrorsOf(part)) {
            for (std::size_t index = 0; index < spots.size(); ++index) {
                Inherited copy = outer;
                // The seed depends on the spot but not on the mirror, so both halves of a mirrored
                // pair vary alike and stay mirror images.
                copy.seed = Dice::Mix(outer.seed, index);
                // With "mirror" "x" and a pattern of two spots, a part named "leg" yields leg_r_0,
                // leg_r_1, leg_l_0 and leg_l_1.
                copy.nameSuffix += mirror.nameSuffix + (pattern ? fmt::format("_{}", index) : "");
                // The flip lies outside the part's own pose, which Place multiplies on afterwards.
                // So position and rotation are mirrored too: a part at x = 2 gets its twin at x =
                // -2.
                copy.matrix = glm::scale(outer.matrix, mirror.flip);
                if (const Value* color = part.Find("color")) copy.color = ColorOfCopy(*color, index);
                Place(part, spots[index], copy);
                AddCopy(part, primitive, copy, node);
            }
        }
    }

private:
    static void Place(const Value& part, Spot spot, Inherited& copy) {
        glm::vec3 scale = part.Find("scale") ? ReadVec3(part["scale"]) : glm::vec3(1);
        if (const Value* vary = part.Find("vary")) {
            vary->AllowKeys({"scale", "turn", "move", "shade"});
            Dice dice(copy.seed);
            // Draws a number even if the key is missing, so adding "turn" to a "vary" leaves the
            // other deviations as they were. The order of the calls below matters for the same
            // reason: a new one belongs at the end.
            const auto deviation = [&](std::string_view key) { return dice.Between(-1, 1) * ReadFloat(*vary, key, 0); };
            // A "scale" of 0.2 gives a factor from 0.8 up to 1.2, the same for all three axes.
            scale *= 1 + deviation("scale");
            spot.turn += deviation("turn");
            spot.position += glm::vec3{deviation("move"), 0, deviation("move")};
            copy.brightness *= 1 + deviation("shade");
        }
        // The part's own rotation comes first and the spot's turn about y second, so a tilted part
        // keeps its tilt and only faces another way.
        const glm::quat rotation = FromEuler({0, spot.turn, 0}) * RotationOf(part);
        copy.matrix *= ComposeMatrix(PositionOf(part) + spot.position, rotation, scale);
    }

    void AddCopy(const Value& part, const Primitive* primitive, Inherited copy, ModelNode& outerNode) const {
        // The reference points into the parent's vector of children. It stays valid because no
        // sibling is added before this part and all its children are done.
        ModelNode& node = BecomesNode(part) ? AddNode(part, copy, outerNode) : outerNode;
        if (primitive) AddShape(part, *primitive, copy, node);

        const Value* children = part.Find("children");
        if (!children) return;
        const std::uint32_t seed = copy.seed;
        std::uint32_t index = 0;
        for (const Value& child : children->items()) {
            // Mixed from the part's own seed, kept aside above because this line overwrites the
            // one in the copy. Each child's seed depends on its position in the list.
            copy.seed = Dice::Mix(seed, index++);
            AddPart(child, copy, node);
        }
    }

    /// Also turns `copy` into what the new node's contents inherit.
    static ModelNode& AddNode(const Value& part, Inherited& copy, ModelNode& parent) {
        ModelNode& node = parent.children.emplace_back();
        // The suffix is used up here, so parts inside this node don't repeat it. Until then it
        // travels down: an unnamed group mirrored in x gives its child "wing" the names wing_r and
        // wing_l.
        node.name = part.TextOr("name", "part") + std::exchange(copy.nameSuffix, "");
        copy.matrix = SplitPose(copy.matrix, node, part);

        node.extras = Value::Object(part.where());
        for (const auto& [key, value] : part.members()) {
            if (IsNodeExtra(key)) node.extras.Set(key, value);
        }
        if (const Value* sway = part.Find("sway")) {
            // The remainder keeps any mirroring, including one from a part further up, and its
            // determinant is then negative. Flips of both x and z cancel out to a half turn, which
            // counts as unmirrored.
            node.extras.Set("Sway", SwayFields(*sway, glm::determinant(copy.matrix) < 0));
        }
        return node;
    }

    void AddShape(const Value& part, const Primitive& primitive, const Inherited& copy, ModelNode& node) const {
        Shape shape = MakeShape(primitive, part);
        if (part.Find("rough")) Shapes::Roughen(shape, ReadFloat(part, "rough", 0), copy.seed);
        if (copy.smooth) Shapes::Smooth(shape);
        if (primitive.name == "picture") MapPicture(part["picture"], shape, node);
        // The matrix comes after the steps that work in the shape's own space, and before the
        // tests of the normals below.
        Shapes::Transform(shape, copy.matrix);

        // A shadow takes only a colour of its own; one inherited from a group is ignored.
        const glm::vec4 color = primitive.name == "shadow" && !part.Find("color") ? kShadowColor : copy.color;
        const glm::vec4 topColor = part.Find("top") ? ReadColor(part["top"]) : color;
        for (Triangle& triangle : shape) {
            // Measured in the space of the node, so the rotation of a named part doesn't count:
            // its top stays its top when the node is tilted.
            const float upward = (triangle[0].normal.y + triangle[1].normal.y + triangle[2].normal.y) / 3;
            if (!copy.underside && upward < kUndersideNormal) continue;
            for (ShapeVertex& vertex : triangle) {
                vertex.color *= (upward > kTopNormal ? topColor : color) * glm::vec4(glm::vec3(copy.brightness), 1);
            }
            node.shape.push_back(triangle);
        }
    }

    void MapPicture(const Value& reference, Shape& shape, ModelNode& node) const {
        const ModelPicture picture = _resources.findPicture(reference);
        if (!node.page.empty() && node.page != picture.page) {
            reference.Fail("the pictures of one mesh must share an atlas page; give this part a name");
        }
        node.page = picture.page;
        for (Triangle& triangle : shape) {
            // Squeezes the shape's coordinates into the sprite's rectangle: with a left edge of
            // 0.25 and a width of 0.5, u = 1 becomes 0.75.
            for (ShapeVertex& vertex : triangle) vertex.uv = picture.uv.min() + vertex.uv * picture.uv.size();
        }
    }

    /// The copies of a pattern take turns with the colours of a list.
    glm::vec4 ColorOfCopy(const Value& colors, std::size_t index) const {
        if (!colors.isList() || colors.items().empty()) return ReadColor(colors);
        // With two colours, the copies 0, 1 and 2 get the first, the second and the first again.
        return ReadColor(colors.items()[index % colors.items().size()]);
    }

    /// "#rrggbb[aa]" or a name of the palette; then "+20" lightens, "-20" darkens and "/60" sets the opacity.
    glm::vec4 ReadColor(const Value& value) const {
        const std::string& text = value.text();
        const std::string base = text.substr(0, text.find_first_of("+-/"));
        // A name that the palette lacks is parsed as a colour itself. The base ends at the first
        // +, - or /, so a palette name that contains one of these can't be found.
        const auto parsed = Platform::Color::Parse(_resources.palette.TextOr(base, base));
        if (!parsed) value.Fail(fmt::format("\"{}\" is neither a colour nor in the palette", base));

        glm::vec3 color(parsed->r, parsed->g, parsed->b);
        float alpha = parsed->a;
        const char* const end = text.data() + text.size();
        // The changes apply from left to right, each to the result of the one before: a channel of
        // 0.5 with "+20-50" goes to 0.6 and then to 0.3.
        for (const char* at = text.data() + base.size(); at != end;) {
            const char operation = *at;
            unsigned percent = 0;
            const auto [next, error] = std::from_chars(at + 1, end, percent);
            if (error != std::errc() || percent > 100 || std::string_view("+-/").find(operation) == std::string::npos) {
                value.Fail(fmt::format("\"{}\": a colour may be followed by +, - or / and a percentage", text));
            }
            const float share = static_cast<float>(percent) / 100;
            if (operation == '/') {
                alpha = share;
            } else {
                color = glm::mix(color, glm::vec3(operation == '+' ? 1 : 0), share);
            }
            at = next;
        }
        return {color, alpha};
    }

    const ModelResources& _resources;
};

}  // namespace

// Each child returns its triangles in this node's space, so one transform by this node's pose
// carries them all into the parent's. An inactive node drops its children too.
Shape ModelNode::Flattened() const {
    if (!extras.FlagOr("active", true)) return {};
    Shape all = shape;
    for (const ModelNode& child : children) std::ranges::copy(child.Flattened(), std::back_inserter(all));
    Shapes::Transform(all, ComposeMatrix(position, rotation, glm::vec3(scale)));
    return all;
}

// The root keeps a neutral pose, and even a named outermost part becomes a child of it.
ModelNode BuildModel(const Value& source, const ModelResources& resources) {
    ModelNode root;
    ModelBuilder(resources).AddPart(source, {}, root);
    return root;
}

}  // namespace Bake
