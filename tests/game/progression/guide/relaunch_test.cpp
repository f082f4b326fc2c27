/*
 * Leaves the game in the middle of the tutorial and launches it again, once for each listed step.
 * The first run plays up to that step, and the second goes on from whatever the first has saved.
 * It must end at a home screen without a guide and without a logged error, whichever steps come on
 * the way.
 */
#include "tests/game/progression/guide/guide_test.h"

namespace Menagerie {
namespace {

/// Quits at one step. Each case starts at that step's stage, with the buildings that a player has by then.
struct Quitting {
    int stage;
    int atStep;
};

class GuideRelaunchTest : public GuideTest, public testing::WithParamInterface<Quitting> {
protected:
    /// Obeys while the guide speaks, and otherwise does what a player would. Stops at that step, or free at home.
    void PlayOn(int untilStep = 0) {
        // Home must be open to taps in four turns running, 20 frames each, before it counts as
        // free. A step that comes a little late is thus still obeyed.
        for (int turn = 0, turnsAtHome = 0; turnsAtHome < 4; ++turn) {
            ASSERT_LT(turn, 200) << "stranded at " << Do("panels").Dump();
            RunFrames(20);
            turnsAtHome = CanTap("MHomePanel/play") ? turnsAtHome + 1 : 0;
            if (shownKey() != 0) {
                if (player().WaitForGuideStep() == untilStep) return;
                player().ObeyGuide();
            } else if (player().IsPlayable()) {
                player().MakeMove();
            } else {
                for (const char* control : {"confirm", "MGameTaskPanel/close", "MSevenDayPanel/close",
                                            "MDailyRewardPanel/tap", "MLevelUpPanel/bg", "MDesignHousePanel/leave"}) {
                    if (CanTap(control)) Tap(control);
                }
            }
        }
        // The loop ends only at a free home, so a step that was asked for has been missed.
        EXPECT_EQ(untilStep, 0) << "that step never came";
    }
};

TEST_P(GuideRelaunchTest, LeadsBackToAFreeHomeScreen) {
    const auto [stage, atStep] = GetParam();
    Load();
    SetCount(EItem::GAMESTAGE, stage);
    // Enough for the panda lesson, which is withdrawn at 39 gold.
    SetCount(EItem::GOLD, 100);
    if (stage > 2) Own(kPanda);
    if (stage >= 20) {
        RecordOf(EBuildingKey::DesignHouse)->DataUpgrade();
        RecordOf(EBuildingKey::DesignHouse)->UIUpgrade();
    }

    LaunchAndPlay();
    PlayOn(atStep);
    // Launches over the running game, with the step still on show.
    LaunchAndPlay();
    PlayOn();
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

// Cases are named after their step, and names must be unique, so a step can be listed only once.
INSTANTIATE_TEST_SUITE_P(, GuideRelaunchTest,
                         testing::Values(Quitting{1, 1001}, Quitting{1, 1002}, Quitting{1, 10010}, Quitting{1, 10011},
                                         Quitting{1, 10021}, Quitting{1, 10023}, Quitting{1, 10030}, Quitting{2, 10040},
                                         Quitting{2, 10041}, Quitting{2, 10050}, Quitting{2, 10051}, Quitting{3, 10070},
                                         Quitting{3, 10071}, Quitting{4, 1003}, Quitting{4, 1004}, Quitting{4, 1005},
                                         Quitting{6, 10060}, Quitting{6, 10061}, Quitting{20, 1006},
                                         Quitting{20, 1007}),
                         [](const auto& each) { return std::to_string(each.param.atStep); });

}  // namespace
}  // namespace Menagerie
