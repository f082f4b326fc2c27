/*
 * Checks where a curve places a point for a given fraction of its way, and what navigation data
 * without its paths answers. The curves are built from bare nodes, with no scene file, so the
 * expected points can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "game/zoo/agents/bezier_curve.h"
#include "game/zoo/agents/m_nav_data.h"
#include "tests/support/platform_test.h"

namespace Menagerie {
namespace {

class NavDataTest : public Testing::PlatformTest {
protected:
    static Ref<BezierCurve> MakeCurve(const std::vector<Vec3>& anchors) {
        const Ref<Node> node = Node::Create("curve");
        const Ref<BezierCurve> curve = node->Add<BezierCurve>();
        for (const Vec3 anchor : anchors) {
            curve->points.push_back(Node::Create("point", node)->Add<BezierPoint>());
            curve->points.back()->node().SetPosition(anchor);
        }
        return curve;
    }
};

MATCHER_P(IsNear, point, "") {
    return glm::distance(arg, point) < 0.01f;
}

TEST_F(NavDataTest, ACurveIsWalkedByLengthAndBentByItsHandles) {
    // The pieces are 1, 0 and 9 long, so half of the way is x = 5. The doubled anchor makes a
    // piece without length, which must not divide by zero.
    const Ref<BezierCurve> line = MakeCurve({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {10, 0, 0}});
    EXPECT_THAT(line->GetPointAt(-1), IsNear(kZero));
    EXPECT_THAT(line->GetPointAt(0.5f), IsNear(Vec3(5, 0, 0)));
    EXPECT_THAT(line->GetPointAt(2), IsNear(Vec3(10, 0, 0)));
    line->close = true;
    // Closing adds the 10 back to the start: 0.9 of 20 is 18, which is 8 into the return, at x =
    // 2.
    EXPECT_THAT(line->GetPointAt(0.9f), IsNear(Vec3(2, 0, 0)));

    const Ref<BezierCurve> arc = MakeCurve({{0, 0, 0}, {4, 0, 0}});
    arc->points[0]->handle2 = {0, 0, 4};
    // One handle gives a quadratic curve: half of z = 4 and a quarter of x = 4.
    EXPECT_THAT(arc->GetPointAt(0.5f), IsNear(Vec3(1, 0, 2)));
    arc->points[1]->handle1 = {0, 0, 4};
    // Handles are offsets from their anchor, so this one stands at (4, 0, 4), and the cubic's
    // middle is (2, 0, 3).
    EXPECT_THAT(arc->GetPointAt(0.5f), IsNear(Vec3(2, 0, 3)));
}

TEST_F(NavDataTest, DegenerateCurvesAndMissingPathsGiveAPlaceAllTheSame) {
    const Vec3 spot(1, 0, 2);
    EXPECT_THAT(MakeCurve({spot})->GetPointAt(0.5f), IsNear(spot));
    EXPECT_THAT(MakeCurve({spot, spot})->GetPointAt(0.5f), IsNear(spot));
    EXPECT_THAT(MakeCurve({})->GetPointAt(0.5f), IsNear(kZero));

    const Ref<MNavData> bare = Node::Create()->Add<MNavData>();
    EXPECT_THAT(bare->RandomCarBirthPoint(), IsNear(kZero));
    EXPECT_THAT(bare->RandomTouristFreedomPos(), IsNear(kZero));
    EXPECT_FALSE(bare->GetParkingSpace());
    // One error for each of the three questions above.
    EXPECT_EQ(logs().Take(LogLevel::Error).size(), 3u);
}

}  // namespace
}  // namespace Menagerie
