/*
 * Checks what a visit to the shop does to the screen or level it started from: an entry or a retry
 * without enough money, a stalemate, a booster that cannot be paid for and a level about to be
 * won. Three tests come back through LeaveShop, while the last stays in the shop to see it go with
 * the level.
 */
#include "framework/core/v.h"
#include "framework/ui/v_ui_module.h"
#include "game/mahjong/ui/m_victory_panel.h"
#include "tests/game_support/level_test.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

class LevelShopVisitsTest : public Testing::LevelTest {
protected:
    void LeaveShop() {
        // Waiting first makes sure that the back key meets the shop and not the screen it was
        // opened from.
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
    // The same button that led to the shop with 49 dollars now starts the level with 50 and leaves
    // 0.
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
    // With no hints in stock this uses up the video, so the 10 dollars remain and the shuffle has
    // only the shop left.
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

TEST_F(LevelShopVisitsTest, AShopOpenedAsTheLevelIsWonGoesWithTheLevel) {
    const auto matchTargets = [this] {
        const Testing::TestPlayer::Pair targets = player().PlayUpToTargets();
        player().Tap(targets.first);
        player().Tap(targets.second);
    };
    // How long the victory takes after the last pair, without a visit to the shop.
    EnterLevel(4);
    matchTargets();
    int frames = 0;
    for (; !V::UIModule().IsPanelWillOpened<MVictoryPanel>(); ++frames) RunFrames(1);
    Collect();

    // A tap whose press lands in the frame before that still reaches the money button.
    EnterLevel(4);
    const Vec2 money = Drive::FindTappable("money").value().rect.center();
    matchTargets();
    // If the count was 40, this runs 38 frames, and the press falls into the 39th.
    RunFrames(frames - 2);
    session().Tap(money);
    Wait("MVictoryPanel");
    ASSERT_TRUE(IsOpen("MBankPanel"));

    RunSeconds(1);
    Tap("MVictoryPanel/collect");
    ASSERT_TRUE(RunUntil([this] { return IsOpen("MHomePanel"); }));
    EXPECT_FALSE(IsOpen("MBankPanel"));
}

}  // namespace
}  // namespace Menagerie
