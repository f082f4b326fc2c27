#include "tests/game_support/level_test.h"

namespace Menagerie {
namespace {

class LevelShopVisitsTest : public Testing::LevelTest {
protected:
    void LeaveShop() {
        Wait("MBankPanel");
        Do("key back");
        ASSERT_TRUE(RunUntil([this] { return !IsOpen("MBankPanel"); }));
    }
};

TEST_F(LevelShopVisitsTest, ADollarShortOfTheFeeLeadsThroughTheShopAndHome) {
    SetCount(EItem::DOLLAR, 49);
    OpenEntry(7);
    Tap("MEnterGamePanel/play");
    LeaveShop();
    Wait("MHomePanel");
    EXPECT_EQ(Count(EItem::DOLLAR), 49);
    EXPECT_FALSE(driver().IsInGameArea());
}

TEST_F(LevelShopVisitsTest, AVisitDoesNotLiftAStalemateAndTheFailPanelWaitsForTheFee) {
    EnterLevel(9);
    PlayIntoStalemate();
    Tap("money");
    LeaveShop();
    RunSeconds(1);
    EXPECT_FALSE(player().IsPlayable());
    EXPECT_TRUE(CanTap("shuffle"));

    SetCount(EItem::DOLLAR, 49);
    Tap("endgame");
    Tap("MRealFailPanel/play");
    LeaveShop();
    SetCount(EItem::DOLLAR, 50);
    Tap("MRealFailPanel/play");
    player().WaitUntilPlayable();
    EXPECT_EQ(Count(EItem::DOLLAR), 0);
}

TEST_F(LevelShopVisitsTest, ABoosterThatCannotBeAffordedOpensItOnceTheVideoIsSpent) {
    SetCount(EItem::HINT_FUN, 0);
    SetCount(EItem::SHUFFLE_FUN, 0);
    SetCount(EItem::DOLLAR, 10);
    EnterLevel(4);
    Tap("hint");
    RunSeconds(1);
    Tap("shuffle");
    Wait("MBankPanel");
    EXPECT_FALSE(player().IsPlayable());

    LeaveShop();
    player().WaitUntilPlayable();
    EXPECT_EQ(Count(EItem::DOLLAR), 10);
    EXPECT_EQ(driver().levelAnalyData().GetItemCount(EItem::SHUFFLE_FUN), 0);
}

}  // namespace
}  // namespace Menagerie
