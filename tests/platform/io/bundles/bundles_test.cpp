/*
 * Builds small bundle files in memory, puts them in a temporary package or serves them over the
 * network, and checks which ones open, load, get cached or are refused. A test sets `served`,
 * which the fixture's handler returns for addresses under kServer, and `downloads` tells whether
 * the network was asked at all. A request is not done when it is made, so the helpers run frames
 * until it is. Notes name one another by path, which brings the loading of dependencies into play.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstdio>

#include "platform/io/bundles/bundle_cache.h"
#include "platform/io/bundles/bundle_file.h"
#include "platform/io/bundles/bundle_manifest.h"
#include "platform/io/bundles/bundle_request.h"
#include "platform/io/bundles/package.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "tests/support/platform_test.h"
#include "tools/backend/server.h"

namespace Platform {
namespace {

constexpr const char* kServer = "https://content.test/";

struct Note : Asset {
    std::string text;
    std::shared_ptr<Note> next;

    void Fields(FieldVisitor& field) {
        field("text", text);
        // A note's file holds the path of the next note as a string, and loading turns that path
        // into the shared asset itself. The context handed to Load is what makes this possible.
        field("next", next);
    }
    void Load(const AssetData& data, const FieldContext& context) override {
        FromJson(data.description, *this, context);
    }
};
// The name has to match the one that NoteFile writes, as that is how a bundle's description finds
// its type.
const AssetType<Note> kNoteType("TestNote");

std::string NoteFile(const std::string& shortPath, const std::string& text, const std::string& next = "") {
    return BundleFile::Encode(shortPath, {"TestNote", Json::Object{{"text", text}, {"next", next}}, {}});
}

std::string ManifestFile(const std::vector<BundleManifest::Entry>& entries) {
    return BundleFile::Encode("ui/ui", BundleManifest::Describe(entries));
}

std::int64_t SizeOf(const std::string& file) {
    return static_cast<std::int64_t>(file.size());
}

// Null when the bundle's asset is of another type. The bundle itself must not be null; TextOf
// checks that first.
std::shared_ptr<Note> NoteOf(const std::shared_ptr<AssetBundle>& bundle) {
    return std::dynamic_pointer_cast<Note>(bundle->LoadAsset());
}

/// The text of the bundle's note, or why there is none, so that a request that failed fails only its test.
std::string TextOf(const std::shared_ptr<AssetBundle>& bundle) {
    if (!bundle) return "(no bundle)";
    const std::shared_ptr<Note> note = NoteOf(bundle);
    return note ? note->text : "(no note)";
}

// A base class rather than a member of the fixture, because bases are built in the order they are
// listed. The folder therefore exists when PlatformTest is given its path, and it is removed only
// after PlatformTest is gone.
struct OwnPackage {
    Testing::TempFolder package;
};

class BundlesTest : protected OwnPackage, public Testing::PlatformTest {
protected:
    BundlesTest() : PlatformTest(package.path()) {
        // The handler reads `served` at the time of each call, so a test can change the answer
        // between two downloads without registering anything again.
        Network::Current().Serve(kServer, [this](const std::string&, const HttpForm*) {
            ++downloads;
            return HttpResponse{.body = served};
        });
    }

    std::string Ship(const std::string& shortPath, const std::string& file) {
        const std::string path = package.path() + "/android/" + shortPath;
        EXPECT_TRUE(Files::Write(path, file));
        return path;
    }

    // The caller must not expect a result at once: even a file that lies in the package is not
    // done before a frame has run.
    std::unique_ptr<BundleRequest> Fetch(const std::string& url, const std::string& shortPath, Hash128 version) {
        auto request = std::make_unique<BundleRequest>(url, shortPath, version);
        EXPECT_FALSE(request->isDone());
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); }, 5));
        return request;
    }

    std::unique_ptr<BundleRequest> Download(const std::string& shortPath, Hash128 version) {
        return Fetch(kServer + shortPath, shortPath, version);
    }

    std::string served;
    int downloads = 0;
};

TEST_F(BundlesTest, NoCutOrFlippedFileOpens) {
    const std::string file = NoteFile("ui/a.note", "hello");
    // Each byte has one bit flipped in turn, and each shorter beginning is tried, from the empty
    // string up to one byte less than the whole. A part of the file that no check covered would
    // show up here with its index.
    for (size_t i = 0; i < file.size(); ++i) {
        std::string flipped = file;
        flipped[i] ^= 0x40;
        EXPECT_FALSE(AssetBundle::Open(flipped)) << i;
        EXPECT_FALSE(AssetBundle::Open(file.substr(0, i))) << i;
    }

    const auto bundle = AssetBundle::Open(file);
    // The asset of ui/a.note is found as "A", so the lookup goes by the name without folder and
    // ending and ignores case. A name that does not fit gives null instead of the only asset there
    // is.
    EXPECT_TRUE(bundle->LoadAsset("A"));
    EXPECT_FALSE(bundle->LoadAsset("b"));
    EXPECT_FALSE(bundle->LoadAsset(BundleManifest::kAssetName));
}

TEST_F(BundlesTest, DependenciesComeFromOpenBundlesBeforeThePackage) {
    Ship("world/b.note", NoteFile("world/b.note", "shipped"));
    EXPECT_EQ(NoteOf(AssetBundle::Open(NoteFile("ui/a.note", "", "world/b.note")))->next->text, "shipped");

    // This bundle has to stay open while the dependant loads, because an open bundle is asked
    // before the package, which still holds the shipped note.
    auto newer = AssetBundle::Open(NoteFile("world/b.note", "downloaded"));
    auto dependant = NoteOf(AssetBundle::Open(NoteFile("ui/a.note", "", "world/b.note")));
    EXPECT_EQ(dependant->next->text, "downloaded");
    // The same object, not an equal copy: the dependant and the open bundle share one loaded
    // asset.
    EXPECT_EQ(dependant->next, newer->LoadAsset());

    // Watches the asset without keeping it alive. Closing its bundle leaves it in place as long as
    // the dependant holds it, and dropping the dependant then frees it, so nothing else holds on
    // to it.
    const std::weak_ptr<Note> dependency = dependant->next;
    newer.reset();
    EXPECT_FALSE(dependency.expired());
    dependant.reset();
    EXPECT_TRUE(dependency.expired());
}

TEST_F(BundlesTest, BuiltInAssetsShareWhatBundlesLoadLater) {
    const std::string shared = NoteFile("ui/shared.note", "shared");
    Ship("ui/shared.note", shared);
    Ship("builtin/boot.note", NoteFile("builtin/boot.note", "", "ui/shared.note"));

    const auto boot = Package::LoadBuiltIn<Note>("boot.note");
    // The built-in asset loaded the shared note first, from the package. A bundle with the same
    // note that is opened later must hand out that very object, or the two would live side by
    // side.
    EXPECT_EQ(boot->next, AssetBundle::Open(shared)->LoadAsset());
    EXPECT_FALSE(Package::LoadBuiltIn<Note>("missing.note"));
}

// Each note needs the other to be loaded first. The load has to end with null rather than go round
// for ever.
TEST_F(BundlesTest, AssetsThatNameEachOtherFailToLoad) {
    Ship("ui/a.note", NoteFile("ui/a.note", "", "ui/b.note"));
    Ship("ui/b.note", NoteFile("ui/b.note", "", "ui/a.note"));
    EXPECT_FALSE(Package::LoadAsset("ui/a.note"));
}

TEST_F(BundlesTest, PackageFilesAreReadInPlace) {
    const std::string file = NoteFile("ui/a.note", "hello");
    const std::string path = Ship("ui/a.note", file);
    EXPECT_EQ(TextOf(Fetch(path, "ui/a.note", Hash128::Of(file))->TakeBundle()), "hello");
    EXPECT_TRUE(Fetch(path + "x", "ui/a.notex", Hash128::Of(file))->failed());

    // The address is a remote one, but the package already holds the file with this hash, so the
    // request is answered from there: nothing is downloaded and no cache folder appears.
    EXPECT_TRUE(Download("ui/a.note", Hash128::Of(file))->TakeBundle());
    EXPECT_EQ(downloads, 0);
    EXPECT_FALSE(Files::Exists(dataFolder() + "/bundles"));

    // With its last three bytes missing the shipped file no longer opens, and the request yields
    // no bundle.
    Ship("ui/a.note", file.substr(0, file.size() - 3));
    EXPECT_FALSE(Fetch(path, "ui/a.note", Hash128::Of(file))->TakeBundle());
}

TEST_F(BundlesTest, OnlyTheVersionAskedForIsCachedAndAHitNeedsNoNetwork) {
    const std::string file = NoteFile("ui/a.note", "new");
    const Hash128 version = Hash128::Of(file);

    // The server still has the previous content while the version asked for is the hash of the new
    // one. The request fails and must not leave the wrong bytes in the cache under the new
    // version.
    served = NoteFile("ui/a.note", "old");
    EXPECT_TRUE(Download("ui/a.note", version)->failed());
    EXPECT_FALSE(BundleCache::IsCached("ui/a.note", version));

    served = file;
    EXPECT_FALSE(Download("ui/a.note", version)->failed());
    // After the restart only what was written to disk is left, and with the network switched off
    // the text can come from nowhere but the cache.
    RestartRuntime();
    Network::Current().SetReachability(Reachability::NotReachable);
    EXPECT_EQ(TextOf(Download("ui/a.note", version)->TakeBundle()), "new");

    // The file keeps the right name but not the right content, so a check of the name alone would
    // still accept it.
    ASSERT_TRUE(Files::Write(dataFolder() + "/bundles/ui/a.note/" + version.ToString(), "damaged"));
    EXPECT_FALSE(BundleCache::IsCached("ui/a.note", version));
}

// Linux counts ru_maxrss in kilobytes, hence the shift by 10. It is a high-water mark that does
// not fall again, so only its growth between two calls tells anything.
std::int64_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::int64_t{usage.ru_maxrss} << 10;
}

TEST_F(BundlesTest, CheckingALargeCachedBundleDoesNotHoldItInMemory) {
    constexpr std::int64_t kSize = std::int64_t{64} << 20;
    const std::string folder = dataFolder() + "/bundles/world/large";
    const std::string written = folder + "/written";
    ASSERT_TRUE(Files::CreateFolder(folder));
    {
        // Written a piece at a time, so that making it does not raise the peak either.
        std::string piece(std::size_t{1} << 20, 'x');
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(written.c_str(), "wb"), &std::fclose);
        ASSERT_TRUE(file);
        for (std::int64_t at = 0; at < kSize; at += SizeOf(piece)) {
            // Gives each piece a different first byte, from 0 to 63, so that the pieces are not
            // all alike.
            piece[0] = static_cast<char>(at >> 20);
            ASSERT_EQ(std::fwrite(piece.data(), 1, piece.size(), file.get()), piece.size());
        }
    }
    // The hash is taken once the block above has closed the file, since buffered bytes might
    // otherwise be missing from it. The rename then puts the file where the cache looks for that
    // version.
    const Hash128 version = Hash128::OfFile(written).value();
    ASSERT_TRUE(Files::Rename(written, folder + "/" + version.ToString()));

    const std::int64_t peak = PeakResidentBytes();
    EXPECT_TRUE(BundleCache::IsCached("world/large", version));
    // Reading the 64 MB file whole would raise the peak by about its size; less than 32 MB shows
    // that it is hashed in pieces.
    EXPECT_LT(PeakResidentBytes() - peak, kSize / 2);
    EXPECT_FALSE(BundleCache::IsCached("world/large", Hash128::Of("another")));
}

TEST_F(BundlesTest, ADownloadMayBeNoLongerThanItsManifestSaysAndLeavesNoDraftBehind) {
    const std::string file = NoteFile("ui/a.note", "new");
    const Hash128 version = Hash128::Of(file);
    const std::string folder = dataFolder() + "/bundles/ui/a.note";
    const auto download = [&](std::int64_t size) {
        auto request =
            std::make_unique<BundleRequest>(kServer + std::string("ui/a.note"), "ui/a.note", version, Timeout(), size);
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); }, 5));
        return request;
    };

    served = file;
    // One byte less than the file has is enough to be refused, so the limit is exact; the full
    // size passes further down.
    EXPECT_THAT(download(SizeOf(file) - 1)->error(), testing::HasSubstr("longer than"));
    // The two texts are equally long, so a check of the length could not be relied on to refuse
    // this one. The empty folder shows that neither failure left a file.
    served = NoteFile("ui/a.note", "old");
    EXPECT_TRUE(download(SizeOf(file))->failed());
    EXPECT_THAT(Files::List(folder), testing::IsEmpty());

    served = file;
    EXPECT_EQ(TextOf(download(SizeOf(file))->TakeBundle()), "new");
    EXPECT_THAT(Files::List(folder), testing::ElementsAre(version.ToString()));
}

TEST_F(BundlesTest, ANameThatLeavesTheCacheIsRefusedBeforeItsDownloadStarts) {
    for (const std::string name : {"../../escaped", "ui/../../escaped", "/tmp/escaped"}) {
        served = NoteFile(name, "outside");
        const auto request = Download(name, Hash128::Of(served));
        EXPECT_THAT(request->error(), testing::HasSubstr("leaves the cache")) << name;
    }
    // The hash fits the content in each case, so it is the name alone that is refused, before the
    // server is asked or a folder is made.
    EXPECT_EQ(downloads, 0);
    EXPECT_FALSE(Files::Exists(dataFolder() + "/bundles"));
}

TEST_F(BundlesTest, ABundleFromARealServerIsTakenOnlyWhenTheBytesThatCameHaveItsHash) {
    Testing::TempFolder content;
    const Backend::Server server{{.contentFolder = content.path()}};
    // This server answers over a real connection, so the test has frames wait for the network.
    Network::Current().SetPaced(true);
    const std::string file = NoteFile("ui/a.note", "new");
    ASSERT_TRUE(Files::Write(content.path() + "/android/ui/a.note", file));
    const std::string folder = dataFolder() + "/bundles/ui/a.note";

    // A valid hash, but of other content than the server sends.
    const Hash128 other = Hash128::Of(NoteFile("ui/a.note", "old"));
    const auto refused =
        std::make_unique<BundleRequest>(server.contentUrl() + "/android/ui/a.note", "ui/a.note", other);
    ASSERT_TRUE(RunUntil([&] { return refused->isDone(); }, 600));
    EXPECT_THAT(refused->error(), testing::HasSubstr("not the version"));
    EXPECT_THAT(Files::List(folder), testing::IsEmpty());

    const Hash128 version = Hash128::Of(file);
    const auto taken = std::make_unique<BundleRequest>(server.contentUrl() + "/android/ui/a.note", "ui/a.note", version,
                                                       Timeout(), SizeOf(file));
    ASSERT_TRUE(RunUntil([&] { return taken->isDone(); }, 600));
    EXPECT_EQ(TextOf(taken->TakeBundle()), "new");
    EXPECT_THAT(Files::List(folder), testing::ElementsAre(version.ToString()));
}

// A counter says nothing about the content, unlike a hash, so parsing is the only check that can
// keep a wrong answer out of the cache.
TEST_F(BundlesTest, AManifestIsCachedUnderItsCounterOnceItParses) {
    const Hash128 hash = Hash128::Of("any");
    // In turn: a page that is no bundle, a bundle with another asset, a name that leaves the
    // folder, a counter where an entry needs a hash, and two entries that depend on each other.
    const std::string refused[] = {
        "<html>Sign in to use this network</html>",
        NoteFile("ui/ui", "not a manifest"),
        ManifestFile({{"../../prefs.sqlite", hash, {}}}),
        ManifestFile({{"a", Hash128::FromCounter(1), {}}}),
        ManifestFile({{"a", hash, {"ui/b"}}, {"b", hash, {"ui/a"}}}),
    };
    for (const std::string& file : refused) {
        served = file;
        EXPECT_TRUE(Download("ui/ui", Hash128::FromCounter(7))->failed());
    }

    // Listed with b before a, which bundleNames must keep. Only a has a size; for b, GetSize gives
    // 0. The dependency world/c has no entry here, and the manifest is accepted all the same.
    served = ManifestFile({{"b", hash, {"ui/a", "world/c"}}, {"a", hash, {}, 120}});
    const auto bundle = Download("ui/ui", Hash128::FromCounter(7))->TakeBundle();
    ASSERT_TRUE(bundle);
    const auto asset = std::dynamic_pointer_cast<const BundleManifest>(bundle->LoadAsset(BundleManifest::kAssetName));
    ASSERT_TRUE(asset);
    const BundleManifest& manifest = *asset;
    EXPECT_THAT(manifest.bundleNames(), testing::ElementsAre("b", "a"));
    EXPECT_THAT(manifest.GetDirectDependencies("b"), testing::ElementsAre("ui/a", "world/c"));
    EXPECT_EQ(manifest.GetHash("a"), hash);
    EXPECT_EQ(manifest.GetSize("a"), 120);
    EXPECT_EQ(manifest.GetSize("b"), 0);
    EXPECT_TRUE(BundleCache::IsCached("ui/ui", Hash128::FromCounter(7)));
    EXPECT_FALSE(BundleCache::IsCached("ui/ui", Hash128::FromCounter(8)));
}

}  // namespace
}  // namespace Platform
