/*
 * Plays sale packs through a loaded game, from the trigger that queues a pack to its pop,
 * countdown, sale and return. Trigger brings about what a row waits for, TryPopSalePack hands out
 * a queued key and starts that pack showing, and Showing reads back the packs on offer. A pop
 * depends on the player's stage and the group's cool-down, so tests set the stage and move the
 * clock with PassMinutes. Hand-written saves and a changed package copy supply states that play
 * would reach slowly.
 */
#include "framework/tables/service_tables.h"
#include "framework/tables/sheet_format.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/tools/m_extand.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/shop/sales/ui/m_sale_pack_comp.h"
#include "game/shop/sales/ui/m_sale_pack_panel.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "platform/host/screen.h"
#include "tests/game/shop/shop_test.h"
#include "tests/game_support/package_copy.h"

namespace Menagerie {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keys of the sales table. Another table may use the same number for something else: 20001 is
// kVault here and the building kPanda further down.
constexpr int kWelcome = 10001, kKeeper = 10002, kVault = 20001, kSupport = 30001, kWickmoor = 40001,
              kTreeHouse = 50001;
// A group pops nothing until the stage is above its openLevel, and 30 clears that for the groups
// tested here.
constexpr int kStageWithEveryGroup = 30;

class SalePacksTest : public ShopTest {
protected:
    static MSalePackModule& Packs() { return M::SalePackModule(); }
    static const SalesRowData& Row(int key) { return *V::RowData<SalesRowData>(key); }

    static std::vector<int> Showing() {
        std::vector<int> keys;
        for (const MSalePackMsg& pack : Packs().GetAllShowingSalePackMsgList()) keys.push_back(pack.salePackKey);
        std::ranges::sort(keys);
        return keys;
    }

    /// Brings about what the pack's row waits for.
    static void Trigger(int key) {
        // What appearValue holds depends on the group: a stage, a dollar bound in second place, a
        // number of notifications, or a building key with a level.
        const std::vector<int>& value = Row(key).appearValue;
        switch (static_cast<ESaleGroup>(Row(key).saleGroup)) {
            case ESaleGroup::BeginnerPack: return SetCount(EItem::GAMESTAGE, value[0]);
            // One below the smaller of the two, so the balance both drops and ends under value[1].
            // With value[1] at 300, 5000 dollars become 299 and 200 become 199.
            case ESaleGroup::CashVaultPack: return SetCount(EItem::DOLLAR, std::min(Dollars(), value[1]) - 1);
            case ESaleGroup::SupportPack:
                for (int i = 0; i < value[0]; ++i) Packs().NotifyDeadStalemate();
                return;
            case ESaleGroup::Wickmoor:
                for (int i = 0; i < value[0]; ++i) Packs().NotifyStartGame();
                return;
            case ESaleGroup::Building: return Packs().onBuildingLevelChange.Raise(value[0], value[1]);
        }
    }

    // Pops each pack right after its trigger. The empty pop beforehand shows that the key comes
    // from this trigger and not an earlier one. A failed ASSERT leaves Offer only; the calling
    // test runs on.
    static void Offer(std::initializer_list<int> keys) {
        SetCount(EItem::GAMESTAGE, kStageWithEveryGroup);
        for (const int key : keys) {
            ASSERT_EQ(Packs().TryPopSalePack(), std::nullopt);
            Trigger(key);
            ASSERT_EQ(Packs().TryPopSalePack(), key);
        }
    }

    void OpenAt(int key) {
        MSalePackPanel::PopSalePackUIByKey(key);
        Wait("MSalePackPanel");
    }

    /// Whether the card of that title stands in the middle of the screen.
    bool IsInView(std::string_view title) {
        const Json answer = Do("ui");
        for (const Json& node : answer["nodes"].AsArray()) {
            if (node["text"].isString() && node["text"].AsString() == title) {
                // A rect holds x, y, width and height, so a card at x 500 with width 280 has its
                // centre at 640, the middle of a window 1280 wide. The first node with the title
                // decides the answer.
                return std::abs(node["rect"][0].AsDouble() + node["rect"][2].AsDouble() / 2 - _middle) < 2;
            }
        }
        return false;
    }

    void Resize(int width, int height) {
        Screen::SetWindowSize({width, height});
        _middle = width / 2;
        RunFrames(3);
    }

private:
    int _middle = 640;
};

// A sales row repeats data of its product, and the two must agree. The price is compared as text:
// 3.99 formats as "3.99", so a row reading "3.990" would fail.
TEST_F(SalePacksTest, EachRowShowsWhatItsProductGrants) {
    for (const SalesRowData& pack : V::Rows<SalesRowData>()) {
        const ProductRowData& product = *V::RowData<ProductRowData>(pack.productID);
        EXPECT_EQ(MExtand::GetItemListFromSalesData(pack), MExtand::GetItemListFromProductData(product)) << pack.key;
        EXPECT_EQ(pack.price, fmt::format("{}", product.USDPrice)) << pack.key;
    }
}

TEST_F(SalePacksTest, OffersOffTheTabsStayOffThemAndEveryCountdownFitsItsClock) {
    // In minutes, as countDown is: 1440. The bound is strict, so 1439 minutes, or 23:59:00, is the
    // longest whole number that passes.
    constexpr double kDay = 24 * 60;
    for (const ProductRowData& product : V::Rows<ProductRowData>()) {
        const int category = product.category.empty() ? 0 : product.category.front();
        if (category >= 97 && category <= 99) {
            EXPECT_EQ(product.boxtype, 2) << product.key;
        }
    }
    // The countdowns show hours, minutes and seconds only.
    for (const SalesRowData& pack : V::Rows<SalesRowData>()) EXPECT_LT(pack.countDown, kDay) << pack.key;
    for (const DepositboxRowData& tier : V::Rows<DepositboxRowData>()) EXPECT_LT(tier.duration, kDay) << tier.key;
}

TEST_F(SalePacksTest, EachKindAppearsByItsTriggerCountsDownAcrossARelaunchAndGoes) {
    Offer({kWelcome, kVault, kSupport, kWickmoor, kTreeHouse});
    // A beginner pack's trigger leaves the stage at its row's appearValue[0], so the stage goes
    // back up before the relaunch.
    SetCount(EItem::GAMESTAGE, kStageWithEveryGroup);
    Quit();
    options.now = options.now + TimeSpan::FromMinutes(90);
    Load();
    EXPECT_THAT(Showing(), ElementsAre(kWelcome, kVault, kSupport, kWickmoor, kTreeHouse));

    OpenAt(kSupport);
    EXPECT_TRUE(IsInView("Rescue Pack"));
    EXPECT_TRUE(Shows("Ends in 00:29:"));
    PassMinutes(30);
    EXPECT_THAT(Showing(), ElementsAre(kWelcome, kVault, kWickmoor, kTreeHouse));
    RunSeconds(0.6);
    EXPECT_TRUE(IsInView("Welcome Pack"));

    // With the 90 and 30 minutes before, 720 have passed since the offers. No pack is left, so the
    // panel has to close by itself.
    PassMinutes(600);
    EXPECT_THAT(Showing(), IsEmpty());
    Wait("MHomePanel");
    EXPECT_FALSE(IsOpen("MSalePackPanel"));
}

TEST_F(SalePacksTest, AGroupWaitsForItsStageAndItsCoolDown) {
    SetCount(EItem::GAMESTAGE, Row(kVault).openLevel);
    Trigger(kVault);
    EXPECT_EQ(Packs().TryPopSalePack(), std::nullopt);
    SetCount(EItem::GAMESTAGE, Row(kVault).openLevel + 1);
    Trigger(kVault);
    EXPECT_EQ(Packs().TryPopSalePack(), kVault);

    PassMinutes(Row(kVault).countDown);
    Trigger(kVault);
    EXPECT_EQ(Packs().TryPopSalePack(), std::nullopt);
    // No new trigger comes before the next pop: the key queued during the cool-down has waited it
    // out.
    PassMinutes(Row(kVault).coolDown);
    EXPECT_EQ(Packs().TryPopSalePack(), kVault) << "the queue outlasts the cool-down";
}

// Once the cool-down is over the group has two candidates, the pack still counting down and the
// queued key, and the running one wins. This needs a kWelcome row whose coolDown is shorter than
// its countDown, or the pack would have ended before the second pop.
TEST_F(SalePacksTest, ARunningPackPopsAgainInPlaceOfAQueuedOne) {
    Offer({kWelcome});
    Trigger(kKeeper);
    PassMinutes(Row(kWelcome).coolDown);
    EXPECT_EQ(Packs().TryPopSalePack(), kWelcome);
    PassMinutes(Row(kWelcome).countDown);
    EXPECT_EQ(Packs().TryPopSalePack(), std::nullopt);
}

TEST_F(SalePacksTest, AnUpgradeInTheParkBringsItsPackOnAndItReturnsAfterEachCoolDown) {
    SetCount(EItem::GAMESTAGE, kStageWithEveryGroup);
    SetCount(EItem::GOLD, 1000);
    const auto panda = MSceneData::Zoo()->CreatBuildingData(Row(kTreeHouse).appearValue[0]);
    panda->DataBuy();
    panda->UIBuy();
    panda->DataSet();
    panda->UISet();
    panda->DataUpgrade();
    panda->UIUpgrade();
    Load();
    EXPECT_EQ(Packs().TryPopSalePack(), std::nullopt);

    MBussinessScene& zoo = *MBussinessScene::Current();
    zoo.UpgradeBuilding(*zoo.GetBuildingModel(panda->key()), false, {});
    ASSERT_TRUE(RunUntil([&] { return MSceneData::Zoo()->buildingDict().GetData(panda->key())->uiLevel() == 2; }, 900));
    RunSeconds(3);
    EXPECT_EQ(Packs().TryPopSalePack(), kTreeHouse);
    // No second upgrade is made, so the return rests on the cool-down alone.
    PassMinutes(Row(kTreeHouse).coolDown);
    EXPECT_EQ(Packs().TryPopSalePack(), kTreeHouse);
}

/// The building group's rows, after the sheet's own, as a package might bring them: what each waits for, how often it
/// may be bought, and whether the segments offer it.
struct BuildingPack {
    int key;
    std::vector<int> appearValue;
    int limit = 1;
    bool isOffered = true;
};
constexpr int kPanda = 20001, kElephant = 20002;
// The save below has the panda at level 2 and the elephant at level 1. The panda's rows come
// first: kTreeHouse and 50008 join the queue, while 50003 is sold out, 50004 wants level 3, 50005
// is added to no segment, 50006 waits already and 50007 names no level. The elephant then adds
// 50002 and 50010, but 50009 wants level 2. So 50002 lands behind 50008 although its row stands
// earlier in the sheet.
const std::vector<BuildingPack> kBuildingPacks = {
    {50002, {kElephant, 1}}, {50003, {kPanda, 1}},                                     // bought out
    {50004, {kPanda, 3}},    {50005, {kPanda, 1}, 1, false}, {50006, {kPanda, 2}},     // queued already
    {50007, {kPanda}},       {50008, {kPanda, 0}, 2},                                  // bought once of twice
    {50009, {kElephant, 2}}, {50010, {kElephant, 0}},        {50008, {kPanda, 0}, 2},  // a second row of that key
};

TEST_F(SalePacksTest, ALaunchQueuesTheSavedBuildingsPacksBuildingByBuildingInSheetOrderBehindTheSavedQueue) {
    const Testing::PackageCopy package;
    const std::string sheets = "config/assets/vbundles/xlsxassets/";
    package.ChangeBundle(sheets + "sales.asset", [](AssetData& sheet) {
        std::vector<SalesRowData> rows = SheetFormat::Decode<SalesRowData>(sheet);
        // Copying an existing building row fills in the group, times and goods, so the new rows
        // differ just in the fields under test.
        const SalesRowData model = *V::RowData<SalesRowData>(kTreeHouse);
        for (const BuildingPack& pack : kBuildingPacks) {
            rows.push_back(model);
            rows.back().key = pack.key;
            rows.back().appearValue = pack.appearValue;
            rows.back().limitbuycount = pack.limit;
        }
        sheet = SheetFormat::Encode(rows);
    });
    package.ChangeBundle(sheets + "segment_config.asset", [](AssetData& sheet) {
        std::vector<Segment_configRowData> segments = SheetFormat::Decode<Segment_configRowData>(sheet);
        for (Segment_configRowData& segment : segments) {
            for (const BuildingPack& pack : kBuildingPacks) {
                if (pack.isOffered) segment.sales_segment_key.push_back(pack.key);
            }
        }
        sheet = SheetFormat::Encode(segments);
    });
    // Has to precede LoadSave, which launches the game on the copied package; the copy must last
    // as long as that game runs.
    options.packageFolder = package.path();

    // buyListKey and buyListCount pair up by position, so 50003 and 50008 were each bought once.
    // The panda's record stands before the elephant's, which settles whose packs are queued first.
    LoadSave(fmt::format(R"({{"_itemDict": {{"_dataList": [{{"_key": {}, "_num": {}}}]}},
        "_sceneDict": {{"_dataList": [{{"_key": 10001, "_buildingDict": {{"_dataList": [
            {{"_key": {}, "_dataLevel": 2, "_uiLevel": 2, "_dataBought": true, "_uiBought": true}},
            {{"_key": {}, "_dataLevel": 1, "_uiLevel": 1, "_dataBought": true, "_uiBought": true}}]}}}}]}},
        "_saleGroupArgsDict": {{"_dataList": [{{"groupId": 5, "waitingPopKey": [50006],
            "buyListKey": [50003, 50008], "buyListCount": [1, 1]}}]}}}})",
                         static_cast<int>(EItem::GAMESTAGE), kStageWithEveryGroup, kPanda, kElephant));
    const auto group = M::Archive().saleGroupArgsDict().GetSaleGroupArgs(static_cast<int>(ESaleGroup::Building));
    EXPECT_THAT(group->waitingPopKey, ElementsAre(50006, kTreeHouse, 50008, 50002, 50010));
}

// Neither 7 nor 8 is a key of the sales sheet. The unknown showing key must not block the group,
// and 20001 must still pop from behind the unknown 8. The stamps of 2020 leave no cool-down
// running.
TEST_F(SalePacksTest, SavedKeysWithNoRowAreDropped) {
    LoadSave(R"({"_saleGroupArgsDict": {"_dataList": [{"groupId": 2, "showingKey": 7, "waitingPopKey": [8, 20001],
                 "lastPopTimeStr": "2020-01-01 00:00:00", "lastBeginShowTimeStr": "2020-01-01 00:00:00"}]}})");
    SetCount(EItem::GAMESTAGE, kStageWithEveryGroup);
    EXPECT_EQ(Packs().TryPopSalePack(), kVault);
}

TEST_F(SalePacksTest, AStampInTheFutureHoldsAGroupBackNoLongerThanItsCoolDown) {
    LoadSave(R"({"_saleGroupArgsDict": {"_dataList": [{"groupId": 2, "waitingPopKey": [20001],
                 "lastPopTimeStr": "2999-01-01 00:00:00", "lastBeginShowTimeStr": "2999-01-01 00:00:00"}]}})");
    SetCount(EItem::GAMESTAGE, kStageWithEveryGroup);
    for (const char* field : {"lastPopTimeStr", "lastBeginShowTimeStr"}) {
        EXPECT_THAT(logs().warnings(), testing::Contains(testing::StartsWith(
                                           fmt::format("_saleGroupArgsDict._dataList[0].{} 2999-01-01", field))));
    }
    EXPECT_EQ(Packs().TryPopSalePack(), std::nullopt);
    // One cool-down from now is enough, though the saved stamps lie centuries ahead.
    PassMinutes(Row(kVault).coolDown);
    EXPECT_EQ(Packs().TryPopSalePack(), kVault);
}

TEST_F(SalePacksTest, TheMarkStandsForAScarceItemOrElseForAPackAboutToEnd) {
    Offer({kWelcome, kWickmoor});
    Packs().onSalepackMarkChanged.Subscribe(*this, [](bool) {});
    // Leaves about 121.5 minutes on the pack; the 120 passed next leave about 1.5, and then the
    // mark names it.
    PassMinutes(Row(kWickmoor).countDown - 121.5);
    EXPECT_EQ(Packs().IsMarkable(), -1) << "two hours and one minute are not soon";
    PassMinutes(120);
    EXPECT_EQ(Packs().IsMarkable(), kWickmoor);

    // One hint left counts as scarce, two do not. Scarcity goes before a pack's end, so the mark
    // moves to kWelcome and back while kWickmoor is still running out.
    SetCount(EItem::HINT_FUN, 1);
    EXPECT_EQ(Packs().IsMarkable(), kWelcome);
    SetCount(EItem::HINT_FUN, 2);
    EXPECT_EQ(Packs().IsMarkable(), kWickmoor);
}

TEST_F(SalePacksTest, ArrowsAndFlicksTurnThePages) {
    Offer({kWelcome, kVault, kSupport, kWickmoor, kTreeHouse});
    OpenAt(0);
    EXPECT_FALSE(CanTap("left"));
    Shot("pack_0");
    for (int page = 1; page < 5; ++page) {
        Tap("MSalePackPanel/right");
        RunSeconds(0.6);
        Shot(fmt::format("pack_{}", page));
    }
    EXPECT_FALSE(CanTap("right"));

    // Moves the finger in even steps. Multiplying before dividing makes the last step exact: 300
    // pixels over 60 frames go 405, 410 and so on to 700, where the finger lifts.
    const auto drag = [&](int pixels, int frames) {
        Do("touch 0 down 400 300");
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrames();
            Do(fmt::format("touch 0 move {} 300", 400 + pixels * frame / frames));
        }
        RunFrames();
        Do(fmt::format("touch 0 up {} 300", 400 + pixels));
        RunSeconds(0.6);
    };
    // The distance is the same both times and the speed decides: at 5 pixels a frame the page
    // stays, at 60 it turns.
    drag(300, 60);
    EXPECT_TRUE(IsInView("Treetop Pack"));
    drag(300, 5);
    EXPECT_TRUE(IsInView("Wickmoor Pack"));

    Resize(1680, 720);
    EXPECT_TRUE(IsInView("Wickmoor Pack"));
}

TEST_F(SalePacksTest, ABoughtPackGrantsItsGoodsAndNeverReturns) {
    Offer({kWelcome, kTreeHouse});
    const int dollars = Dollars();
    const int shuffles = Count(EItem::SHUFFLE_FUN);
    OpenAt(kWelcome);
    EXPECT_TRUE(Shows("USD 3.99"));
    Pay("MSalePackPanel/buy");
    Tap("MGotItemPanel/continue");
    EXPECT_EQ(Dollars(), dollars + Row(kWelcome).dollar);
    EXPECT_THAT(Showing(), ElementsAre(kTreeHouse));

    // The panel stays open and moves on to the pack that is left, so the same button now buys
    // kTreeHouse.
    Pay("MSalePackPanel/buy");
    Wait("MBuyBuildingPanel");
    RunSeconds(1);
    Shot("pack_building");
    Tap("MBuyBuildingPanel/close");
    Tap("MGotItemPanel/continue");
    Wait("MHomePanel");
    EXPECT_TRUE(OwnsBuilding(70001));
    EXPECT_EQ(Count(EItem::SHUFFLE_FUN), shuffles + Row(kWelcome).ReAssignCount + Row(kTreeHouse).ReAssignCount);

    // The purchases must outlast a relaunch. With the cool-down over and both triggers given
    // again, they are what keeps the packs away.
    Load();
    PassMinutes(Row(kTreeHouse).coolDown);
    SetCount(EItem::GAMESTAGE, kStageWithEveryGroup);
    Trigger(kWelcome);
    Trigger(kTreeHouse);
    EXPECT_EQ(Packs().TryPopSalePack(), std::nullopt);
}

// At 50 percent off, 1200 comes from 2400 and 4.99 from 9.98; the expected texts lie just above,
// at 2401.00 and 9.99. At 100 percent no original price can be worked out from what is paid, so
// the text is empty.
TEST(OriginalPriceTest, RoundsLikeAShopAndIsLeftOutForAFreePack) {
    const auto priced = [](double price, const char* code) {
        return StoreProduct{.localizedPrice = price, .isoCurrencyCode = code};
    };
    EXPECT_EQ(GetOriginalPrice(priced(1200, "JPY"), 50), "JPY 2401.00");
    EXPECT_EQ(GetOriginalPrice(priced(4.99, "USD"), 50), "USD 9.99");
    EXPECT_EQ(GetOriginalPrice(priced(4.99, "USD"), 100), "");
}

}  // namespace
}  // namespace Menagerie
