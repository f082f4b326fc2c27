#include "platform/io/bundles/bundle_file.h"
#include "platform/io/bundles/bundle_manifest.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "tests/game_support/drive_test.h"
#include "tests/game_support/package_copy.h"
#include "tools/backend/server.h"

namespace {

using namespace Platform;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const std::string kTexts = "config/assets/vbundles/xlsxassets/text.asset";

class EditablePackage : public Testing::PackageCopy {
public:
    std::string FileOf(const std::string& shortPath) const { return path() + "/android/" + shortPath; }

    void RewordText(const std::string& from, const std::string& to) const {
        const Hash128 version = Edit(kTexts, [&](Json& row) {
            if (row["english"].AsString() == from) row.Set("english", to);
        });
        Edit("config/config", [&](Json& entry) {
            if (kTexts.ends_with(entry["name"].AsString())) entry.Set("hash", version.ToString());
        });
    }

    /// The bundle is then in no manifest, and its file is gone.
    void Withdraw(const std::string& folder, std::string_view nameEnding) const {
        const std::string manifest = folder + "/" + folder;
        AssetData data = BundleFile::Decode(Files::Read(FileOf(manifest)).value());
        std::erase_if(data.description.AsArray(), [&](const Json& entry) {
            const std::string& name = entry["name"].AsString();
            return name.ends_with(nameEnding) && Files::Remove(FileOf(folder + "/" + name));
        });
        EXPECT_TRUE(Files::Write(FileOf(manifest), BundleFile::Encode(manifest, data)));
    }

private:
    Hash128 Edit(const std::string& shortPath, const std::function<void(Json&)>& editElement) const {
        AssetData data = BundleFile::Decode(Files::Read(FileOf(shortPath)).value());
        for (Json& element : data.description.AsArray()) editElement(element);
        const std::string file = BundleFile::Encode(shortPath, data);
        EXPECT_TRUE(Files::Write(FileOf(shortPath), file));
        return Hash128::Of(file);
    }
};

using ContentUpdateTest = Testing::DriveTest;

TEST_F(ContentUpdateTest, AsShippedTheLaunchTalksToNobody) {
    Launch([] {
        Network::Current().Serve("http", [](const std::string& url, const HttpForm*) {
            ADD_FAILURE() << url;
            return std::nullopt;
        });
    });
    Tap("play");
    RunSeconds(2);
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(ContentUpdateTest, OneChangedBundleIsFetchedAndOutlastsTheServer) {
    const EditablePackage installed, published;
    published.RewordText("Play", "Frolic");
    std::optional<Backend::Server> server(Backend::Server::Options{.contentFolder = published.path()});
    ASSERT_TRUE(Files::Write(installed.path() + "/config.ini", "UPDATE_MODE=auto\nCDN=" + server->contentUrl()));
    options.packageFolder = installed.path();

    Launch();
    ASSERT_TRUE(RunUntil([this] { return CanTap("play"); }));
    EXPECT_TRUE(Shows("Frolic"));
    const std::string root = "/content/android/";
    EXPECT_THAT(server->requests(),
                UnorderedElementsAre(root + "config.ini", root + "uiproject/uiproject", root + "resources/resources",
                                     root + "config/config", root + kTexts));

    server.reset();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return CanTap("play"); }));
    EXPECT_TRUE(Shows("Frolic"));
    Quit();
}

TEST_F(ContentUpdateTest, AnUpdateWithoutTheParkLeavesTheGameOnItsPackage) {
    const EditablePackage installed, published;
    published.RewordText("Play", "Frolic");
    published.Withdraw("resources", ".scene");
    const Backend::Server server({.contentFolder = published.path()});
    ASSERT_TRUE(Files::Write(installed.path() + "/config.ini", "UPDATE_MODE=auto\nCDN=" + server.contentUrl()));
    options.packageFolder = installed.path();

    Launch();
    ASSERT_TRUE(RunUntil([this] { return CanTap("play"); }));
    EXPECT_TRUE(logs().Contains("必需的资源加载失败"));
    EXPECT_FALSE(Shows("Frolic"));
    Tap("play");
    RunSeconds(2);
    Quit();
}

TEST_F(ContentUpdateTest, TheStartScreenSaysWhenATableIsMissing) {
    const EditablePackage installed;
    Files::Remove(installed.FileOf(kTexts));
    options.packageFolder = installed.path();

    Launch();
    RunSeconds(4);
    Shot("loading_failed");
    EXPECT_TRUE(Shows("Loading failed"));
    EXPECT_FALSE(CanTap("play"));
    Quit();
}

}  // namespace
