/*
 * Takes purchases through the shop module and a test store, from the request by way of the grant
 * and the save to the store's confirmation. The fixture notes grants and results in its own
 * vectors, which survive a restart, while the coins in the save survive only if they reached the
 * disk. Comparing the two shows whether a purchase was lost or granted twice.
 */
#include "framework/save/v_archive_module.h"
#include "framework/store/v_iap_module.h"
#include "framework/tables/shop_tables.h"
#include "platform/core/fields.h"
#include "platform/io/files.h"
#include "tests/framework/support/framework_test.h"

namespace Trelix {
namespace {

using testing::ElementsAre;

// Keys count from 1, so a key's row is at index key - 1. The third row gets no store id and
// therefore cannot be bought.
constexpr int kCoins = 1, kSlot = 2, kUnsold = 3;

/// A save that holds what is bought.
struct ShopSave : VArchiveModule {
    // The base's fields are visited first. Without that call the archive's own data would be
    // missing from the save.
    void Fields(FieldVisitor& field) override {
        VArchiveModule::Fields(field);
        field("coins", coins);
    }

    int coins = 0;
};

// Passes each delivery on to the test. A false result leaves the purchase unfulfilled, so that the
// store keeps it for a later start.
struct Shop : VIAPModule {
    Shop() : VIAPModule(AppStore::GooglePlay) {}
    bool DoConsumeProduct(int productKey, const Purchase&) override { return grant(productKey); }

    // Must be set before a purchase arrives, because calling an empty function throws.
    std::function<bool(int)> grant;
};

class IapModuleTest : public Testing::FrameworkTest {
protected:
    IapModuleTest() {
        addModules = [this](VEntry& entry) {
            // Loaded anew at each launch, so after a restart the coins are those on disk.
            entry.AddModule(VArchiveModule::LoadStored<ShopSave>());
            const auto shop = Make<Shop>();
            shop->grant = [this](int key) {
                // Refuses before anything is noted, so a failed delivery leaves no trace in
                // granted or in the coins.
                if (!canGrant) return false;
                granted.push_back(key);
                ++dynamic_cast<ShopSave&>(V::ArchiveModule()).coins;
                return true;
            };
            // Subscribed on each launch's new shop, so results from before and after a restart end
            // up in one list.
            shop->onPurchaseResult.Subscribe(*this, [this](bool success, int key, PurchaseFailureReason reason) {
                results.push_back(fmt::format("{} {}", key, success ? "bought" : NameOf(reason)));
            });
            entry.AddModule(shop);
        };
    }

    // Restart passes through here too, because each run needs its product table and the store's
    // reply set again.
    void Start() {
        std::vector<ProductRowData> rows(3);
        for (const int key : {kCoins, kSlot, kUnsold}) rows[key - 1].key = key;
        rows[0].googleplay = "coins";
        rows[1].googleplay = "slot";
        // The slot can be owned only once, which is what makes a second purchase of it a
        // duplicate.
        rows[1].productType = static_cast<int>(ProductType::NonConsumable);
        Launch();
        Tables::Register(std::make_shared<ProductSheetData>(rows));
        Store::Current().purchaseReply = Reply::Succeed;
    }

    void Restart() {
        RestartRuntime();
        Start();
        // Asks for the store without buying anything, which is enough for purchases left over from
        // the last run to be delivered.
        V::IAP().RequestInit();
        RunFrames(3);
    }

    void Buy(int key) {
        V::IAP().RequestPurchasing(key);
        RunFrames(3);
    }

    bool canGrant = true;
    std::vector<int> granted;
    std::vector<std::string> results;
};

TEST_F(IapModuleTest, APurchaseWaitsForTheStoreWhichIsRetriedEverySecond) {
    Start();
    std::vector<bool> initialisations;
    V::IAP().onInitialized.Subscribe(*this, [&](bool success) { initialisations.push_back(success); });
    Store::Current().initializationReply = Reply::Fail;
    // The request itself starts the initialisation. It fails at once and again after about one
    // second. The reply changes at 1.5 seconds, so the third try, at about two seconds, succeeds
    // and the waiting purchase goes through.
    Buy(kCoins);
    RunSeconds(1.5);
    Store::Current().initializationReply = Reply::Succeed;
    RunSeconds(1);

    EXPECT_THAT(initialisations, ElementsAre(false, false, true));
    EXPECT_THAT(granted, ElementsAre(kCoins));
}

TEST_F(IapModuleTest, EveryRequestEndsInAResultInTheOrderAsked) {
    Start();
    Store::Current().unavailableIds = {"slot"};
    Store::Current().purchaseReply = Reply::Cancel;
    // The unsold product has no store id, yet its result waits for that of the coins asked for
    // before it.
    for (const int key : {kCoins, kUnsold, kSlot}) V::IAP().RequestPurchasing(key);
    RunFrames(5);

    EXPECT_THAT(results, ElementsAre("1 UserCancelled", "3 ProductUnavailable", "2 ProductUnavailable"));
    EXPECT_THAT(granted, testing::IsEmpty());
}

TEST_F(IapModuleTest, AnUnfulfilledPurchaseIsDeliveredAtTheNextStartAndOnlyThen) {
    Start();
    canGrant = false;
    // The delivery is refused, and this purchase gives no result yet. The first restart delivers
    // it as "2 bought", the second finds nothing left, and the last purchase is a duplicate of
    // what is owned.
    Buy(kSlot);
    canGrant = true;
    Restart();
    Restart();
    Buy(kSlot);

    EXPECT_THAT(granted, ElementsAre(kSlot));
    EXPECT_THAT(results, ElementsAre("2 bought", "2 DuplicateTransaction"));
}

TEST_F(IapModuleTest, APurchaseIsNotSpentOnARecordThatHasBeenReplaced) {
    Start();
    V::ArchiveModule().ApplyCloudArchive("facebook", "1", "");

    // The answer is Pending, so the store keeps the purchase instead of having it credited to a
    // record that is on its way out.
    EXPECT_EQ(V::IAP().ProcessPurchase({.productId = "1", .transactionId = "late"}), PurchaseProcessingResult::Pending);
    EXPECT_THAT(granted, testing::IsEmpty());
}

TEST_F(IapModuleTest, WhatIsBoughtIsOnDiskBeforeTheStoreForgetsThePurchase) {
    Start();
    Buy(kCoins);
    Restart();  // Without quitting, which would write the save.

    // The coin can only have come from disk, and the single grant below shows that the store did
    // not deliver the purchase again.
    EXPECT_EQ(dynamic_cast<ShopSave&>(V::ArchiveModule()).coins, 1);
    EXPECT_THAT(granted, ElementsAre(kCoins));
}

TEST_F(IapModuleTest, DyingBetweenTheSaveAndTheConfirmationDoesNotGrantTwice) {
    Start();
    const std::string ledger = dataFolder() + "/test-store.json";
    std::string unconfirmed;
    // The result is announced after the save and before the confirmation, so the store's file read
    // here still lists the purchase as open.
    V::IAP().onPurchaseResult.Subscribe(*this,
                                        [&](bool, int, PurchaseFailureReason) { unconfirmed = *Files::Read(ledger); });
    Buy(kCoins);
    // Puts that earlier state back after the confirmation, as if the process had died in between.
    // The restarted store then offers the purchase again.
    ASSERT_TRUE(Files::Write(ledger, unconfirmed));
    Restart();

    EXPECT_THAT(granted, ElementsAre(kCoins));
    // The file has changed since, so the repeated purchase was confirmed although it granted
    // nothing.
    EXPECT_NE(Files::Read(ledger), unconfirmed);
}

}  // namespace
}  // namespace Trelix
