/*
 * Builds small models from source text and measures what comes out: enclosed volume, normals, node
 * names and places, texture coordinates, fault messages and at last a rendered icon. Nearly
 * everything passes through Build, which lends BuildModel a palette and a picture finder, so a
 * test states just its source and the expected result. Expected volumes come from school geometry
 * and not from stored meshes, so a change in how a solid is divided into triangles need not break
 * them.
 */
#include "tools/bake/model/model.h"

#include <gmock/gmock.h>

#include <numbers>

#include "tools/bake/model/snapshot.h"

namespace Bake {
namespace {

ModelNode Build(const std::string& source) {
    // Whatever name is asked for, the answer is one rectangle: left 0.5, top 0, width 0.25, height
    // 0.5.
    const auto findPicture = [](const Value&) { return ModelPicture{"page", {0.5f, 0, 0.25f, 0.5f}}; };
    // Red is the one colour in this palette, so a source that names another, such as mauve, must
    // fail.
    return BuildModel(Value::Parse(source, "test"), {Value::Parse(R"({red: "#ff0000"})", "palette"), findPicture});
}

/// Comes out right only for a closed solid whose faces all look outwards.
float VolumeOf(const Shape& shape) {
    // A closed surface gives the same sum from any apex. This one lies off the axes, because a
    // face missing from a plane through the apex would add nothing and go unnoticed.
    const glm::vec3 apex(0.3f, -0.7f, 0.9f);
    float volume = 0;
    for (const Triangle& t : shape) {
        volume += glm::dot(t[0].position - apex, glm::cross(t[1].position - apex, t[2].position - apex)) / 6;
    }
    return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutwards) {
    constexpr float kPi = std::numbers::pi;
    // Some worked values: a box of 2 rounded by 1 is a ball of radius 1; a quarter torus holds 2 *
    // pi² * 2 * 1² / 4 = pi²; the L-shaped polygon has area 3 and height 2. The last box has
    // volume 1 * 2 * 3 = 6 and is mirrored in two axes, so four copies make 24.
    const std::pair<const char*, float> solids[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, round: 1, steps: 16, smooth: true", 4 * kPi / 3},
        {"cylinder: [1, 2], sides: 64", 2 * kPi},
        {"cone: [1, 3], sides: 64", kPi},
        {"sphere: [1, 2, 3], sides: 64", 8 * kPi},
        {"dome: 1, sides: 64", 2 * kPi / 3},
        {"roof: [2, 3, 2]", 6},
        {"roof: [2, 3, 2], ridge: 0", 4},
        {"wedge: [2, 3, 2]", 6},
        {"limb: [[0, 0, 0, 1], [-2, 0, 0]], sides: 64", 2 * kPi},
        {"torus: [2, 1], sweep: 90, steps: 16, sides: 64", kPi * kPi},
        {"polygon: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], height: 2", 6},
        {"cutout: [[0, 0], [0, 2], [2, 0]], depth: 1", 2},
        {"box: 1, at: [3, 2], mirror: 'xz', name: 'leg', rot: [10, 20, 30], scale: [1, 2, 3]", 24},
    };
    for (const auto& [source, volume] : solids) {
        // Named parts such as the leg become child nodes, so the tree has to be flattened before
        // its volume can be summed.
        const Shape shape = Build(std::string("{") + source + "}").Flattened();
        // Facets cut into round solids: a polygon of 64 sides inscribed in a circle loses about
        // 0.16 percent of its area.
        EXPECT_NEAR(VolumeOf(shape), volume, volume * 0.02) << source;
        for (const Triangle& t : shape) {
            // The volume tests the winding alone; this ties the stored normal to the same side.
            const glm::vec3 outwards = glm::cross(t[1].position - t[0].position, t[2].position - t[0].position);
            ASSERT_GT(glm::dot(outwards, t[0].normal), 0) << source;
        }
    }
}

TEST(Model, GroundShapesLookUp) {
    for (const char* source : {"{path: [[0, 0], [5, 0], [5, 5]], width: 1, curve: 2}", "{rect: [2, 3], round: 0.5}",
                               "{polygon: [[0, 0], [2, 0], [0, 2]]}", "{disc: 2, rough: 0.1}", "{shadow: 1}"}) {
        const Shape shape = Build(source).shape;
        // With no triangles the loop below would pass without checking anything.
        EXPECT_FALSE(shape.empty());
        for (const Triangle& triangle : shape) ASSERT_NEAR(triangle[0].normal.y, 1, 1e-4) << source;
    }
}

TEST(Model, OnlyNamedPartsBecomeNodesAndMirroredOnesMoveAsMirrorImages) {
    const ModelNode model = Build(R"({scale: 2, color: "red-50/25", children: [
        {box: 1, row: 3, step: 2},
        {name: "wing", mirror: "x", at: [1, 2, 0], box: 1, sway: {rot: [5, 0, 30], alternate: true}},
    ]})");
    // Three boxes in a row, 12 triangles each; the wings have names and add nothing here.
    EXPECT_EQ(model.shape.size(), 36u);
    EXPECT_EQ(model.shape[0][0].color, glm::vec4(0.5f, 0, 0, 0.25f));
    ASSERT_EQ(model.children.size(), 2u);

    const ModelNode& left = model.children[1];
    EXPECT_EQ(left.name, "wing_l");
    // The place is scaled first, from 1, 2, 0 to 2, 4, 0, and x then changes sign.
    EXPECT_EQ(left.position, glm::vec3(-2, 4, 0));
    EXPECT_EQ(left.scale, 2);
    // A reflection in x keeps turns about x and reverses those about the other two axes.
    EXPECT_THAT(left.extras["Sway"]["rot"].Numbers(3), testing::ElementsAre(5, 0, -30));
    EXPECT_EQ(left.extras["Sway"]["phase"].number(), 0.5);
}

TEST(Model, PatternsKeepTheirRules) {
    // The closed path is a triangle with sides 4, 3 and 5, so a post at each unit makes 12, with
    // none doubled at the start.
    EXPECT_EQ(Build("{name: 'post', along: [[0, 0], [4, 0], [4, 3]], closed: true, every: 1}").children.size(), 12u);

    const std::string wood = "{name: 'tree', scatter: 30, area: [20, 20], gap: 1.5, avoid: [[0, 0, 5]], seed: ";
    const std::vector<ModelNode> trees = Build(wood + "1}").children;
    ASSERT_EQ(trees.size(), 30u);
    for (const ModelNode& tree : trees) {
        EXPECT_GT(glm::length(tree.position), 5);
        const auto isNear = [&](const ModelNode& other) { return glm::distance(other.position, tree.position) < 1.5f; };
        // The one near tree is the tree itself, at distance 0.
        EXPECT_EQ(std::ranges::count_if(trees, isNear), 1);
    }
    EXPECT_EQ(Build(wood + "1}").children[7].position, trees[7].position);
    EXPECT_NE(Build(wood + "2}").children[7].position, trees[7].position);
}

TEST(Model, APictureLiesUprightInItsSpritesRectangle) {
    const ModelNode tile = Build("{picture: '@faces#owl', size: [2, 4]}");
    EXPECT_EQ(tile.page, "page");
    for (const ShapeVertex& vertex : tile.shape[0]) {
        // The side with the greater z gets v = 0, the top of the rectangle, and x runs from 0.5 to
        // 0.5 + 0.25.
        EXPECT_EQ(vertex.uv, glm::vec2(vertex.position.x > 0 ? 0.75f : 0.5f, vertex.position.z > 0 ? 0 : 0.5f));
    }
}

TEST(Model, FaultsAreNamed) {
    const std::pair<const char*, const char*> faults[] = {
        {"{box: 1, colour: 'red'}", "takes no \"colour\""},
        {"{box: 1, sphere: 1}", "not both"},
        {"{box: 1, color: 'mauve'}", "palette"},
        {"{polygon: [[0, 0], [2, 2], [2, 0], [0, 2]]}", "crosses itself"},
        {"{box: 1, along: [[0, 0], [1, 0]], every: 0}", "above 0"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Build(fault.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
    }
}

TEST(Snapshot, ShowsTheNearestFacesWithSoftEdges) {
    const Shape boxes = Build("{children: [{box: 2, color: '#000000', top: 'red'}, {box: 1}]}").shape;
    const Picture icon = TakeSnapshot({.solid = boxes}, {.size = {64, 64}});
    EXPECT_EQ(icon.At(0, 0).a, 0);
    EXPECT_GT(icon.At(32, 20).r, 245);
    // The smaller box lies inside the larger. Black and red contain no green, so a green pixel
    // could come only from the hidden box.
    EXPECT_TRUE(std::ranges::all_of(icon.pixels, [](Pixel pixel) { return pixel.g == 0; }));
    EXPECT_TRUE(std::ranges::any_of(icon.pixels, [](Pixel pixel) { return pixel.a > 0 && pixel.a < 255; }));
}

}  // namespace
}  // namespace Bake
