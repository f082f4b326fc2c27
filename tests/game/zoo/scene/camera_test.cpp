/*
 * Moves the park's camera by drags, wheel notches and scripted moves, and reads the result back
 * from the rig. The tests also watch scene touch, which a move can lock and its end must give
 * back. Frames have to run between an input and its check, since the camera travels over time.
 */
#include "tests/game/zoo/scene/park_test.h"

namespace Testing {
namespace {

class ZooCameraTest : public ParkTest {
protected:
    static const ZooCamera& rig() { return zoo().rig(); }

    // Sends the notches one by one, with the sign as direction: Wheel(-30) runs "wheel -1" thirty
    // times with 6 frames after each, then gives the zoom a second to settle.
    void Wheel(int notches) {
        for (int i = 0; i < std::abs(notches); ++i) {
            Do(notches > 0 ? "wheel 1" : "wheel -1");
            RunFrames(6);
        }
        RunSeconds(1);
    }
};

TEST_F(ZooCameraTest, TheGroundFollowsAFingerAsFarAsTheWalls) {
    const float before = rig().ScreenPointOf(kZero).x;
    Do("drag 800 360 500 360");
    RunFrames(2);
    EXPECT_LT(rig().ScreenPointOf(kZero).x, before - 200);

    for (int i = 0; i < 12; ++i) Do("drag 640 650 640 150");
    const Vec3 corner = rig().focus();
    // The focus already rests at the wall, so one more drag may shift it by less than 0.1.
    Do("drag 640 650 640 150");
    EXPECT_LT(glm::distance(rig().focus(), corner), 0.1f);
    EXPECT_LT(corner.x, -25);
    EXPECT_GT(corner.x, -40);
}

TEST_F(ZooCameraTest, TheWheelZoomsWithinItsRangeAndTakesOverFromAFreeMoveOnly) {
    Do("tap 640 200");
    zoo().PlayFirstCameraAnimation();
    Wheel(30);
    EXPECT_NEAR(rig().distance(), ZooCamera::kNearest, 0.02f);
    Wheel(-30);
    EXPECT_NEAR(rig().distance(), ZooCamera::kFarthest, 0.02f);

    zoo().TweenerCameraDistance(35, 1, 0, {}, true);
    EXPECT_FALSE(zoo().enabledSceneTouch());
    // Touch is locked during this move, so the three notches must not alter its target of 35.
    Wheel(3);
    EXPECT_NEAR(rig().distance(), 35, 0.02f);
    EXPECT_TRUE(zoo().enabledSceneTouch());
}

TEST_F(ZooCameraTest, AMoveStartedByACallbackIsStillEndedByTheNext) {
    bool hasSecondArrived = false;
    const auto startSecond = [&] {
        zoo().TweenCameraFocus({5, 0, 40}, 0, {*this, [&] { hasSecondArrived = true; }}, true);
    };
    zoo().TweenCameraFocus({6, 0, 5}, 0, {*this, startSecond});
    RunSeconds(0.5);
    EXPECT_FALSE(zoo().enabledSceneTouch());

    // Replaces the second move before it arrives: its callback must stay silent, yet the touch it
    // locked must return.
    zoo().TweenCameraFocus({8, 0, 8}, 0);
    RunSeconds(4);
    EXPECT_FALSE(hasSecondArrived);
    EXPECT_LT(glm::distance(rig().focus(), Vec3(8, 0, 8)), 0.01f);
    EXPECT_TRUE(zoo().enabledSceneTouch());
}

TEST_F(ZooCameraTest, DuringALevelTheParkIsNeitherSeenNorTouched) {
    const Vec3 pond = zoo().spraypondMoodel()->position();
    TapGround(pond);
    ASSERT_TRUE(zoo().activeBuilding());

    zoo().StartMahjong();
    EXPECT_FALSE(zoo().activeBuilding());
    const Vec3 focus = rig().focus();
    TapGround(pond);
    Do("drag 800 360 500 360");
    EXPECT_FALSE(zoo().activeBuilding());
    EXPECT_EQ(rig().focus(), focus);

    zoo().ExitMahjong();
    RunSeconds(5.1);
    EXPECT_NEAR(rig().distance(), 33, 0.02f);
    TapGround(pond);
    EXPECT_TRUE(zoo().activeBuilding());
}

}  // namespace
}  // namespace Testing
