/*
 * Instantiates a baked object template from the test package and checks that equal models share
 * one mesh, that pictures arrive with it and that a sail turns as time runs.
 */
#include "platform/io/bundles/package.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object_template.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

class MountedModelTest : public Testing::PlatformTest {
protected:
    MountedModelTest() : PlatformTest(Testing::BuildFolder() + "/test_package") {}
};

TEST_F(MountedModelTest, ATemplateGetsSharedMeshesPicturesAndMovingParts) {
    const Ref<Node> mills = Package::Load<ObjectTemplate>("resources/assets/vbundles/mills.object")->Instantiate();
    const auto meshOf = [&](std::string_view path) { return mills->Find(path)->Get<MeshRenderer>()->mesh(); };

    EXPECT_EQ(meshOf("plain"), meshOf("twin"));
    EXPECT_NE(meshOf("plain"), meshOf("red"));
    // Even sails with different numbers, in different mills, share a mesh.
    EXPECT_EQ(meshOf("plain/sail_0"), meshOf("twin/sail_1"));
    EXPECT_TRUE(meshOf("plain")->picture());
    EXPECT_TRUE(mills->Find("plain/own"));

    const Ref<Node> sail = mills->Find("plain/sail_1");
    RunFrames(1);
    const float before = sail->localEulerAngles().z;
    RunSeconds(1);
    // A plain difference would be wrong when the angle wraps past 360.
    EXPECT_NEAR(DeltaAngle(before, sail->localEulerAngles().z), 90, 0.1);
    // The sail must turn in place, so its position is still the original one after that second.
    EXPECT_LT(glm::distance(sail->localPosition(), Vec3(0.2f, 2.6f, -0.8f)), 1e-4f);
}

}  // namespace
}  // namespace Platform
