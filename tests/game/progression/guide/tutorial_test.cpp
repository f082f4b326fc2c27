/*
 * Plays the tutorial as shipped, once in each of five languages, and takes a picture of every
 * step. Obey waits for a step, hands it to AtStep for the checks, and only then does what it asks.
 * One test follows the story from the welcome to the design house, and the other goes through the
 * lessons inside the levels. Raising the stage stands in for the levels played in between.
 */
#include "framework/core/e_player_prefs.h"
#include "framework/core/system_language.h"
#include "game/home/m_home_pop_ui_helper.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"
#include "platform/io/preferences.h"
#include "tests/game/progression/guide/guide_test.h"

namespace Menagerie {
namespace {

using testing::IsEmpty;

/// Plays the shipped steps in one language. At each it presses back, which must change nothing.
class TutorialTest : public GuideTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    // The language is handed to Launch itself, so that the game starts in it.
    void SetUp() override {
        GuideTest::SetUp();
        Launch([] { Prefs().SetInt(EPlayerPrefs::Pre_language, static_cast<int>(GetParam())); });
    }
    // An error logged anywhere in the run fails the test, even if each step came as expected.
    void TearDown() override { EXPECT_THAT(logs().errors(), IsEmpty()); }

    // Runs after the step has come and before it is obeyed. The 20 frames give a wrong reaction to
    // the back key time to show.
    void AtStep(int key) override {
        Do("key back");
        RunFrames(20);
        EXPECT_EQ(shownKey(), key);
        ExpectTextsFit();
        Shot(fmt::format("guide_{}_{}", static_cast<int>(GetParam()), key));
    }
};

TEST_P(TutorialTest, TheFirstMinutes) {
    PressPlay();
    Obey({1001, 1002, 10010, 10011, 10020, 10021, 10022, 10023});
    // The lesson ends with the level unfinished, and the next step comes only after the win.
    player().WinLevel();
    Obey({10030, 10040, 10041});
    WaitForEditBar();
    Tap("confirm");
    Obey({10050, 10051});
    Wait("MDayAndNightPanel");
    Wait("MHomePanel");
    ExpectFreeAtHome();

    SetCount(EItem::GAMESTAGE, 3);
    Obey({10070, 10071});
    Tap("MGameTaskPanel/close");
    ExpectFreeAtHome();

    SetCount(EItem::GAMESTAGE, 4);
    Obey({1003, 1004, 1005});
    WaitForEditBar();
    DragBy(2, 0);
    Tap("confirm");
    ExpectFreeAtHome();

    SetCount(EItem::GAMESTAGE, 6);
    // Read before the steps, because following them is what earns the dollars.
    const int dollars = Count(EItem::DOLLAR);
    Obey({10060, 10061});
    EXPECT_TRUE(RunUntil([&] { return Count(EItem::DOLLAR) > dollars; }));
    ExpectFreeAtHome();
    RunSeconds(3);

    SetCount(EItem::GAMESTAGE, 20);
    SkipLoginRewards();
    MHomePopUIHelper::OpenHomeAndCheckPopPanel();
    // The house's experience brings a level, and the keeper lets that be celebrated first.
    Wait("MLevelUpPanel");
    RunSeconds(2);
    EXPECT_FALSE(guide().acceptsInput());
    Tap("MLevelUpPanel/bg");
    Obey({1006, 1007});
    Tap("MDesignHousePanel/leave");
    ExpectFreeAtHome();
}

TEST_P(TutorialTest, BoostersAndObstacles) {
    PressPlay();
    Obey({1001, 1002});
    // Or it would build itself between two of these levels.
    RecordOf(EBuildingKey::DesignHouse)->DataUpgrade();
    RecordOf(EBuildingKey::DesignHouse)->UIUpgrade();
    auto& driver = MahjPlayGameLogic::MGamePlaySingle::Current();

    // Each pair is a stage and the step that its level must bring.
    const std::pair<int, int> lessons[] = {{2, 10080},  {4, 10081},  {7, 10090},  {9, 10082},
                                           {16, 10091}, {17, 10083}, {26, 10092}, {41, 10093}};
    for (const auto& [stage, key] : lessons) {
        // Ends when no panel is left to close, so every lesson starts from the same screen.
        while (VPanel* top = V::UIModule().GetTopPanel({V::Panel<MSceneToolsPanel>()}, false))
            V::UIModule().ClosePanel(top, true);
        SetCount(EItem::GAMESTAGE, stage);
        driver.StartGame();
        Obey({key});
        player().WaitUntilPlayable();
        // Counted after the lesson, so that tiles matched under guidance do not pass for the
        // player's own.
        const std::size_t tiles = player().Look().size();
        // A move need not clear a pair at once, so up to ten are made, stopping at the first that
        // takes tiles away.
        for (int move = 0; move < 10 && player().Look().size() >= tiles; ++move) player().MakeMove();
        EXPECT_LT(player().Look().size(), tiles) << "the board is the player's again after " << key;

        // No step of the park is due at stage 5.
        SetCount(EItem::GAMESTAGE, 5);
        driver.EndGame();
        // The next level must not start before this one has left the game area.
        ASSERT_TRUE(RunUntil([&] { return !driver.IsInGameArea(); }));
        RunSeconds(1);
    }
}

INSTANTIATE_TEST_SUITE_P(, TutorialTest,
                         testing::Values(SystemLanguage::English, SystemLanguage::French, SystemLanguage::German,
                                         SystemLanguage::Portuguese, SystemLanguage::Spanish));

}  // namespace
}  // namespace Menagerie
