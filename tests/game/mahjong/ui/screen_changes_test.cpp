#include "framework/ui/v_ui_module.h"
#include "game/foundation/m.h"
#include "game/home/m_home_panel.h"
#include "game/mahjong/ui/m_enter_game_panel.h"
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
