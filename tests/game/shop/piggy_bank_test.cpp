/*
 * Checks the piggy bank from the first deposit to its purchase or expiry. Deposits go straight to
 * its module, while purchases go through the bank's page and the payment dialog. The tests share
 * the current tier, whose row sets the minimum that can be bought, the cap and the duration, and
 * which changes with a purchase.
 */
#include "game/shop/bank/m_bank_panel.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/piggy/m_deposit_box_panel.h"
#include "tests/game/shop/shop_test.h"

namespace Menagerie {
namespace {

class PiggyBankTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        SetCount(EItem::GAMESTAGE, 14);
    }

    static MDepositBoxModule& Piggy() { return M::DepositBoxModule(); }
    // The row of the tier that is current at the moment of the call. Read what you need before a
    // purchase, as afterwards this gives the next tier.
    static const DepositboxRowData& Tier() { return *Piggy().GetPreDepositData(); }

    // Opens the bank at the piggy bank's page. The callback tells when the player has left it.
    void OpenPage(Callback<> onClosed = {}) {
        V::UIModule().OpenPanel<MBankPanel>({._openBankToggle = EBankToggle::safebox, .CloseCallBack = onClosed});
        Wait("MBankPanel");
    }
};

TEST_F(PiggyBankTest, FillsToItsCapAndIsEmptiedWhenItsTimeRunsOut) {
    // A base of 100 dollars saves 300, still under the minimum. The next deposit adds just what is
    // missing, so the bank becomes buyable at exactly the minimum.
    EXPECT_EQ(Piggy().AddDepositBoxByBaseDollar(100), 300);
    EXPECT_FALSE(Piggy().IsDepositBoxBuyable());
    Piggy().AddDepositBox(Tier().minValue - 300);
    EXPECT_TRUE(Piggy().IsDepositBoxBuyable());

    PassMinutes(Tier().duration - 10);
    // Far more than fits. The result is what went in, the room between minimum and cap, and not
    // what was offered.
    const int saved = Piggy().AddDepositBoxByBaseDollar(5000);
    EXPECT_EQ(saved, Tier().maxValue - Tier().minValue);
    EXPECT_TRUE(Piggy().IsFull());
    EXPECT_LT(Piggy().timeLeft().totalMinutes(), 10) << "a deposit does not extend the window";

    V::UIModule().OpenPanel<MDepositBoxPanel>({.savedDollars = saved});
    // The panel closes by itself: still open after 1.7 seconds, gone after 4.
    RunSeconds(1.7);
    Shot("piggy_fill");
    EXPECT_TRUE(IsOpen("MDepositBoxPanel"));
    RunSeconds(2.3);
    EXPECT_FALSE(IsOpen("MDepositBoxPanel"));

    Load();
    EXPECT_TRUE(Piggy().IsDepositBoxBuyable());
    // Uses up the last ten minutes. The savings are lost and the tier stays at 0, since running
    // out does not lead to the next one.
    PassMinutes(10);
    EXPECT_EQ(Piggy().GetDepositBoxDollar(), 0);
    EXPECT_EQ(Piggy().GetDepositIndex(), 0);
}

TEST_F(PiggyBankTest, EachPurchasePaysItOutAndLeadsToTheNextTier) {
    OpenPage();
    Shot("piggy_empty");
    EXPECT_FALSE(CanTap("safeboxbuy"));

    // The tier expected after each purchase. The last 4 repeats because the highest tier follows
    // itself.
    for (const int nextTier : {1, 2, 3, 4, 4}) {
        // The page is still open from before the loop or from the last pass, and is opened anew to
        // show the deposit.
        Tap("MBankPanel/close");
        const int saved = Tier().minValue + 150;
        const int dollars = Dollars();
        Piggy().AddDepositBox(saved);
        OpenPage();
        Shot(fmt::format("piggy_tier_{}", Piggy().GetDepositIndex()));
        Pay("safeboxbuy");
        Tap("MGotItemPanel/continue");
        EXPECT_EQ(Dollars(), dollars + saved);
        EXPECT_EQ(Piggy().GetDepositBoxDollar(), 0);
        EXPECT_EQ(Piggy().GetDepositIndex(), nextTier);
    }
}

TEST_F(PiggyBankTest, OneThatRunsOutDuringPaymentGivesItsMinimum) {
    // Worked out before the time passes. The bank is filled to its cap, so a result at the minimum
    // shows that the savings ran out while the payment dialog was open.
    const int expected = Dollars() + Tier().minValue;
    Piggy().AddDepositBox(Tier().maxValue);
    OpenPage();
    Tap("safeboxbuy");
    PassMinutes(Tier().duration + 1);
    Tap("system/buy");
    Wait("MGotItemPanel");
    EXPECT_EQ(Dollars(), expected);
}

TEST_F(PiggyBankTest, HelpLeadsBackToThePageWithoutTellingTheCaller) {
    int closings = 0;
    // Going to the help and back replaces the page for a while, which must not count as leaving
    // it. The callback runs once, when the back key closes the page.
    OpenPage({*this, [&] { ++closings; }});
    Tap("safehelp");
    Wait("MDepositboxHelpPanel");
    Shot("piggy_help");
    Tap("MDepositboxHelpPanel/close");
    Wait("MBankPanel");
    EXPECT_TRUE(CanTap("safehelp"));
    EXPECT_EQ(closings, 0);

    Do("key back");
    RunSeconds(0.5);
    EXPECT_EQ(closings, 1);
}

TEST_F(PiggyBankTest, ATierWithNoRowLeavesItsPageOut) {
    LoadSave(R"({"_depositBoxData": {"SortIndex": -1}})");
    // Set again because the loaded save takes the place of the one from SetUp.
    SetCount(EItem::GAMESTAGE, 14);
    OpenPage();
    EXPECT_FALSE(CanTap("menu4"));
    EXPECT_TRUE(CanTap("MBankPanel/buy"));
}

}  // namespace
}  // namespace Menagerie
