/*
 * Launches the guide scene 1.5 seconds into an opening of the zoo, and checks that the business
 * scene is gone and the float panel is open a second after the new scene becomes current.
 */
#include "framework/assets/loading/v_scene_module.h"
#include "game/zoo/scene/m_bussiness_scene_loader.h"
#include "game/zoo/scene/m_guide_scene.h"
#include "tests/game/zoo/scene/park_test.h"

namespace Testing {
namespace {

using GuideSceneTest = ParkTest;

TEST_F(GuideSceneTest, TakesOverFromABusyZooWhichLeavesNothingRunning) {
    zoo().OpenZoo(false);
    RunSeconds(1.5);

    const auto loader = Make<MGuideSceneLoader>(zoo().loader().sceneBundlePath());
    V::Launch2Scene(loader, Make<MGuideScene>(loader));
    ASSERT_TRUE(RunUntil([] { return V::SceneMudule().currentScene<MGuideScene>() != nullptr; }));
    RunSeconds(1);
    EXPECT_FALSE(MBussinessScene::Current());
    EXPECT_TRUE(IsOpen("MFloatPanel"));
}

}  // namespace
}  // namespace Testing
