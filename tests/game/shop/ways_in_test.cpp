// The ways that lead to the shop and its pop-ups, from the home screen and from a level.

#include "game/home/m_home_panel.h"
#include "game/home/m_home_pop_ui_helper.h"
#include "game/shop/bank/m_bank_panel.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/prompts/m_request_coin_panel.h"
#include "game/shop/sales/sale_save_records.h"
#include "tests/game/shop/shop_test.h"
#include "tests/game_support/level_test.h"

namespace Menagerie {
namespace {

// Brings a loaded game to the home screen with chosen pop-ups due, so that a test can follow the
// player into the shop and out again.
class ShopFromHomeTest : public ShopTest {
protected:
    void ComeHome() {
        // The home panel is closed before the helper opens it, so that a second call in the same
        // test goes through the pop-up check again and can bring the next offer in the order.
        V::UIModule().ClosePanel<MHomePanel>(true);
        MHomePopUIHelper::OpenHomeAndCheckPopPanel();
        RunSeconds(1);
    }
    /// Past everything that comes before the shop in the pop-up order.
    void ReachStage(int stage) {
        M::Archive().SetFbLoginpanelPoped(true);
        SkipLoginRewards();
        SetCount(EItem::GAMESTAGE, stage);
    }
};

TEST_F(ShopFromHomeTest, TheCurrencyBarOpensTheShopAndBackAsksToLeave) {
    ComeHome();
    Tap("MFloatPanel/dollar_bg");
    Tap("MBankPanel/close");
    Wait("MHomePanel");
    Do("key back");
    Wait("MOutAppPanel");
}

TEST_F(ShopFromHomeTest, TheShopAskedForAgainAsItClosesTakesTheHomeScreensPlace) {
    ComeHome();
    Tap("MFloatPanel/dollar_bg");
    Wait("MBankPanel");
    Tap("MBankPanel/close");
    // As a building in edit does when it is dragged off the screen.
    MHomePanel::ReturnHome();
    // The case needs both conditions at once: home already in the stack and the shop still on its
    // way out. Without these two checks the test could pass after an ordinary, finished close.
    ASSERT_TRUE(RunUntil([] { return V::UIModule().IsPanelInStack(V::Panel<MHomePanel>()); }));
    ASSERT_TRUE(V::Panel<MBankPanel>()->isClosing());

    Tap("MFloatPanel/dollar_bg");
    Wait("MBankPanel");
    RunSeconds(1);
    // Opening the shop again must also undo the request for the home screen that was made while
    // the shop was closing, or both would end up open.
    EXPECT_FALSE(IsOpen("MHomePanel"));
    Tap("MBankPanel/close");
    Wait("MHomePanel");
}

TEST_F(ShopFromHomeTest, APackAFullPiggyBankAndTheRatePromptPopUpInTurnAndOnce) {
    ReachStage(13);
    ReachStage(28);
    M::DepositBoxModule().AddDepositBox(100000);
    // The level and the level shown rise together, so that neither runs ahead of the other.
    for (const EItem level : {EItem::LEVEL, EItem::SHOW_LEVEL}) M::ItemModule().ModifyItemNum(level, 4, true);
    ASSERT_TRUE(MSceneData::Zoo()->areaDict().GetData(10002)->DataOpen());
    ComeHome();  // The design house, unlocked on the way, builds itself first.
    Wait("MHomePanel");

    ComeHome();
    Tap("MSalePackPanel/close");
    ComeHome();
    // The second return home opens the shop at the piggy bank by itself; nothing has been tapped
    // since the sale pack was closed.
    EXPECT_TRUE(CanTap("safeboxbuy"));
    Tap("MBankPanel/close");
    RunSeconds(1);
    ComeHome();
    Tap("MPopRatePanel/continue");
    ComeHome();
    Shot("home_offers");

    // This tap works only if the last return home brought no further pop-up, which is the "once"
    // of the test's name.
    Tap("salepack");
    Tap("MSalePackPanel/close");
    Tap("despositbox");
    Pay("safeboxbuy");
    Tap("MGotItemPanel/continue");
    Tap("MBankPanel/close");
    Wait("MHomePanel");
    // Buying the piggy bank's content takes its entry off the home screen.
    EXPECT_FALSE(CanTap("despositbox"));
}

TEST_F(ShopFromHomeTest, AnEntryFeeThatCannotBePaidLeadsToTheShop) {
    ReachStage(7);
    SetCount(EItem::DOLLAR, 0);
    MHomePanel::ReturnHome();
    Tap("MHomePanel/play");
    Tap("MEnterGamePanel/play");
    Tap("MBankPanel/close");
    Wait("MHomePanel");
}

TEST_F(ShopFromHomeTest, AfterTheLastLevelPlayInTheCoinPromptLeadsBackHome) {
    ReachStage(121);
    MRequestCoinPanel::OpenInPlaceOfCurrencyBar(MRequestCoinPanel::BackTo::Home);
    // The same button leads to MEnterGamePanel while there are levels left. At stage 121 there is
    // none to enter, so home is expected instead.
    Tap("MRequestCoinPanel/play");
    Wait("MHomePanel");
}

using ShopFromLevelTest = Testing::LevelTest;

TEST_F(ShopFromLevelTest, ALevelCountsForThePacksGoesOnAfterTheShopAndFeedsThePiggyBank) {
    SetCount(EItem::GAMESTAGE, 26);  // Unlocks the piggy bank and every sale group for good.
    EnterLevel(3);

    Tap("MGamingPanel/money");
    Wait("MBankPanel");
    RunSeconds(1);
    Shot("shop_in_level");
    EXPECT_FALSE(player().IsPlayable());
    Tap("MBankPanel/close");

    player().WinLevel();
    Wait("MDepositBoxPanel");
    RunSeconds(1.6);
    Shot("piggy_after_win");
    EXPECT_GT(M::DepositBoxModule().GetDepositBoxDollar(), 0);
    // The level counts as one start, although the shop was opened and closed in the middle of it.
    EXPECT_EQ(M::Archive().msalePackRecordData().PackStartGameCount, 1);
    Collect();
}

TEST_F(ShopFromLevelTest, ADeadBoardCountsForThePacksUntilTheNextDay) {
    // A function and not a stored reference, so that a check made after Load reads the record as
    // it is then.
    const auto deadBoards = [] { return M::Archive().msalePackRecordData().PackDeadFailGameCount; };
    SetCount(EItem::GAMESTAGE, 26);
    EnterLevel(3);
    PlayIntoStalemate();
    Wait("MDeadGamePanel");
    EXPECT_EQ(deadBoards(), 1);

    // Loading again on the same day keeps the count. Moving the clock by 86400 seconds, one day,
    // makes the next load reset both counters.
    Load();
    EXPECT_EQ(deadBoards(), 1);
    Do("clock 86400");
    Load();
    EXPECT_EQ(deadBoards(), 0);
    EXPECT_EQ(M::Archive().msalePackRecordData().PackStartGameCount, 0);
}

}  // namespace
}  // namespace Menagerie
