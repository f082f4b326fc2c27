/*
 * Turns a player's building steps into taps and drags on the running game, from the home panel
 * through the catalogue to the edit bar. The session works in window coordinates, so points of the
 * park and of the UI are converted by WindowPointOf first. Choose and Lift end in WaitForEditBar,
 * and DragBy needs the state it waits for: a building in edit.
 */
#include "tests/game_support/builder_test.h"

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/home/m_home_panel.h"
#include "game/zoo/buildings/catalogue/m_building_panel.h"
#include "platform/host/screen.h"
#include "platform/ui/coordinates.h"

namespace Testing {

using namespace Menagerie;

void BuilderTest::SetUp() {
    LoadedGameTest::SetUp();
    GoHome();
}

void BuilderTest::GoHome() {
    MHomePanel::ReturnHome();
    Wait("MHomePanel");
}

std::shared_ptr<MBuildingData> BuilderTest::RecordOf(int key) {
    return zoo().sceneData().buildingDict().GetData(key);
}

void BuilderTest::SetPlayerLevel(int level) {
    M::ItemModule().ModifyItemNum(EItem::LEVEL, level, /*isInit=*/true);
    SetCount(EItem::SHOW_LEVEL, level);
}

void BuilderTest::Own(int key) {
    // Buying changes both counts, so they are read before it and written back after it.
    const int goldBefore = gold();
    const int experienceBefore = Count(EItem::CURRENT_EXP);
    const auto record = zoo().sceneData().CreatBuildingData(key);
    record->DataBuy();
    record->UIBuy();
    record->DataSet();
    record->UISet();
    SetCount(EItem::GOLD, goldBefore);
    SetCount(EItem::CURRENT_EXP, experienceBefore);

    zoo().CreateBuildingModel(record);
    RunFrames(10);
}

void BuilderTest::TapOnCard(int key, std::string_view button) {
    Wait("MBuildingPanel");
    const Ref<Node> target = SlotOf(key)->FindDeep(button);
    ASSERT_TRUE(target && target->activeInHierarchy()) << key << " offers no " << button;
    session().Tap(WindowPointOf(*target));
}

void BuilderTest::Choose(int key, std::string_view button) {
    Tap("MHomePanel/building");
    TapOnCard(key, button);
    WaitForEditBar();
}

void BuilderTest::Lift(int key) {
    const Vec3 position = zoo().GetBuildingModel(key)->position();
    zoo().TweenCameraFocus(position, 0);
    RunSeconds(3);
    // Start and end are the same point, so the finger holds still, which lifts the building
    // instead of moving the camera.
    session().Drag(WindowPointOf(position), WindowPointOf(position), 1, 45);
    WaitForEditBar();
}

void BuilderTest::WaitForEditBar() {
    ASSERT_TRUE(zoo().activeBuilding() && zoo().activeBuilding()->inEditing());
    const auto hasCameraArrived = [] {
        const Vec3 away = zoo().rig().focus() - zoo().activeBuilding()->position();
        // Leaves the height out and compares x and z only.
        return std::abs(away.x) + std::abs(away.z) < 0.01f;
    };
    ASSERT_TRUE(RunUntil(hasCameraArrived, 600));
    RunSeconds(0.7);
}

void BuilderTest::DragBy(int cellsX, int cellsZ) {
    // Off the middle, which for an even footprint is the corner of four cells.
    const Vec3 grip = zoo().activeBuilding()->position() + Vec3(0.5f, 0, 0.5f);
    // A cell is 2 units wide, so DragBy(3, 0) moves the grip 6 units along x.
    session().Drag(WindowPointOf(grip), WindowPointOf(grip + 2.0f * Vec3(cellsX, 0, cellsZ)));
    RunSeconds(0.3);
}

Vec2 BuilderTest::WindowPointOf(Vec3 worldPoint) {
    return Screen::ToWindow(zoo().rig().ScreenPointOf(worldPoint));
}

Vec2 BuilderTest::WindowPointOf(const Node& uiNode) {
    return Screen::ToWindow(WorldToScreen(uiNode.Get<RectTransform>()->worldCenter(), *CanvasCameraOf(uiNode)));
}

Ref<Node> BuilderTest::SlotOf(int key) {
    // The cards' nodes are named by building key, such as "20001".
    return V::Panel<MBuildingPanel>()->gameobject()->FindDeep(std::to_string(key));
}

}  // namespace Testing
