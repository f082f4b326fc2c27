/*
 * Drives single building models through touch, edit, purchase, upgrade and deletion. Press, MoveTo
 * and Release imitate a finger: a short press selects, a long one lifts a building that can be
 * moved, and activeBuilding tells which one is in hand. TryOut makes a model and puts it in edit,
 * after which a test either buys and sets it or has the park give it up.
 */
#include "framework/ui/v_ui_module.h"
#include "game/progression/task_panel/m_game_task_panel.h"
#include "game/zoo/scene/m_model_touch_action.h"
#include "platform/physics/box_collider.h"
#include "tests/game/zoo/scene/park_test.h"

namespace Testing {
namespace {

class BuildingModelTest : public ParkTest {
protected:
    MBuildingModel& TryOut(const std::shared_ptr<MBuildingData>& data) {
        MBuildingModel& model = *zoo().CreateBuildingModel(data);
        model.Edit(true);
        // The frames let the footprint be tested, without which Set refuses the model.
        RunFrames(10);
        return model;
    }

    static int ShownModels(const MBuildingModel& model) {
        // Counts the box colliders under the model, so an old body left beside the upgraded one
        // would show up as a second.
        return std::ssize(model.gameobject()->GetAllInChildren<BoxCollider>());
    }
};

TEST_F(BuildingModelTest, ATapSelectsAndATapOnTheGroundDeselects) {
    MBuildingModel& pond = *zoo().spraypondMoodel();
    MBuildingModel& gate = *zoo().doorBuildingModel();
    TapGround(pond.position());
    EXPECT_EQ(zoo().activeBuilding(), &pond);
    TapGround(gate.position());
    EXPECT_EQ(zoo().activeBuilding(), &gate);
    EXPECT_FALSE(pond.inSelect());
    TapGround({5, 0, 6});
    EXPECT_FALSE(zoo().activeBuilding());

    Press(pond.position());
    RunSeconds(1);
    Release(pond.position());
    EXPECT_FALSE(zoo().activeBuilding()) << "too slow for a tap, and the pond cannot be lifted";
}

TEST_F(BuildingModelTest, NeitherATapNorADragActsWhileAPanelIsOnItsWay) {
    const Vec3 pond = zoo().spraypondMoodel()->position();
    LookAt(pond);
    const Vec3 focus = zoo().rig().focus();
    for (const bool isOnItsWay : {true, false}) {
        SCOPED_TRACE(isOnItsWay ? "on its way" : "nothing on its way");
        // Only the first round opens a panel. The second makes the same touches with none waiting,
        // to show that they do act otherwise.
        if (isOnItsWay) V::UIModule().OpenPanel<MGameTaskPanel>();
        TapGround(pond);
        EXPECT_EQ(zoo().activeBuilding() != nullptr, !isOnItsWay);
        Press(pond + Vec3(3, 0, 0));
        MoveTo(pond);
        Release(pond);
        EXPECT_EQ(zoo().rig().focus() != focus, !isOnItsWay);
        // Had the panel arrived meanwhile, the first round would prove nothing about one that is
        // still on its way.
        ASSERT_EQ(V::UIModule().IsAnyDynamicPanelWaiting(), isOnItsWay) << "still, when the touches are over";
        V::UIModule().ClosePanel<MGameTaskPanel>();
    }
}

TEST_F(BuildingModelTest, ALongPressLiftsABuildingAndTheSameFingerDragsIt) {
    MBuildingModel& bed = Stand(kFlowerBed);
    const Vec3 home = bed.position();
    LookAt(home);
    std::vector<float> progress;
    zoo().onPressingBuilding.Subscribe(*this, [&](MBuildingModel&, float value) { progress.push_back(value); });

    Press(home);
    RunSeconds(0.7);
    ASSERT_TRUE(bed.inEditing());
    // Progress starts near a sixth and closes with -1, which tells listeners that the press is
    // over.
    EXPECT_NEAR(progress.front(), 1 / 6.0f, 0.03f);
    EXPECT_EQ(progress.back(), -1);

    const Vec3 focus = zoo().rig().focus();
    MoveTo({13, 0, 12.5f});
    EXPECT_NE(bed.editFlag(), 0) << "on the walkway";
    MoveTo({17.4f, 0, 4.6f});
    Release({17.4f, 0, 4.6f});
    EXPECT_EQ(bed.editFlag(), 0);
    EXPECT_EQ(zoo().rig().focus(), focus);

    bed.SavePos();
    // (17.4, 4.6) snaps to the centre of its cell, x 16 to 18 and z 4 to 6. SavePos stores that
    // target, not the point the model has reached so far.
    EXPECT_EQ(bed.data()->latestPos(), Vec3(17, 0, 5)) << "on the grid, although it is still sliding";
}

TEST_F(BuildingModelTest, OnlyABriefAndStillPressIsATap) {
    MBuildingModel& pond = *zoo().spraypondMoodel();
    const Vec3 spot = pond.position();
    MModelTouchAction& touch = *pond.gameobject()->Get<MModelTouchAction>();
    std::string heard;
    touch.onMouseEnter.Subscribe(*this, [&] { heard += "down "; });
    touch.onPress.Subscribe(*this, [&] { heard += "tap "; });
    touch.onLongPress.Subscribe(*this, [&] { heard += "long "; });
    touch.onPressExit.Subscribe(*this, [&] { heard += "up"; });
    LookAt(spot);

    // 0.05 seconds is a tap, 0.35 is too long for a tap and too short for a lift, and 0.7 is a
    // long press, after which onPressExit stays silent.
    for (const auto& [seconds, expected] : {std::pair(0.05, "down tap up"), {0.35, "down up"}, {0.7, "down long "}}) {
        Press(spot);
        RunSeconds(seconds);
        Release(spot);
        // The exchange empties the string, so each press starts afresh.
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
}

TEST_F(BuildingModelTest, APurchaseLocksTheParkUntilItsExperienceHasArrived) {
    const auto data = record().CreatBuildingData(kPandas);
    MBuildingModel& pandas = *zoo().CreateBuildingModel(data);
    EXPECT_FALSE(pandas.Set()) << "never tested";
    // Asks for a model of the same data again. The test goes on with pandas, so it relies on
    // getting the same model back.
    TryOut(data);

    int callbacks = 0;
    const MBuildingModel::Done count{*this, [&](MBuildingModel&) { ++callbacks; }};
    // Buy comes before Set, and && skips Set when Buy fails. Each reports once through count,
    // which makes the 2 expected below.
    ASSERT_TRUE(pandas.Buy(count) && pandas.Set(count));
    zoo().UnActiveBuildingModel();
    EXPECT_FALSE(zoo().enabledSceneTouch());
    EXPECT_EQ(Count(EItem::CURRENT_EXP), 0);
    ASSERT_TRUE(RunUntil([] { return zoo().enabledSceneTouch(); }));
    EXPECT_EQ(Count(EItem::CURRENT_EXP), 20);
    EXPECT_EQ(callbacks, 2);

    zoo().UpgradeBuilding(pandas, true, count);
    ASSERT_TRUE(RunUntil([&] { return callbacks == 3; }));
    EXPECT_EQ(data->uiLevel(), 1);
    EXPECT_EQ(ShownModels(pandas), 1);
}

TEST_F(BuildingModelTest, ANewBuildingStepsAsideFromOneThatStands) {
    const Vec3 taken = Stand(kFlowerBed).position();
    RunFrames(10);
    const MBuildingModel& second = TryOut(record().CreatBuildingData(kFlowerBed));
    EXPECT_EQ(glm::distance(second.data()->latestPos(), taken), 2);
    EXPECT_EQ(second.editFlag(), 0);
}

TEST_F(BuildingModelTest, GivingUpDeletesOnlyTheRecordThatTheAttemptMade) {
    const auto offered = record().CreatBuildingData(kPandas);
    // The mark is what lets the park drop the record along with the model; the pagoda's record
    // below lacks it and stays.
    offered->MarkProvisional();
    TryOut(offered);
    zoo().StartMahjong();
    zoo().ExitMahjong();
    EXPECT_FALSE(zoo().GetBuildingModel(kPandas));
    EXPECT_FALSE(record().buildingDict().HasData(kPandas));

    TryOut(record().CreatBuildingData(kPagoda));
    zoo().UnActiveBuildingModel();
    EXPECT_FALSE(zoo().GetBuildingModel(kPagoda));
    EXPECT_TRUE(record().buildingDict().HasData(kPagoda));
}

TEST_F(BuildingModelTest, AModelThatIsDeletedInMidAirGoesBackAsItWasMade) {
    MBuildingModel& bed = Stand(kFlowerBed);
    const std::shared_ptr<MBuildingData> data = bed.data();
    LookAt(bed.position());
    // This Ref has to outlast the model: the collider is looked at again after the deletion, when
    // its position, scale and size must be back as they were.
    const Ref<BoxCollider> collider = bed.gameobject()->GetInChildren<BoxCollider>();
    const Vec3 size = collider->size();
    Press(bed.position());
    RunSeconds(0.7);
    ASSERT_GT(collider->node().localPosition().y, 0);

    zoo().DeleteBuildingModel(*data);
    RunSeconds(0.5);
    EXPECT_FALSE(zoo().activeBuilding());
    EXPECT_EQ(collider->node().localPosition(), kZero);
    EXPECT_EQ(collider->node().localScale(), kOne);
    EXPECT_EQ(collider->size(), size);
}

TEST_F(BuildingModelTest, PanningAwayFromABuildingInEditGivesItUp) {
    // A Ref tests false once its model is deleted, which a plain reference could not tell. The
    // loop ends there, or after four drags.
    const Ref<MBuildingModel> pandas = TryOut(record().CreatBuildingData(kPandas));
    LookAt(pandas->position());
    for (int i = 0; i < 4 && pandas; ++i) Do("drag 200 300 1000 300");
    EXPECT_FALSE(pandas);
    EXPECT_FALSE(zoo().activeBuilding());
}

}  // namespace
}  // namespace Testing
