/*
 * Drives the panel that stands before a level with taps, keys and simulated time, and checks what
 * a start costs, which animal it promises and how long an upgrade lasts. Typically a test puts
 * item counts in place, opens the panel, acts on it, then reads the counts, the open panels and
 * the level driver. Helpers such as OpenEntry, Play and Shot come with Testing::LevelTest, which
 * serves here unchanged as the fixture.
 */
#include <set>

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/mahjong/ui/m_enter_game_panel.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/services/phone_bridge.h"
#include "tests/game_support/level_test.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr int kUpgradeStage = 22;

using EntryPanelTest = Testing::LevelTest;

TEST_F(EntryPanelTest, ExactlyTheFeeStartsTheLevel) {
    SetCount(EItem::DOLLAR, 50);
    OpenEntry(7);
    RunSeconds(0.5);
    Shot("entry");
    EXPECT_TRUE(Shows("Level 7"));
    EXPECT_FALSE(CanTap("[find][button]"));

    // The balance goes from 50 to 0, so having exactly the fee must be enough; a comparison that
    // asked for more would fail here.
    Play();
    EXPECT_EQ(Count(EItem::DOLLAR), 0);
}

TEST_F(EntryPanelTest, EachLevelDrawsAnOpenAreasAnimalAndIsPlayedForTheOneThatWasShown) {
    M::ItemModule().ModifyItemNum(EItem::LEVEL, 20, true);
    for (const auto& area : MSceneData::Zoo()->areaDict().GetDatas()) area->DataOpen();

    std::set<int> faces;
    for (int round = 0; round < 4; ++round) {
        OpenEntry(1);
        // Read before Play, because the board dealt afterwards has to hold exactly two tiles of
        // this face.
        const int face = driver().GetMTargetCardMsg()->UV_ID;
        Shot(fmt::format("entry_{}", face));
        Play();
        EXPECT_EQ(std::ranges::count(player().Look(), face, &Testing::TestPlayer::Tile::face), 2);
        faces.insert(face);
        driver().EndGame();
        WaitForZoo();
    }
    // Four rounds with the same face each time would leave one entry in the set.
    EXPECT_GT(faces.size(), 1u);
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

TEST_F(EntryPanelTest, ClosingItGoesHomeWhosePlayButtonBringsItBack) {
    OpenEntry(1);
    Do("key back");
    Tap("MHomePanel/play");
    Play();
    EXPECT_FALSE(IsOpen("MHomePanel"));
    player().WinLevel();
    Tap("collect");
    Wait("MHomePanel");
}

TEST_F(EntryPanelTest, OneTicketIsTakenHoweverOftenThePlayerTapsDuringItsFlight) {
    SetCount(EItem::TICKET, 2);
    const int dollars = Count(EItem::DOLLAR);
    OpenEntry(kUpgradeStage);
    RunSeconds(0.5);
    Shot("entry_ticket");
    ExpectTextsFit();

    const std::vector<std::string> controls{"play2ticket", "play2ticket", "[find][button]", "upgrade_help",
                                            "MEnterGamePanel/close_button"};
    // Each control is looked up again just before its tap, and value() throws if it can no longer
    // be tapped. So all five must still be found during the flight, yet only the first tap may
    // have an effect: 2 tickets become 1, not 0.
    for (const std::string& name : controls) session().Tap(Drive::FindTappable(name).value().rect.center());
    Do("key back");
    player().WaitUntilPlayable();

    EXPECT_EQ(Count(EItem::TICKET), 1);
    EXPECT_EQ(Count(EItem::DOLLAR), dollars);
    EXPECT_FALSE(driver().TryToGetUpPropType());
    EXPECT_FALSE(IsOpen("MHomePanel"));
    EXPECT_FALSE(IsOpen("MUpgradePropHelpPanel"));
}

TEST_F(EntryPanelTest, AfterTheLastLevelThereIsOnlyAToast) {
    SetCount(EItem::GAMESTAGE, 121);
    EXPECT_FALSE(MEnterGamePanel::OpenMEnterGamePanel());
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("You have won every level"));
    EXPECT_FALSE(IsOpen("MEnterGamePanel"));
}

TEST_F(EntryPanelTest, AnUpgradeTakesAWholeVideoAndIsKeptUntilALevelStarts) {
    OpenEntry(kUpgradeStage);
    EXPECT_FALSE(CanTap("[clean][button]")) << "no board of this level has two kinds of obstacle";

    PhoneBridge::Current().adReply = Reply::Cancel;
    Tap("[firework][button]");
    RunSeconds(1);
    EXPECT_FALSE(driver().TryToGetUpPropType());

    // The offer outlasts a visit to the help, although it would not be made again.
    Tap("upgrade_help");
    Wait("MUpgradePropHelpPanel");
    Shot("upgrade_help");
    ExpectTextsFit();
    PhoneBridge::Current().hasAdsToShow = false;
    Do("key back");
    Wait("MEnterGamePanel");
    PhoneBridge::Current().hasAdsToShow = true;
    PhoneBridge::Current().adReply = Reply::Succeed;
    Tap("[firework][button]");
    RunSeconds(1);
    // One upgrade ends the offer for this other booster too.
    EXPECT_FALSE(CanTap("[find][button]"));
    Shot("entry_upgraded");

    StartUp();
    EXPECT_EQ(driver().TryToGetUpPropType(), EPropType::Firework);
    EnterLevel(kUpgradeStage);
    EXPECT_EQ(driver().TryToGetUpPropType(), EPropType::Firework);
    // The level's start empties the saved choice while the driver still reports Firework, so one
    // video serves one level.
    EXPECT_EQ(M::Archive().mahjGameEvent().GetUpPropAble(), EPropType::None);
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
