#pragma once

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/host/input.h"
#include "tests/game_support/loaded_game_test.h"

namespace Testing {

using namespace Menagerie;

/// A new player's park, with no panel in the way.
class ParkTest : public LoadedGameTest {
protected:
    static constexpr int kPandas = 20001;     ///< 4 × 4 cells; cannot be taken back; 40 gold and 20 experience.
    static constexpr int kFlowerBed = 40001;  ///< One cell; up to three.
    static constexpr int kPagoda = 50001;     ///< From a blueprint.
    static constexpr int kPandaArea = 10001;
    static constexpr int kElephantArea = 10002;  ///< Opens at level 4.

    static MBussinessScene& zoo() { return *MBussinessScene::Current(); }
    static MSceneData& record() { return *MSceneData::Zoo(); }

    /// Without the events that would bring up panels.
    static void SetCount(EItem item, int count) { M::ItemModule().ModifyItemNum(item, count, /*isInit=*/true); }

    /// A building that is bought, placed and at rest.
    static MBuildingModel& Stand(int key) {
        const auto data = record().CreatBuildingData(key);
        data->DataBuy();
        data->UIBuy();
        data->DataSet();
        data->UISet();
        return *zoo().CreateBuildingModel(data);
    }

    void LookAt(Vec3 point) {
        bool hasArrived = false;
        zoo().TweenCameraFocus(point, 0, {*this, [&] { hasArrived = true; }});
        ASSERT_TRUE(RunUntil([&] { return hasArrived; }));
        RunFrames();
    }

    // One finger, on a point of the ground.
    void Press(Vec3 point) { Step(Input::QueuePress, point); }
    void MoveTo(Vec3 point) { Step(Input::QueueMove, point); }
    void Release(Vec3 point) { Step(Input::QueueRelease, point); }
    void TapGround(Vec3 point) {
        Press(point);
        Release(point);
        RunFrames();
    }

private:
    void Step(void (*queue)(int, Vec2), Vec3 point) {
        queue(0, zoo().rig().ScreenPointOf(point));
        RunFrames();
    }
};

}  // namespace Testing
