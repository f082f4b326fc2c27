/*
 * Buys through a test store and checks what the game grants, says, reports and keeps. Most
 * purchases go from MGameIAPHelper or a panel's button to the store's own sheet, where the test
 * taps buy or cancel; setting purchaseReply makes the store answer without a tap. The results show
 * in the balance, the records and the panels that open. Relaunches at awkward moments check that
 * paid goods arrive once and are not lost. The last tests cover the rating, leaving and wheel
 * prompts.
 */
#include "framework/core/e_player_prefs.h"
#include "framework/core/v_launch_manager.h"
#include "framework/store/v_iap_module.h"
#include "game/foundation/save/m_completed_purchase.h"
#include "game/shop/bank/m_bank_panel.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/prompts/m_out_app_panel.h"
#include "game/shop/prompts/m_pop_rate_panel.h"
#include "game/shop/prompts/m_turntable_panel.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/shop/sales/ui/m_sale_pack_panel.h"
#include "game/shop/store/m_game_iap_helper.h"
#include "platform/host/application.h"
#include "platform/io/preferences.h"
#include "tests/game/shop/shop_test.h"
#include "tests/game_support/design_events.h"

namespace Menagerie {
namespace {

constexpr int kSmallestCash = 10001;
// A key of the product table, while kTreeHouse is the building that this product grants.
constexpr int kTreeHouseProduct = 99006;
constexpr int kTreeHouse = 70001;

class StoreTest : public ShopTest {
protected:
    void OpenShop(EBankToggle tab = EBankToggle::no1) {
        V::UIModule().OpenPanel<MBankPanel>({._openBankToggle = tab});
        Wait("MBankPanel");
        RunSeconds(0.8);
    }
    /// Taps the button that shows that price.
    void TapPrice(std::string_view price) {
        // Taps the middle of the first label whose text equals the price; a label at x 100 with
        // width 80 is hit at 140. FAIL ends just this helper, not the calling test.
        const Json answer = Do("ui");
        for (const Json& node : answer["nodes"].AsArray()) {
            if (node["kind"].AsString() != "label" || node["text"].AsString() != price) continue;
            const Json& rect = node["rect"];
            Do(fmt::format("tap {:.0f} {:.0f}", rect[0].AsDouble() + rect[2].AsDouble() / 2,
                           rect[1].AsDouble() + rect[3].AsDouble() / 2));
            return;
        }
        FAIL() << "no card costs " << price;
    }
};

TEST_F(StoreTest, DollarsAndBundlesAreBoughtFromTheirTabs) {
    const int dollars = Dollars();
    const int hints = Count(EItem::HINT_FUN);
    // The piggy bank's tab is asked for while locked, and the shop has to open on the offers
    // instead.
    OpenShop(EBankToggle::safebox);
    EXPECT_FALSE(CanTap("menu4")) << "the piggy bank is still locked";
    EXPECT_TRUE(Shows("Tiger Bundle"));
    Shot("shop_offers");

    Tap("menu2");
    RunSeconds(0.8);
    EXPECT_FALSE(Shows("Tiger Bundle"));
    Shot("shop_dollars");
    TapPrice("$0.99");
    ASSERT_TRUE(RunUntil([&] { return CanTap("system/buy"); }));
    Shot("shop_sheet");
    Tap("system/buy");
    Tap("MGotItemPanel/continue");
    EXPECT_EQ(Dollars(), dollars + 1000);
    EXPECT_FALSE(IsOpen("MDoingPanel"));

    Tap("menu3");
    RunSeconds(0.8);
    Shot("shop_bundles");
    TapPrice("$1.99");
    Tap("system/buy");
    Wait("MGotItemPanel");
    // The bundle adds 1200 to the 1000 bought before; the baseline was taken before both
    // purchases.
    EXPECT_EQ(Dollars(), dollars + 2200);
    EXPECT_EQ(Count(EItem::HINT_FUN), hints + 3);
    EXPECT_EQ(M::Archive().payEventRecord().PayCount, 2);
}

TEST_F(StoreTest, VisitsClicksAndPurchasesAreReported) {
    SetCount(EItem::GAMESTAGE, 13);
    SetCount(EItem::GAMESTAGE, 14);
    M::DepositBoxModule().AddDepositBox(100000);
    // Created after the setup, so that the list holds what the visits below report.
    Testing::DesignEvents events;

    OpenShop(EBankToggle::no2);
    TapPrice("$0.99");
    Tap("system/buy");
    Tap("MGotItemPanel/continue");
    Tap("MBankPanel/close");
    RunSeconds(1);
    OpenShop(EBankToggle::safebox);
    Pay("safeboxbuy");
    Tap("MGotItemPanel/continue");
    Tap("MBankPanel/close");
    MSalePackPanel::PopSalePackUIByKey(M::SalePackModule().TryPopSalePack());
    Tap("MSalePackPanel/buy");

    // The order and number of events must match exactly. Shop:Enter:User comes with the first
    // visit only, and Shop:Enter:Count with both. The piggy bank's sale is reported under
    // Piggy.Bank and under Shop. The pack ends at its click, since its purchase is not confirmed
    // in the store's sheet.
    EXPECT_THAT(events.paths,
                testing::ElementsAre("Shop:Enter:User", "Shop:Enter:Count", "Shop:cash_1:Click",
                                     "Shop:cash_1:Purchased", "Shop:Enter:Count", "Piggy.Bank:Click:Full.level.001",
                                     "Piggy.Bank:Purchased:Full.level.001", "Shop:piggy_1:Purchased",
                                     "Pack:pack_welcome:show", "Pack:pack_welcome:click"));
}

TEST_F(StoreTest, TwoRequestsBeforeTheOverlayIsUpBuyOnce) {
    const int dollars = Dollars();
    // Both requests come before a frame has run, so no overlay can yet keep the second one out by
    // covering the button.
    MGameIAPHelper::RequestPurchase(kSmallestCash);
    MGameIAPHelper::RequestPurchase(kSmallestCash);
    Tap("system/buy");
    Tap("MGotItemPanel/continue");
    RunSeconds(1);
    EXPECT_FALSE(CanTap("system/buy"));
    EXPECT_EQ(Dollars(), dollars + 1000);
}

TEST_F(StoreTest, CancellingAndFailingSayWhyAndGrantNothing) {
    const int dollars = Dollars();
    // Besides the message, the busy panel must be gone and the balance unchanged. Closing the
    // panels at the end lets the next case wait for a message box of its own.
    const auto expectRefusal = [&](int textID) {
        Wait("MCommonBoxPanel");
        EXPECT_TRUE(ShowsText(textID)) << textID;
        EXPECT_FALSE(IsOpen("MDoingPanel"));
        EXPECT_EQ(Dollars(), dollars);
        V::UIModule().ClosePanels({}, true);
    };

    OpenShop();
    Tap("MBankPanel/buy");
    Tap("system/cancel");
    expectRefusal(400213);

    Store::Current().purchaseReply = Reply::Fail;
    // The first pair is spelled out because the list's element type is deduced from it; the others
    // can then be plain braces. A declined payment shares its text with a cancelled one, 400213.
    for (const auto& [reason, textID] : {std::pair{PurchaseFailureReason::PurchasingUnavailable, 400216},
                                         {PurchaseFailureReason::ExistingPurchasePending, 400214},
                                         {PurchaseFailureReason::PaymentDeclined, 400213},
                                         {PurchaseFailureReason::SignatureInvalid, 400215}}) {
        Store::Current().failureReason = reason;
        MGameIAPHelper::RequestPurchase(kSmallestCash);
        expectRefusal(textID);
    }
}

TEST_F(StoreTest, ResultsAreStillHeardAfterASoftRestart) {
    OpenShop();
    VLaunchManager::instance()->ReStart(true);
    RunFrames(5);
    ASSERT_TRUE(RunUntil([this] { return CanTap("MFirstLoadingPanel/play") && V::IAP().inited(); }));

    // The cancelled purchase shows that results still reach the game after the restart: if nobody
    // heard them, no message would come and MDoingPanel would stay.
    MGameIAPHelper::RequestPurchase(kSmallestCash);
    Tap("system/cancel");
    Wait("MCommonBoxPanel");
    EXPECT_FALSE(IsOpen("MDoingPanel"));
}

TEST_F(StoreTest, AStoreOutOfReachShowsListPricesAndSellsNothing) {
    Load([] { Store::Current().initializationReply = Reply::Fail; });
    OpenShop(EBankToggle::no2);
    // The store has given no prices, so the card shows the game's own; tapping it must bring a
    // message and no sheet.
    TapPrice("$0.99");
    Wait("MCommonBoxPanel");
    EXPECT_TRUE(ShowsText(400212));
}

TEST_F(StoreTest, GoodsArriveExactlyOnceWheneverTheGameDies) {
    const int dollars = Dollars();
    Store::Current().purchaseReply = Reply::Succeed;
    // The purchase succeeds but its goods are held back, as if the game died between paying and
    // receiving. The balance must not move until the next launch.
    Store::Current().deliversPurchases = false;
    MGameIAPHelper::RequestPurchase(kSmallestCash);
    RunSeconds(1);
    EXPECT_EQ(Dollars(), dollars);

    Load();
    Tap("MGotItemPanel/continue");
    EXPECT_EQ(Dollars(), dollars + 1000);

    // What is stored at the moment of the result is all that a killed game would leave.
    std::string stored;
    V::IAP().onPurchaseResult.Subscribe(*this, [&](bool, int, PurchaseFailureReason) {
        stored = Prefs().GetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2);
    });
    Store::Current().purchaseReply = Reply::Succeed;
    MGameIAPHelper::RequestPurchase(kSmallestCash);
    Wait("MGotItemPanel");
    // Starts again from the save as it was when the result came. Whether the goods were in it
    // already or the store delivers them again, the total has to be 2000: 1000 from each purchase.
    LoadSave(stored);
    RunSeconds(1);
    EXPECT_EQ(Dollars(), dollars + 2000);
}

TEST_F(StoreTest, ABuildingDeliveredAgainIsAnnouncedButNotGrantedTwice) {
    Store::Current().purchaseReply = Reply::Succeed;
    MGameIAPHelper::RequestPurchase(kTreeHouseProduct);
    Wait("MBuyBuildingPanel");
    // Counted after the first delivery, so any further grant by the restore would show.
    // OwnsBuilding also fails on a second record of the building.
    const int shuffles = Count(EItem::SHUFFLE_FUN);
    V::UIModule().ClosePanels({}, true);

    V::IAP().RequestRestoreTransactions();
    Wait("MBuyBuildingPanel");
    EXPECT_TRUE(OwnsBuilding(kTreeHouse));
    EXPECT_EQ(Count(EItem::SHUFFLE_FUN), shuffles);
}

TEST_F(StoreTest, ABuildingWithNowhereToGoGrantsNothingAndStaysWithTheStore) {
    const int shuffles = Count(EItem::SHUFFLE_FUN);
    // Points the loaded row at a building that does not exist, so the delivery cannot be carried
    // out. Neither the building nor the shuffles sold with it may be granted then.
    auto& product = const_cast<ProductRowData&>(*V::RowData<ProductRowData>(kTreeHouseProduct));
    product.BuildingId = 79999;
    Store::Current().purchaseReply = Reply::Succeed;
    MGameIAPHelper::RequestPurchase(kTreeHouseProduct);
    RunSeconds(2);
    EXPECT_FALSE(IsOpen("MDoingPanel"));
    EXPECT_FALSE(IsOpen("MBuyBuildingPanel"));
    EXPECT_EQ(Count(EItem::SHUFFLE_FUN), shuffles);

    // The relaunch reads the tables anew, which undoes the changed BuildingId. The purchase is
    // still with the store, so the building and its 12 shuffles arrive now.
    Load();
    RunSeconds(1);
    EXPECT_TRUE(OwnsBuilding(kTreeHouse));
    EXPECT_EQ(Count(EItem::SHUFFLE_FUN), shuffles + 12);
}

using PromptsTest = ShopTest;

TEST_F(PromptsTest, DecliningToRateOffersMailAndRatingEndsTheAsking) {
    V::UIModule().OpenPanel<MPopRatePanel>();
    Wait("MPopRatePanel");
    Shot("rate");
    EXPECT_TRUE(MPopRatePanel::isPoped());
    Tap("MPopRatePanel/close");
    // Declining opens a second question, and closing that leaves PopRateSection at 0. Going on to
    // rate sets it to -99 instead.
    Tap("MPopSelectablePanel/close");
    EXPECT_FALSE(IsOpen("MPopRatePanel"));
    EXPECT_EQ(M::Archive().PopRateSection(), 0);

    V::UIModule().OpenPanel<MPopRatePanel>();
    Tap("MPopRatePanel/continue");
    EXPECT_EQ(M::Archive().PopRateSection(), -99);
}

TEST_F(PromptsTest, LeavingAsksFirst) {
    V::UIModule().OpenPanel<MOutAppPanel>();
    Wait("MOutAppPanel");
    Shot("leave");
    Do("key back");
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen("MOutAppPanel"));
    EXPECT_FALSE(Application::isQuitRequested());

    V::UIModule().OpenPanel<MOutAppPanel>();
    // On this panel the close button confirms leaving, whereas the back key above just dismisses
    // the question.
    Tap("MOutAppPanel/close");
    RunFrames(2);
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(PromptsTest, TheWheelsHelpSlidesOut) {
    V::UIModule().OpenPanel<MTurntablePanel>();
    Tap("helpswitch");
    RunSeconds(0.6);
    Shot("wheel");
    EXPECT_TRUE(ShowsText(250042));
}

}  // namespace
}  // namespace Menagerie
