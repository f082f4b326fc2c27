/*
 * Checks raycasts, the character controller and pointer events against small scenes of boxes.
 * MakeBox puts a collider on a node of its own, and a Rigidbody on an ancestor makes that ancestor
 * the node that hits and pointer events are reported to. The scene is changed between raycasts
 * without running a frame, so queries must take in moves, turns and switches at once.
 */
#include "platform/physics/physics.h"

#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider_picker.h"
#include "platform/render/camera.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

using PhysicsTest = Testing::PlatformTest;

Ref<BoxCollider> MakeBox(Vec3 position, Vec3 size = kOne, int layer = 0, Ref<Node> parent = nullptr) {
    const Ref<Node> node = Node::Create("box", parent);
    node->SetLocalPosition(position);
    node->SetLayer(layer);
    const Ref<BoxCollider> box = node->Add<BoxCollider>();
    box->SetSize(size);
    return box;
}

TEST_F(PhysicsTest, HitsTheNearestBoxAsTheSceneStandsNow) {
    const Ref<Node> building = Node::Create("building");
    building->Add<Rigidbody>();
    const auto high = MakeBox({0, 5, 0}, kOne, 13, building);
    const auto low = MakeBox({0, 0, 0});
    const Ray down{{0, 10, 0}, -kUp};
    const auto hitCollider = [&](LayerMask mask = kAllLayers) { return Physics::Raycast(down, 100, mask)->collider; };

    const auto hit = Physics::Raycast(down, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, high);
    EXPECT_EQ(hit->node, building);
    EXPECT_FLOAT_EQ(hit->point.y, 5.5f);
    EXPECT_EQ(hitCollider(1), low);
    // The upper box has its top at 5.5, which is 4.5 from the start of the ray and so out of
    // reach.
    EXPECT_FALSE(Physics::Raycast(down, 4));

    // The upper box now spans x from 0.1 to 1.1 and misses the ray at x = 0.
    building->SetLocalPosition({0.6f, 0, 0});
    EXPECT_EQ(hitCollider(), low);
    building->SetLocalEulerAngles({0, 45, 0});  // Now a corner reaches the ray.
    EXPECT_EQ(hitCollider(), high);
    building->SetLocalScale(0);
    EXPECT_EQ(hitCollider(), low);
    building->SetLocalScale(1.5f);
    // The scaled box has its centre at 7.5 and its top at 8.25, and 10 - 8.25 = 1.75.
    EXPECT_FLOAT_EQ(Physics::Raycast(down, 100)->distance, 1.75f);
    building->SetActive(false);
    low->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(down, 100));
}

TEST_F(PhysicsTest, TheRigSlidesAlongAThinWallAtAnySpeed) {
    MakeBox({5, 0, 0}, {0.1f, 1, 200}, 2);
    MakeBox({2, 0, 0}, {1, 1, 200}, 0);
    const Ref<Node> rig = Node::Create("rig");
    RunFrames(1);
    // One frame of 1/60 s would carry the rig 20 units along x, right through the wall. It stops
    // 0.5 short of the wall's near face at 4.95, keeps its 10 units along z, ignores the upward
    // speed and passes the box on layer 0.
    rig->Add<CharacterController>()->SimpleMove({1200, 50, 600});
    EXPECT_LT(glm::distance(rig->position(), Vec3(4.45f, 0, 10)), 0.01f);
}

struct PointerLog : Component, ColliderListener {
    void OnMouseDown() override { text += "down "; }
    void OnMouseOver() override { text += "over "; }
    void OnMouseUp() override { text += "up "; }
    void OnMouseExit() override { text += "exit "; }

    std::string text;
};

TEST_F(PhysicsTest, PointerEventsGoToTheBodyWhileTheCameraIsActive) {
    const Ref<Node> cameraRig = Node::Create("rig");
    const Ref<Node> camera = Node::Create("camera", cameraRig);
    camera->Add<Camera>();
    camera->Add<ColliderPicker>();
    const Ref<Node> body = Node::Create("body");
    body->Add<Rigidbody>();
    const auto log = body->Add<PointerLog>();
    MakeBox({0, 0, 10}, kOne, 13, body);
    // This box is nearer to the camera, but on layer 2 it must not catch the pointer.
    MakeBox({0, 0, 5}, kOne, 2);
    const auto nextFrame = [&] {
        RunFrames(1);
        return std::exchange(log->text, "");
    };

    Input::QueuePress(0, Screen::size() / 2.f);
    EXPECT_EQ(nextFrame(), "down over ");
    Input::QueueMove(0, {5, 5});
    EXPECT_EQ(nextFrame(), "exit ");
    // The release is off the body, yet the body is told because the press began on it.
    Input::QueueRelease(0, {5, 5});
    EXPECT_EQ(nextFrame(), "up ");

    cameraRig->SetActive(false);
    Input::QueuePress(0, Screen::size() / 2.f);
    EXPECT_EQ(nextFrame(), "");
}

}  // namespace
}  // namespace Platform
