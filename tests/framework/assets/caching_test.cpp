/*
 * Checks which content a launch runs on: that of the package or the newer one that a local server
 * publishes. The fixture gives both the same object bundle and a Grade sheet that differs in one
 * number, and Start relaunches the program and reads that number back. Tests change the server,
 * its faults or the configuration between launches, and look at the requests to see what was
 * fetched.
 */
#include "framework/assets/v_assets_batch_info.h"
#include "framework/core/e_player_prefs.h"
#include "platform/io/bundles/bundle_cache.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"
#include "tests/framework/assets/asset_test.h"
#include "tools/backend/server.h"

namespace Trelix {
namespace {

using namespace Testing;
using Backend::Fault;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

const std::string kSame = "uiproject/assets/vbundles/same.object";
const std::string kExtra = "resources/assets/vbundles/extra.object";
const std::string kListing = "resources/assets/vbundles/assetbatchinfo.asset";
const std::string kRoot = "/content/android/";
constexpr int kShipped = 100, kUpdated = 200;

// Entry n + 1 of `indexList` is the number of names up to and including batch n. With {0, 0, 1},
// batch 0 has none and batch 1 has the first name.
AssetData Listing(std::vector<int> indexList, std::vector<std::string> names) {
    VAssetsBatchInfo listing;
    listing.indexList = std::move(indexList);
    listing.bundleNameList = std::move(names);
    return {"VAssetsBatchInfo", ToJson(listing)};
}

/// The content server differs from the package in the Grade sheet.
class CachingTest : public AssetTest {
protected:
    CachingTest() {
        for (TestPackage* content : {&package, &published}) content->Add(kSame, Template());
        package.Add(kGradeSheet, GradeSheet(kShipped));
        published.Add(kGradeSheet, GradeSheet(kUpdated));
        EXPECT_TRUE(Files::Write(published.FileOf("config.ini"), "WWW_SYNC_NUM=10"));
        SetMode("auto");
    }

    void SetMode(const std::string& mode) { SetConfig("CDN=" + _contentUrl + "\nUPDATE_MODE=" + mode); }

    /// Starts the program anew and tells which content it runs on.
    int Start() {
        RestartRuntime();
        Network::Current().SetPaced(true);
        // Written at each start, so a test may add to `published` right up to this call.
        published.WriteManifests();
        Launch();
        const GradeRowData* row = V::RowData<GradeRowData>(1);
        // Without the row this is 0, which matches neither kShipped nor kUpdated.
        return row ? row->income : 0;
    }

    TestPackage published;
    std::optional<Backend::Server> server{Backend::Server::Options{.contentFolder = published.path()}};

private:
    // Declared after `server`, since its initializer reads it. Being a copy, it outlives the
    // server that some tests take down.
    std::string _contentUrl = server->contentUrl();
};

TEST_F(CachingTest, FetchesOnlyWhatChangedAndKeepsItWhenTheServerIsGone) {
    EXPECT_EQ(Start(), kUpdated);
    // The configuration, three folder manifests and the one bundle that differs. kSame is absent
    // because the package already holds it.
    EXPECT_THAT(server->requests(),
                UnorderedElementsAre(kRoot + "config.ini", kRoot + "uiproject/uiproject", kRoot + "resources/resources",
                                     kRoot + "config/config", kRoot + kGradeSheet));
    EXPECT_THAT(logs().errors(), IsEmpty());

    server.reset();
    EXPECT_EQ(Start(), kUpdated);
    // This bundle was never fetched, so with the server gone it has to come from the package.
    loads().PreLoadAsset(kSame);
    Settle();
    EXPECT_TRUE(loads().IsAssetLoaded(kSame));
}

TEST_F(CachingTest, AFailingServerLeavesTheGameOnItsPackage) {
    const std::pair<std::string, Fault> faults[] = {
        {"/", {.status = 500}},
        {"grade", {.kind = Fault::Kind::Truncate}},
        {"grade", {.kind = Fault::Kind::Cut}},
        {"config/config", {.kind = Fault::Kind::Truncate}},
    };
    for (const auto& [path, fault] : faults) {
        // Faults are cleared so that each case is tried alone. No case may leave an update behind,
        // or a later one would start on kUpdated.
        server->ClearFaults();
        server->AddFault(path, fault);
        EXPECT_EQ(Start(), kShipped) << path;
        EXPECT_EQ(Prefs().GetInt(EPlayerPrefs::Valid_asset_batch_from_server), 0);
    }

    server->ClearFaults();
    // Ten failures followed by a proper answer, so the download must be tried at least 11 times.
    server->AddFault("grade", {.times = 10});
    EXPECT_EQ(Start(), kUpdated) << "the eleventh attempt still counts";
}

TEST_F(CachingTest, AHostileManifestLeavesTheGameOnItsPackage) {
    // In turn: a path that climbs out of the folder, an absolute path, a bundle that depends on
    // itself, and one that depends on kSame, which depends on it.
    const std::vector<std::string> dependencies[] = {{"resources/../../x"}, {"/etc/passwd"}, {kExtra}, {kSame}};
    published.Add(kSame, Template(), {kExtra});  // With the last case, a circle through two folders.
    for (const auto& each : dependencies) {
        published.Add(kExtra, Template(), each);
        EXPECT_EQ(Start(), kShipped) << each[0];
    }
    // The manifests alone are enough for the refusal, so the bundle they name is not requested.
    EXPECT_THAT(server->requests(), Not(Contains(kRoot + kExtra)));
}

TEST_F(CachingTest, AnUpdateThatLacksATableIsRefused) {
    package.Add("config/assets/vbundles/xlsxassets/item.asset", SheetFormat::Encode(std::vector<ItemRowData>()));
    // The item sheet is in the package but not on the server, and the newer Grade sheet is refused
    // along with the rest.
    EXPECT_EQ(Start(), kShipped);
}

TEST_F(CachingTest, AnOfflineSoftRestartDoesNotSpoilLaterLaunches) {
    server.reset();
    EXPECT_EQ(Start(), kShipped);
    // Taken before the soft restart, which must leave it as it is even though no server answers.
    const int version = Prefs().GetInt(EPlayerPrefs::Valid_full_manifest_version_code);
    SoftRestart();

    EXPECT_EQ(Prefs().GetInt(EPlayerPrefs::Valid_full_manifest_version_code), version);
    EXPECT_EQ(Start(), kShipped);
}

TEST_F(CachingTest, SwitchingUpdatesOffGoesBackToThePackage) {
    EXPECT_EQ(Start(), kUpdated);
    SetMode("off");
    server->ClearRequests();
    EXPECT_EQ(Start(), kShipped);
    EXPECT_THAT(server->requests(), IsEmpty());
}

TEST_F(CachingTest, ALostCacheLeavesAnOfflineGameOnItsPackage) {
    EXPECT_EQ(Start(), kUpdated);
    server.reset();
    // The update lived only in the cache. With that emptied and no server, the launch must find
    // its way back to the package.
    ASSERT_TRUE(BundleCache::Clear());
    EXPECT_EQ(Start(), kShipped);
}

TEST_F(CachingTest, AWholeButUnreadableTableLeavesTheGameOnItsPackageUntilTheServerIsMended) {
    // The file arrives whole, but its key is a text where the row has a number, so the failure
    // shows only when the table is read.
    published.Add(kGradeSheet, {"GradeSheetData", Json::Parse(R"([{"key": "one"}])")});
    EXPECT_EQ(Start(), kShipped);
    EXPECT_TRUE(logs().Contains("必需的资源加载失败,path=" + kGradeSheet));

    published.Add(kGradeSheet, GradeSheet(kUpdated));
    EXPECT_EQ(Start(), kUpdated);
}

TEST_F(CachingTest, TheNextBatchIsCachedInTheBackground) {
    published.Add(kExtra, Template());
    published.Add(kListing, Listing({0, 0, 1}, {"assets/vbundles/extra.object"}));
    EXPECT_EQ(Start(), kUpdated);
    // The extra bundle belongs to batch 1, so the launch does not wait for it.
    EXPECT_THAT(server->requests(), Not(Contains(kRoot + kExtra)));

    EXPECT_TRUE(loads().GetBundle(kGradeSheet)->hasLocalCache());

    // Counted before the background download, so that a return to this number shows its bundle has
    // been let go.
    const size_t bundleCount = loads().bundles().size();
    std::shared_ptr<VBundle> extra;
    ASSERT_TRUE(RunUntil([&] {
        extra = loads().folderName2BundleName2BundleDict().ValueOr("resources").ValueOr("assets/vbundles/extra.object");
        return extra != nullptr;
    }));
    EXPECT_FALSE(extra->hasLocalCache()) << "on its way";
    // The cache tells versions apart by the hash of the published file.
    const Hash128 version = Hash128::Of(*Files::Read(published.FileOf(kExtra)));
    EXPECT_TRUE(
        RunUntil([&] { return BundleCache::IsCached(kExtra, version) && loads().bundles().size() == bundleCount; }));
    // `extra` still holds the bundle after the module has dropped it, so its state can be read
    // here.
    EXPECT_TRUE(extra->hasLocalCache());
}

TEST_F(CachingTest, AListingLargerThanAManifestMayBeFailsToDownloadWhateverItsManifestSays) {
    // Over a megabyte once encoded, though valid, and naming nothing for the first batch.
    std::vector<std::string> names;
    // Hashes are used as names because they barely compress, which keeps the encoded file large.
    for (int i = 0; i < 80'000; ++i) names.push_back(Hash128::Of(std::to_string(i)).ToString());
    published.Add(kListing, Listing({0, 0, 0}, std::move(names)));
    // Guards the premise: a smaller file would let the test pass or fail for another reason.
    ASSERT_GT(Files::Read(published.FileOf(kListing))->size(), std::size_t{1} << 20);

    EXPECT_EQ(Start(), kShipped);
    EXPECT_THAT(server->requests(), Contains(kRoot + kListing));
}

TEST_F(CachingTest, AListingIsCheckedBeforeItIsBelieved) {
    const auto listing =
        std::static_pointer_cast<VAssetsBatchInfo>(DecodeAsset(kListing, Listing({0, 1, 2, 9}, {"a", "b", "c"}), {}));
    // Batch 2 ends at 9 according to the list, but is held to the 3 names there are. Batches -1
    // and 3 lie outside the list and get all 3.
    for (const auto& [batch, count] : {std::pair{-1, 3u}, {0, 1u}, {1, 2u}, {2, 3u}, {3, 3u}}) {
        EXPECT_EQ(listing->NamesUpTo(batch).size(), count) << batch;
    }
    EXPECT_EQ(logs().errors().size(), 1u);
    // A name that climbs out of its folder makes the decoding itself fail.
    EXPECT_THROW(DecodeAsset(kListing, Listing({}, {"../a"}), {}), JsonError);
}

}  // namespace
}  // namespace Trelix
