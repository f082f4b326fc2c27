#include "framework/ui/v_ui_module.h"
#include "game/foundation/m.h"
#include "game/home/m_home_panel.h"
#include "game/mahjong/ui/current_level_row.h"
#include "game/mahjong/ui/m_enter_game_panel.h"
#include "game/shop/prompts/m_request_coin_panel.h"
#include "game/zoo/buildings/catalogue/m_building_panel.h"
#include "tests/game_support/level_test.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr int kFeeStage = 7;

/// What a screen leaves behind when another takes its place before it has finished.
using ScreenChangesTest = Testing::LevelTest;

TEST_F(ScreenChangesTest, AStartThatAnotherScreenOvertakesCostsNothing) {
    struct Entry {
        int tickets;
        std::string play;
    };
    for (const Entry& entry : {Entry{0, "MEnterGamePanel/play"}, Entry{1, "play2ticket"}}) {
        SCOPED_TRACE(entry.play);
        SetCount(EItem::TICKET, entry.tickets);
        SetCount(EItem::DOLLAR, 500);
        OpenEntry(kFeeStage);
        Tap(entry.play);
        // As a way home that does not wait for the start, such as the guide's.
        MHomePanel::OpenWithCurrencyBar();
        RunSeconds(3);

        EXPECT_FALSE(driver().isUnderWay());
        EXPECT_EQ(Count(EItem::DOLLAR), 500);
        EXPECT_EQ(Count(EItem::TICKET), entry.tickets);
        EXPECT_TRUE(IsOpen("MHomePanel"));
        EXPECT_FALSE(IsOpen("MEnterGamePanel"));
        Tap("MHomePanel/play");
        Wait("MEnterGamePanel");
        V::UIModule().ClosePanel<MEnterGamePanel>(true);
    }
}

TEST_F(ScreenChangesTest, AScreenThatIsAskedForEndsTheOneBefore) {
    struct Screen {
        std::string panel;
        std::function<void()> open;
    };
    const Screen home{"MHomePanel", [] { MHomePanel::OpenWithCurrencyBar(); }};
    const Screen catalogue{"MBuildingPanel", &MBuildingPanel::OpenWithCurrencyBar};
    const Screen entry{"MEnterGamePanel", [] { MEnterGamePanel::OpenMEnterGamePanel(); }};
    // The level's own panel, which a screen asked for while it is played ends as well.
    const Screen level{"MGamingPanel", [this] {
                           MEnterGamePanel::OpenMEnterGamePanel();
                           Tap("MEnterGamePanel/play");
                       }};
    SetCount(EItem::GAMESTAGE, kFeeStage);
    SetCount(EItem::DOLLAR, 500);

    // Each one follows each other one, and none closes the one before by itself.
    std::string before;
    for (const Screen& screen : {home, catalogue, entry, home, entry, catalogue, home, level, home}) {
        SCOPED_TRACE(before + " then " + screen.panel);
        screen.open();
        Wait(screen.panel);
        RunSeconds(0.5);
        if (!before.empty()) {
            EXPECT_FALSE(IsOpen(before));
        }
        before = screen.panel;
    }
}

TEST_F(ScreenChangesTest, NothingLeadsToASecondEntryWhileAStartIsUnderWay) {
    struct Attempt {
        std::string name;
        std::function<void()> before;  ///< Before the Play that starts the level.
        std::function<void()> during;  ///< Just after it.
    };
    const std::vector<Attempt> attempts{
        {"the gold prompt's Play",
         [this] {
             // As a building's bubble over the park opens it.
             MRequestCoinPanel::OpenInPlaceOfCurrencyBar(MRequestCoinPanel::BackTo::Home);
             Wait("MRequestCoinPanel");
         },
         [this] { Tap("MRequestCoinPanel/play"); }},
        // As the task panel's way to a level, or the booster help's way back, asks for it.
        {"the entry's opening", [] {}, [] { MEnterGamePanel::OpenMEnterGamePanel(); }},
    };
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.name);
        SetCount(EItem::DOLLAR, 500);
        attempt.before();
        OpenEntry(kFeeStage);
        const int fee = CurrentLevelRow()->enterfee;
        Tap("MEnterGamePanel/play");
        attempt.during();

        bool hasCrossed = false;
        EXPECT_TRUE(RunUntil([&] {
            hasCrossed = hasCrossed || IsOpen("MEnterGamePanel") || IsOpen("MHomePanel");
            return player().IsPlayable();
        }));
        EXPECT_FALSE(hasCrossed);
        EXPECT_EQ(Count(EItem::DOLLAR), 500 - fee);
        EXPECT_FALSE(IsOpen("MRequestCoinPanel"));

        driver().EndGame();
        WaitForZoo();
    }
}

TEST_F(ScreenChangesTest, ThePiggyBankHelpOfALevelsShopDoesNotOutliveTheLevel) {
    SetCount(EItem::GAMESTAGE, 26);  // Opens the piggy bank.
    EnterLevel(3);
    Tap("MGamingPanel/money");
    Tap("menu4");
    Tap("safehelp");
    Wait("MDepositboxHelpPanel");

    // As when the victory, which the help does not hold back, is collected.
    driver().EndGame();
    Wait("MHomePanel");
    RunSeconds(1);
    EXPECT_FALSE(IsOpen("MDepositboxHelpPanel"));
    EXPECT_FALSE(IsOpen("MBankPanel"));
    EXPECT_TRUE(CanTap("MHomePanel/play"));
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
