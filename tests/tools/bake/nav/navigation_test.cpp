/*
 * Bakes a small park into a navigation mesh and sends agents across it. The fixture puts the mesh
 * into a surface on a ground node, after which the tests ask the static Navigation functions and
 * agents created by AgentAt, without handing the mesh around. Walk runs frames until an agent has
 * no path left, and HasArrived then tells whether it really got there, since a path also ends when
 * its goal is out of reach.
 */
#include <gmock/gmock.h>

#include "platform/nav/nav_agent.h"
#include "platform/scene/node.h"
#include "tests/support/platform_test.h"
#include "tools/bake/model/dice.h"
#include "tools/bake/nav/nav_builder.h"

namespace Platform {
namespace {

// An area's bit is its id in the park's source, and the gate has id 4.
constexpr AreaMask kGate = 1u << 4;

/// Two squares, the right one with a pond, joined by a gate and by a long way round. And an island.
constexpr const char* kPark = R"({islands: 2, regions: [
    {path: [[-10, 0], [-10, 15], [10, 15], [10, 0]], width: 2, curve: 2},
    {id: 4, rect: [12, 3]},
    {id: 30, rect: 10, at: [-10, 0]},
    {id: 31, rect: 10, at: [10, 0]},
    {id: 1, disc: 2, at: [10, 0]},
    {rect: 2, at: [30, 0]},
]})";

class NavigationTest : public Testing::PlatformTest {
protected:
    NavigationTest() {
        const auto mesh = std::make_shared<NavMesh>();
        // The mesh goes through JSON and Load instead of being built directly, so the written form
        // is tested too.
        mesh->Load({"NavMesh", ToJson(Bake::BuildNavMesh(Bake::Value::Parse(kPark, "park")))}, {});
        Node::Create("ground")->Add<NavSurface>()->mesh = mesh;
    }

    static Ref<NavAgent> AgentAt(Vec3 position, AreaMask areas = kAllAreas) {
        const Ref<Node> node = Node::Create("visitor");
        node->SetPosition(position);
        const Ref<NavAgent> agent = node->Add<NavAgent>();
        agent->SetAreaMask(areas);
        return agent;
    }

    static bool HasArrived(const Ref<NavAgent>& agent) {
        // The agent's own destination is compared, which may differ from the requested point: x =
        // 20 becomes about 15 below.
        return glm::distance(agent->node().position(), agent->destination()) <= 0.01f;
    }

    /// The farthest that it got along z.
    float Walk(const Ref<NavAgent>& agent) {
        float farthest = 0;
        EXPECT_TRUE(RunUntil([&] {
            // In every frame of the walk the agent must stand on the mesh, within a centimetre.
            EXPECT_TRUE(Navigation::SamplePosition(agent->node().position(), 0.01f));
            farthest = std::max(farthest, agent->node().position().z);
            return !agent->hasPath();
        }));
        return farthest;
    }
};

TEST_F(NavigationTest, TrianglesCarryTheirAreasAndSamplingKeepsItsDistance) {
    std::map<int, float> sizes;
    for (const NavTriangle& triangle : Navigation::CalculateTriangulation()) {
        sizes[triangle.area] += glm::length(glm::cross(triangle.b - triangle.a, triangle.c - triangle.a)) / 2;
    }
    // Ground without an id, 4, 30 and 31; the pond's id 1 leaves no triangles.
    EXPECT_EQ(sizes.size(), 4u);
    EXPECT_NEAR(sizes[30], 96, 3);
    EXPECT_NEAR(sizes[31], 96 - 14, 3);

    EXPECT_LT(glm::distance(*Navigation::SamplePosition({-10, 0.5f, 1}, 1), Vec3(-10, 0, 1)), 1e-4f);
    EXPECT_FALSE(Navigation::SamplePosition({10, 0, 0}, 1));
    // The square's corner is at -15, -5. Each axis is off by just 0.8, but the straight distance
    // is about 1.13 and exceeds the limit of 1.
    EXPECT_FALSE(Navigation::SamplePosition({-15.8f, 0, -5.8f}, 1));
    // The mask admits only the right square, whose nearest edge is at 10 - 5 = 5.
    EXPECT_NEAR(Navigation::SamplePosition({-10, 0, 0}, 50, 1u << 31)->x, 5, 0.2);
}

TEST_F(NavigationTest, MasksChooseTheWayAndAnAgentCanLeaveMaskedOutGround) {
    const auto direct = AgentAt({-10, 0, 0});
    ASSERT_TRUE(direct->SetDestination({20, 0, 0.5f}));
    EXPECT_NEAR(direct->destination().x, 15, 0.2);
    // The way round climbs to z = 15, so staying under 5 proves that the gate was used.
    EXPECT_LT(Walk(direct), 5);
    EXPECT_TRUE(HasArrived(direct));

    for (const Vec3 start : {Vec3(-10, 0, 0), Vec3(0, 0, 0)}) {
        const auto barred = AgentAt(start, ~kGate);
        barred->SetDestination({6, 0, 0});
        // From the left square the agent must go round. The second start is on the barred gate
        // itself, which it may leave by the short way.
        EXPECT_EQ(Walk(barred) > 10, start.x < -5);
        EXPECT_TRUE(HasArrived(barred));
    }
}

TEST_F(NavigationTest, WarpsDisablingRestAndUnreachableGround) {
    const auto agent = AgentAt({-10, 0, 0});
    Node& node = agent->node();
    agent->SetDestination({-6, 0, 0});
    RunFrames(5);
    node.SetPosition({6, 0, 0});
    RunFrames(1);
    // Moving the node during a walk counts as a warp: the agent goes on from there and is not
    // pulled back to its old path.
    EXPECT_GT(node.position().x, 5.5f);
    Walk(agent);
    EXPECT_TRUE(HasArrived(agent));
    EXPECT_NEAR(node.eulerAngles().y, 270, 1);

    node.SetEulerAngles({0, 40, 0});
    RunFrames(5);
    // An agent at rest leaves the node's rotation to others.
    EXPECT_NEAR(node.eulerAngles().y, 40, 0.01);

    agent->SetDestination({30, 0, 0});
    Walk(agent);
    EXPECT_FALSE(HasArrived(agent));

    agent->SetDestination({-10, 0, 0});
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    agent->SetEnabled(true);
    // Disabling drops the path, and enabling again does not bring it back.
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavigationTest, AWholeCrowdArrives) {
    Bake::Dice dice(1);
    const auto anywhere = [&] {
        // The island begins at x = 29, farther from these points than the rest of the park, so
        // each sample is ground that can be reached.
        return *Navigation::SamplePosition({dice.Between(-16, 16), 0, dice.Between(-6, 16)}, 99);
    };
    std::vector<Ref<NavAgent>> crowd;
    for (int i = 0; i < 150; ++i) {
        crowd.push_back(AgentAt(anywhere()));
        crowd.back()->SetSpeed(dice.Between(1, 9));
        crowd.back()->SetAcceleration(dice.Between(0.5f, 20));
        // The 75 agents with even numbers share one goal and must all come within a centimetre of
        // it.
        crowd.back()->SetDestination(i % 2 ? anywhere() : kZero);
    }
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(crowd, HasArrived); }));
}

TEST_F(NavigationTest, MalformedLayoutsAndUnannouncedIslandsAreRefused) {
    // Squares 4 wide at a step of 4.5 leave a gap of 0.5, which makes two islands where the source
    // announces none.
    const auto apart = Bake::Value::Parse("{regions: [{rect: 4, row: 2, step: 4.5}]}", "apart");
    EXPECT_THROW(Bake::BuildNavMesh(apart), Bake::ContentError);

    const NavMeshLayout layout{.cells = {0, 0, 0, 1, 1, 0}, .polygons = {{{0, 1, 3}, {-1, -1, -1}}}};
    EXPECT_THROW(NavMesh().Build(layout), std::runtime_error);
}

}  // namespace
}  // namespace Platform
