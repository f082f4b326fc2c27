/*
 * Tests placing, moving, upgrading and taking back a building through the bar shown while it is
 * being edited. Choose starts with a building that has no model in the park yet, and Lift with one
 * that stands there; DragBy shifts it by cells, and confirm or cancel ends the edit. The checks
 * look at the building's record, its model and the gold separately, because an action may change
 * one and leave the others.
 */
#include "game/zoo/scene/m_area.h"
#include "tests/game_support/builder_test.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

using ToolBarTest = Testing::BuilderTest;

constexpr int kBlueprintBuilding = 50001;

TEST_F(ToolBarTest, GoldLeavesOnlyOnConfirmAndOnlyForFreeCells) {
    SetCount(EItem::GOLD, 40);
    Choose(kPanda, "buy");
    EXPECT_TRUE(Shows("Buy for"));
    EXPECT_FALSE(CanTap("take_back"));
    Shot("placement_free");

    DragBy(0, -1);
    // Each bit stands for one cell of the footprint, counted from the near row, so the four lowest
    // bits are that row of four cells.
    EXPECT_EQ(zoo().activeBuilding()->editFlag(), 0b1111) << "its near row hangs over the walkway";
    EXPECT_TRUE(Shows("No room here"));
    EXPECT_FALSE(CanTap("confirm"));
    Shot("placement_blocked");

    Tap("cancel");
    Wait("MHomePanel");
    EXPECT_FALSE(RecordOf(kPanda));
    EXPECT_EQ(gold(), 40);

    Choose(kPanda, "buy");
    // One gold short of the price: confirm is refused but the edit stays open, so the same button
    // works once the count is 40 again.
    SetCount(EItem::GOLD, 39);
    Tap("confirm");
    RunFrames(10);
    EXPECT_TRUE(Shows("Not enough gold!"));

    SetCount(EItem::GOLD, 40);
    Tap("confirm");
    Wait("MHomePanel");
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(Count(EItem::CURRENT_EXP), 20);
    EXPECT_TRUE(RecordOf(kPanda)->uiPlacement());
}

TEST_F(ToolBarTest, AfterConfirmNeitherButtonsNorTheDragAnswer) {
    Choose(kPanda, "buy");
    DragBy(3, 0);
    const Vec3 accepted = zoo().activeBuilding()->position();
    // Remembered before confirm, while the button can still be found; the later tap then goes to
    // the bare position.
    const Vec2 cancel = Drive::FindTappable("cancel")->rect.center();

    Tap("confirm");
    session().Tap(cancel);
    session().Drag(WindowPointOf(accepted), WindowPointOf(accepted + Vec3(0, 0, -6)), 2);

    Wait("MHomePanel");
    ASSERT_TRUE(RecordOf(kPanda));
    EXPECT_TRUE(RecordOf(kPanda)->uiPlacement());
    EXPECT_EQ(RecordOf(kPanda)->latestPos(), accepted);
    // The 50 gold of the start less the price of 40, so the panda was charged once.
    EXPECT_EQ(gold(), 10);
}

TEST_F(ToolBarTest, AConfirmedPurchaseSurvivesAnotherCameraMove) {
    Choose(kPanda, "buy");
    DragBy(3, 0);
    Tap("confirm");
    zoo().TweenCameraFocus(kZero, 0);

    Wait("MHomePanel");
    EXPECT_TRUE(RecordOf(kPanda)->uiPlacement());
    EXPECT_EQ(gold(), 10);
}

TEST_F(ToolBarTest, ANewBuildingKeepsOffTheOneThatIsSelected) {
    SetPlayerLevel(2);
    Own(kKiosk);
    const Vec3 place = V::RowData<BuildingRowData>(kPanda)->defPos;
    MBuildingModel& kiosk = *zoo().GetBuildingModel(kKiosk);
    // Puts the kiosk on the panda's default place and saves it there, so that the panda has to
    // look for another spot.
    kiosk.gameobject()->SetPosition(place);
    kiosk.SavePos();
    zoo().TweenCameraFocus(place, 0);
    RunSeconds(2);
    session().Tap(WindowPointOf(place));
    ASSERT_TRUE(kiosk.inSelect());

    Choose(kPanda, "buy");
    EXPECT_GE(glm::distance(zoo().activeBuilding()->position(), place), 6);
}

TEST_F(ToolBarTest, CancellingKeepsAResearchedBuildingInStock) {
    // The record exists before any placing, so cancel must leave it, and placing the building
    // costs nothing: the gold stays at 50.
    zoo().sceneData().CreatBuildingData(kBlueprintBuilding);
    Choose(kBlueprintBuilding, "set_able");
    Tap("cancel");
    Wait("MHomePanel");
    ASSERT_TRUE(RecordOf(kBlueprintBuilding));

    Choose(kBlueprintBuilding, "set_able");
    Tap("confirm");
    Wait("MHomePanel");
    EXPECT_TRUE(RecordOf(kBlueprintBuilding)->uiPlacement());
    EXPECT_EQ(gold(), 50);
}

TEST_F(ToolBarTest, MovesUpgradesAndTakesBack) {
    SetPlayerLevel(4);
    Own(kKiosk);
    const Vec3 start = RecordOf(kKiosk)->latestPos();

    Lift(kKiosk);
    EXPECT_FALSE(CanTap("MSceneToolsPanel/upgrade")) << "its upgrade comes at level 5";
    DragBy(1, 0);
    Tap("cancel");
    RunSeconds(0.5);
    EXPECT_EQ(zoo().GetBuildingModel(kKiosk)->position(), start);

    Lift(kKiosk);
    DragBy(1, 0);
    Tap("confirm");
    // One step of DragBy is one cell, which is 2 units wide.
    EXPECT_EQ(RecordOf(kKiosk)->latestPos(), start + Vec3(2, 0, 0));
    EXPECT_EQ(gold(), 50);

    SetPlayerLevel(5);
    Lift(kKiosk);
    Shot("tool_bar_full");
    Tap("MSceneToolsPanel/upgrade");
    Tap("MRequestCoinPanel/close");
    Wait("MHomePanel");

    // The upgrade costs 100. With the 50 gold held before, the button led to MRequestCoinPanel;
    // now it goes through and leaves 0.
    SetCount(EItem::GOLD, 100);
    Lift(kKiosk);
    Tap("MSceneToolsPanel/upgrade");
    Wait("MHomePanel");
    EXPECT_EQ(RecordOf(kKiosk)->uiLevel(), 1);
    EXPECT_EQ(gold(), 0);

    Lift(kKiosk);
    Tap("take_back");
    // Taking back removes only the model; the record stays bought and keeps its level for the next
    // placing.
    EXPECT_FALSE(zoo().GetBuildingModel(kKiosk));
    EXPECT_TRUE(RecordOf(kKiosk)->dataBought());
    EXPECT_EQ(RecordOf(kKiosk)->dataLevel(), 1);
}

TEST_F(ToolBarTest, NamesATappedBuildingAndALockedArea) {
    const Vec3 pond = zoo().spraypondMoodel()->position();
    zoo().TweenCameraFocus(pond + Vec3(-8, 0, 0), 0);
    RunSeconds(2);

    session().Tap(WindowPointOf(pond));
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("Can be upgraded"));
    Shot("selected_building");

    session().Tap(WindowPointOf(zoo().GetArea(10002)->gameobject()->position() + Vec3(4, 0, 4)));
    RunSeconds(0.6);
    EXPECT_FALSE(Shows("Can be upgraded"));
    EXPECT_TRUE(Shows("Opens at zoo level"));
    Shot("area_card");

    // By the end of this wait 3.8 seconds have passed since the tap, and the card has gone by
    // itself.
    RunSeconds(3.2);
    EXPECT_FALSE(Shows("Opens at zoo level"));
}

}  // namespace
}  // namespace Menagerie
