/*
 * Checks what the home screen offers as the player moves on: the door with its countdown, the
 * building mark and the dollar video. Each test sets stage, level or buildings directly, lets the
 * screen catch up by running frames or by Reopen, and then looks at what is shown or can be
 * tapped.
 */
#include "game/home/m_home_panel.h"
#include "platform/services/phone_bridge.h"
#include "tests/game_support/builder_test.h"

namespace Menagerie {
namespace {

class HomeScreenTest : public Testing::BuilderTest {
protected:
    void Reopen() {
        V::Panel<MHomePanel>()->CloseSelf();
        RunSeconds(0.3);
        GoHome();
    }

    bool IsBuildingMarkOn() {
        RunSeconds(0.5);
        // Judged by scale, after half a second for it to settle: above half size counts as on.
        return V::Panel<MHomePanel>()->gameobject()->FindDeep("building_mark")->localScale().x > 0.5f;
    }
};

TEST_F(HomeScreenTest, TheDoorArrivesWithItsFeatureAndCountsDown) {
    EXPECT_FALSE(CanTap("door"));
    SetCount(EItem::GAMESTAGE, 6);
    RunFrames(30);
    EXPECT_TRUE(CanTap("door"));
    EXPECT_TRUE(Shows("Ready!"));
    Shot("home_ready");

    zoo().sceneData().DoBussessAtPoint(EBussessPhase::Entry, 0);
    RunFrames(31);
    // The last digit is left open, so 50 to 59 seconds pass; the 300 seconds added below then end
    // the wait.
    EXPECT_TRUE(Shows("00:04:5"));
    EXPECT_FALSE(Shows("Ready!"));

    Do("clock 300");
    RunFrames(30);
    EXPECT_TRUE(Shows("Ready!"));
}

TEST_F(HomeScreenTest, TheBuildingMarkIsOnWhileThereIsSomethingToBuyOrUpgrade) {
    EXPECT_TRUE(IsBuildingMarkOn());

    Own(kPanda);
    for (const int key : {EBuildingKey::Pond, EBuildingKey::Doors}) {
        RecordOf(key)->DataUpgrade();
    }
    RecordOf(EBuildingKey::Pond)->UIUpgrade();
    Reopen();
    EXPECT_FALSE(IsBuildingMarkOn());

    SetPlayerLevel(2);
    EXPECT_TRUE(IsBuildingMarkOn());
}

TEST_F(HomeScreenTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    EXPECT_FALSE(CanTap("advideodollar"));
    SetCount(EItem::GAMESTAGE, 12);
    Reopen();
    Shot("home_video");
    const int before = Count(EItem::DOLLAR);

    // Cancel must come first: the count before is taken once, so a paid video would spoil the
    // check for a cancelled one.
    for (const Reply reply : {Reply::Cancel, Reply::Succeed}) {
        PhoneBridge::Current().adReply = reply;
        Tap("advideodollar");
        RunSeconds(3);
        EXPECT_FALSE(IsOpen("MDoingPanel"));
        EXPECT_EQ(Count(EItem::DOLLAR) > before, reply == Reply::Succeed);
    }
}

}  // namespace
}  // namespace Menagerie
