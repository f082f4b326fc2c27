/*
 * Checks how a CameraBrain picks among virtual cameras and moves its own camera to the chosen one.
 * Following builds a view that tracks a fixed point, and the test changes priorities and lets time
 * pass.
 */
#include "platform/render/virtual_camera.h"

#include "platform/render/camera.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

using VirtualCameraTest = Testing::PlatformTest;

Ref<VirtualCamera> Following(Vec3 point, int priority, int layer = 0) {
    const Ref<Node> focus = Node::Create("focus");
    focus->SetPosition(point);
    const Ref<Node> node = Node::Create("view");
    node->SetLayer(layer);
    const Ref<VirtualCamera> view = node->Add<VirtualCamera>();
    view->SetFollow(focus);
    view->SetPriority(priority);
    return view;
}

TEST_F(VirtualCameraTest, CutsToTheFirstViewAndBlendsToABetterOne) {
    const Ref<Node> camera = Node::Create("camera");
    camera->Add<Camera>()->SetCullingMask(1);
    const auto brain = camera->Add<CameraBrain>();
    const auto second = Following({30, 0, 0}, 10);
    const auto first = Following({0, 0, 0}, 20);
    // It has the highest priority, but layer 8 is not in the camera's culling mask.
    Following({0, 99, 0}, 99, 8);
    EXPECT_EQ(brain->activeCamera(), first);

    first->SetDistance(33);
    RunFrames(1);
    EXPECT_EQ(camera->position(), Vec3(0, 0, -33));

    second->SetPriority(20);
    // An equal priority does not displace the active view.
    EXPECT_EQ(brain->activeCamera(), first);
    first->SetPriority(10);
    RunSeconds(1);
    // One second is halfway through the blend, so x is near half of 30.
    EXPECT_NEAR(camera->position().x, 15, 1);
    RunSeconds(1.5);
    EXPECT_EQ(camera->position(), Vec3(30, 0, -10));
}

}  // namespace
}  // namespace Platform
