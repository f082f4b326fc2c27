/*
 * Loads the baked kit gallery under a canvas and checks that the text of every label fits its box,
 * with inactive labels included. It needs the test package in the build folder.
 */
#include "platform/io/bundles/package.h"
#include "platform/scene/object_template.h"
#include "platform/ui/label.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

class KitTest : public Testing::PlatformTest {
protected:
    KitTest() : PlatformTest(Testing::BuildFolder() + "/test_package") {}
};

TEST_F(KitTest, NoLabelOfTheGalleryLeavesItsBox) {
    const auto stage = BuildTree(Json::Parse(R"({"children": [{"name": "camera", "Camera": {"orthographic": true}},
                                                              {"Canvas": {"camera": "camera"}, "CanvasScaler": {}}]})"));
    // Child 1 is the canvas; child 0 is its camera.
    const auto gallery = Package::Load<ObjectTemplate>("uiproject/assets/vbundles/vpanels/kit_gallery.object")
                             ->Instantiate(stage->Child(1));
    RunFrames(2);

    const auto labels = gallery->GetAllInChildren<Label>(Search::IncludeInactive);
    // Without this, a gallery with no labels would pass.
    ASSERT_FALSE(labels.empty());
    for (const auto& label : labels) EXPECT_FALSE(label->overflows()) << label->plainText();
}

}  // namespace
}  // namespace Platform
