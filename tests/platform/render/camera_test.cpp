/*
 * Checks the camera's conversions between world and screen, and which camera counts as the main
 * one. The conversions are compared with the view-projection matrix and with each other, so that a
 * point taken to the screen and back must return to its place.
 */
#include "platform/render/camera.h"

#include "platform/host/screen.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

class CameraTest : public Testing::PlatformTest {};

TEST_F(CameraTest, ConversionsAndRaysAgreeWithTheProjection) {
    const Ref<Camera> camera = Node::Create()->Add<Camera>();
    camera->node().SetPosition({-10, 14, -10});
    camera->node().SetEulerAngles({45, 45, 0});
    // The scale of the camera's node must not leak into the conversions.
    camera->node().SetLocalScale(0.01f);
    const Vec3 point{1, 0.5f, -2};

    for (const bool isOrthographic : {false, true}) {
        SCOPED_TRACE(isOrthographic);
        camera->SetOrthographic(isOrthographic);
        const Vec3 onScreen = camera->WorldToScreenPoint(point);

        const Vec4 clip = camera->viewProjection() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is then mapped to 0 to 1 and to pixels.
        EXPECT_LT(glm::distance(Vec2(onScreen), (Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::size()), 0.01f);
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 1e-4f);

        const Ray ray = camera->ScreenPointToRay(onScreen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-4f);
    }
}

TEST_F(CameraTest, TheScreenStartsAtTheBottomLeft) {
    const Ref<Camera> camera = Node::Create()->Add<Camera>();
    camera->SetOrthographic(true);

    // A height of 5 is the top edge of the view, and z carries the distance of 7.
    EXPECT_EQ(camera->WorldToScreenPoint({0, 5, 7}), Vec3(960, 1080, 7));
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 7}).x, 960);
}

TEST_F(CameraTest, OnlyAnActiveCameraIsMain) {
    const Ref<Node> rig = Node::Create();
    Node::Create()->Add<Camera>();
    const Ref<Camera> camera = Node::Create("", rig)->Add<Camera>();
    camera->SetMain(true);
    EXPECT_EQ(Camera::Main(), camera);

    rig->SetActive(false);
    // The other camera is still active but was never made main, so it does not step in.
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace Platform
