/*
 * Plays two panel controllers through an interrupted opening and closing, then jumps straight to
 * the open state. Each turn of the loop builds a new panel with a canvas group, a shade and a
 * window, so no pose carries over from the controller before. States are played by name, frames
 * are run so that the animator can write its values, and the nodes are then read back.
 */
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/io/bundles/package.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

using PanelControllersTest = Testing::PlatformTest;

TEST_F(PanelControllersTest, APanelLooksAsAuthoredHoweverItCameToBeOpened) {
    for (const auto& controller :
         {Package::LoadBuiltIn<AnimatorController>("default_panel.controller"),
          Package::Load<AnimatorController>("resources/assets/vbundles/controllers/dialog_pop.controller")}) {
        ASSERT_TRUE(controller);
        const Ref<Node> panel = Node::Create("panel");
        const Ref<CanvasGroup> group = panel->Add<CanvasGroup>();
        const Ref<Image> shade = Node::Create("shade", panel)->Add<Image>();
        const Ref<Node> window = Node::Create("window", panel);
        const Ref<Animator> animator = panel->Add<Animator>();
        // Neither value is 0 or 1, so a clip that left a round number of its own behind would show
        // at the end.
        shade->SetAlpha(0.6f);
        window->SetLocalScale(0.9f);
        animator->SetController(controller);

        // Closed half-way through opening, then opened directly.
        animator->Play("opening");
        RunFrames(3);
        animator->Play("closing");
        ASSERT_TRUE(RunUntil([&] { return animator->currentState().normalizedTime >= 1; }, 30));
        animator->Play("closed");
        RunFrames();
        EXPECT_EQ(group->alpha(), 0);
        animator->Play("opened");
        RunFrames();

        EXPECT_EQ(group->alpha(), 1);
        EXPECT_EQ(shade->alpha(), 0.6f);
        EXPECT_EQ(window->localScale(), Vec3(0.9f));
    }
}

}  // namespace
}  // namespace Platform
