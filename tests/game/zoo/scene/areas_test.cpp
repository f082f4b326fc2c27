/*
 * Checks how locked areas of the park are selected and opened, and how a free place for a
 * footprint is found. ReachLevel sets the level that earns an area, OpenEarnedArea opens it along
 * with a camera move, and OutputData or GetAdaptBuildingPosition searches lawns for room. Cells
 * are 2 units wide, and colliders on the Building layer take them up, so Block can fill ground
 * without a real building.
 */
#include "game/foundation/constants/e_layer.h"
#include "game/zoo/buildings/m_building_machine.h"
#include "game/zoo/scene/m_area.h"
#include "platform/host/application.h"
#include "platform/scene/scene.h"
#include "tests/game/zoo/scene/park_test.h"

namespace Testing {
namespace {

constexpr LayerMask kBuildings = MaskOf(ELayer::Building);

class AreasTest : public ParkTest {
protected:
    /// Covers the ground between two corners as a building would.
    static void Block(Vec2 from, Vec2 to) {
        const Ref<Node> node = Node::Create("obstacle");
        node->SetLayer(ELayer::Building);
        node->SetPosition({(from.x + to.x) / 2, 0, (from.y + to.y) / 2});
        // Block({16, 2}, {28, 10}) makes a box of 12 by 8 units around (22, 0, 6). It stays in the
        // scene after the local Ref is gone, and the searches that follow depend on that.
        node->Add<BoxCollider>()->SetSize({to.x - from.x, 1, to.y - from.y});
    }

    static void ReachLevel(int level) {
        SetCount(EItem::LEVEL, level);
        // Raised together, so that no reached level is left waiting to be shown.
        SetCount(EItem::SHOW_LEVEL, level);
    }
};

TEST_F(AreasTest, ATappedLockedAreaIsSelectedForThreeSecondsOrUntilATapElsewhere) {
    MArea* active = nullptr;
    zoo().onActiveArea.Subscribe(*this, [&](MArea* area) { active = area; });
    const Vec3 locked{-14, 0, 12};
    LookAt({-8, 0, 10});

    TapGround(locked);
    RunSeconds(2);
    // A second tap starts the three seconds anew: the area is still active 2 seconds after it, 4
    // after the first, and released by 3.1.
    TapGround(locked);
    RunSeconds(2);
    EXPECT_EQ(active, zoo().GetArea(kElephantArea));
    RunSeconds(1.1);
    EXPECT_EQ(active, nullptr);

    TapGround(locked);
    TapGround({-1, 0, 6});
    EXPECT_EQ(active, nullptr);
}

TEST_F(AreasTest, ClosingTheLevelUpPanelOpensTheAreaAndReturnsHome) {
    ReachLevel(3);
    M::ItemModule().ModifyItemNum(EItem::CURRENT_EXP, 70);
    Wait("MLevelUpPanel");
    RunSeconds(3);
    Do("tap 640 640");
    EXPECT_TRUE(RunUntil([] { return record().IsAreaShown(kElephantArea); }));
    EXPECT_TRUE(IsOpen("MHomePanel"));
}

TEST_F(AreasTest, AnEarnedAreaOpensAndHomeReturnsAlsoWhenTheCameraIsCalledAway) {
    ReachLevel(4);
    zoo().OpenEarnedArea();
    RunFrames(5);
    zoo().TweenCameraFocus(kZero, 0);
    Wait("MHomePanel");
    EXPECT_TRUE(zoo().GetArea(kElephantArea)->data().dataOpen());
}

TEST_F(AreasTest, TheWaterSuitsTheQualityLevelAtWhichItIsMade) {
    const Ref<Node> pond = Scene::Current().Find("High")->parent();
    for (const int level : {2, 3}) {
        Application::SetQualityLevel(level);
        // The water is chosen when a pond is made, so each quality level needs a new clone.
        const Ref<Node> water = pond->Clone();
        EXPECT_EQ(water->Find("High")->activeSelf(), level == 3);
        EXPECT_EQ(water->Find("Medium")->activeSelf(), level == 2);
    }
}

TEST_F(AreasTest, OneAreaOpensAtATimeAndLeavesNothingOfItsLock) {
    ReachLevel(8);
    MArea& elephants = *zoo().GetArea(kElephantArea);
    zoo().OpenEarnedArea();
    EXPECT_FALSE(zoo().enabledSceneTouch());
    // dataOpen turns true before uiOpen does, which is why the two are awaited in this order, with
    // a shot in between.
    ASSERT_TRUE(RunUntil([&] { return elephants.data().dataOpen(); }));
    RunSeconds(0.6);
    Shot("area_opening");
    ASSERT_TRUE(RunUntil([&] { return elephants.data().uiOpen(); }));
    Shot("area_open");

    EXPECT_FALSE(CastDown({-18, 0, 12}, MaskOf(ELayer::LockAera)));
    EXPECT_TRUE(elephants.OutputData({4, 4}, std::nullopt, kBuildings));
    EXPECT_FALSE(zoo().GetArea(10003)->data().dataOpen());

    // The next one opens even when its camera move is cut short.
    zoo().OpenEarnedArea();
    zoo().TweenCameraFocus(kZero, 0);
    EXPECT_TRUE(zoo().GetArea(10003)->data().dataOpen());
}

TEST_F(AreasTest, AFootprintIsFittedNearItsWishThenOnTheOtherLawnThenInAnotherArea) {
    const auto fit = [](Vec3 wish, glm::ivec2 size) {
        return MTools::GetAdaptBuildingPosition(zoo(), wish, size, kBuildings);
    };
    MArea& pandas = *zoo().GetArea(kPandaArea);
    EXPECT_EQ(pandas.OutputData({1, 1}, std::nullopt, kBuildings), Vec3(9, 0, 3));
    EXPECT_EQ(pandas.OutputData({2, 2}, std::nullopt, kBuildings), Vec3(10, 0, 4));
    // A wish outside the lawn is drawn to the nearest cell, here the corner at x 26 to 28 and z 2
    // to 4.
    EXPECT_EQ(pandas.OutputData({1, 1}, Vec2(99, -99), kBuildings), Vec3(27, 0, 3));
    // The lawns are only four cells deep, too few for five.
    EXPECT_EQ(pandas.OutputData({5, 5}, std::nullopt, kBuildings), std::nullopt);

    Block({16, 2}, {28, 10});
    // On this lawn x 8 to 16 is still free, and the cell there nearest to 17 is centred on 15.
    EXPECT_EQ(fit({17, 0, 5}, {1, 1}), Vec3(15, 0, 5));
    Block({8, 2}, {16, 10});
    EXPECT_GT(fit({17, 0, 5}, {1, 1}).value().z, 14);
    Block({8, 14}, {28, 22});
    EXPECT_EQ(fit({17, 0, 5}, {1, 1}), std::nullopt);

    ReachLevel(4);
    zoo().GetArea(kElephantArea)->OpenArea();
    ASSERT_TRUE(RunUntil([] { return record().IsAreaShown(kElephantArea); }));
    EXPECT_LT(fit({17, 0, 5}, {1, 1}).value().x, -8);
}

TEST_F(AreasTest, BoxesOfOneSizeEachHaveTheirOwnFloor) {
    // A box as large as a lawn, listed before the lawns, whose first cells lie partly under another holder's floor.
    const auto addBox = [](const Ref<Node>& parent, Vec3 at, Vec3 size) {
        const Ref<Node> box = Node::Create("floor", parent);
        box->SetLayer(ELayer::OpenAera);
        box->SetPosition(at);
        box->Add<BoxCollider>()->SetSize(size);
        return box;
    };
    MArea& pandas = *zoo().GetArea(kPandaArea);
    addBox(pandas.gameobject(), {110, 0, 104}, {20, 0.1f, 8})->SetAsFirstSibling();
    // Covers x 100 to 101 above the box, so part of the first column lies under a stranger's
    // floor. The first cell that is wholly the pandas' own is centred on x 103.
    addBox(Node::Create("stranger"), {100.5f, 1, 104}, {1, 0.1f, 8});

    EXPECT_EQ(pandas.OutputData({1, 1}, std::nullopt, kBuildings), Vec3(103, 0, 101));
    Block({100, 100}, {120, 108});
    EXPECT_EQ(pandas.OutputData({1, 1}, std::nullopt, kBuildings), Vec3(9, 0, 3));
}

TEST_F(AreasTest, TheFootprintTestNamesEachBlockedCell) {
    BuildingRowData row;
    row.size = {3, 2};
    const auto blocked = [&](Vec3 at) { return MBuildingEditState::CheckBuildingFlagByPosition(row, at, kBuildings); };

    EXPECT_EQ(blocked({11, 0, 4}), 0);
    // Bits run along x first, then z. The footprint of 3 by 2 cells around x 9 spans 6 to 12 and
    // the lawn begins at 8, so the first cell of each row is off: bits 0 and 3.
    EXPECT_EQ(blocked({9, 0, 4}), 0b001'001) << "over the lawn's edge";
    EXPECT_EQ(blocked({-17, 0, 4}), 0b111'111) << "in a locked area";
    Block({12, 4}, {14, 6});
    // The block covers the third cell of the second row: 2 + 3 * 1 gives bit 5.
    EXPECT_EQ(blocked({11, 0, 4}), 0b100'000);
}

}  // namespace
}  // namespace Testing
