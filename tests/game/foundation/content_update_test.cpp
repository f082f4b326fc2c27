/*
 * Launches the game on edited copies of its package to see when an update is fetched, what of it
 * is kept, and what the player sees if a part is missing or unreadable. In the update tests one
 * copy is installed and another is published by a local server, which the installed config.ini
 * names. The package folder and the files have to be in place before the launch that reads them.
 */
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
    // Changes every row whose English text is exactly the given one. If none matches, nothing
    // changes and nothing is reported.
    void RewordText(const std::string& from, const std::string& to) const {
        ChangeBundle(kTexts, [&](AssetData& sheet) {
            for (Json& row : sheet.description.AsArray()) {
                if (row["english"].AsString() == from) row.Set("english", to);
            }
        });
    }
};

using ContentUpdateTest = Testing::DriveTest;

TEST_F(ContentUpdateTest, AsShippedTheLaunchTalksToNobody) {
    Launch([] {
        Network::Current().Serve("http", [](const std::string& url, const HttpForm*) {
            // Fails from inside the request, so that the message names what was asked for.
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
    // The whole list of requests, in any order: the settings, three manifests, and of all the
    // bundles only the one that was reworded.
    EXPECT_THAT(server->requests(),
                UnorderedElementsAre(root + "config.ini", root + "uiproject/uiproject", root + "resources/resources",
                                     root + "config/config", root + kTexts));

    // The installed package still has the old word and its server is gone, so the new word can
    // only come from what the first launch stored.
    server.reset();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return CanTap("play"); }));
    EXPECT_TRUE(Shows("Frolic"));
    Quit();
}

TEST_F(ContentUpdateTest, WhatAKilledDownloadLeftInTheCacheIsRemovedAtTheNextLaunch) {
    const std::string cache = options.dataFolder + "/bundles/";
    const std::string stored = cache + kTexts + "/" + Hash128::Of("stored").ToString();
    // A bundle's download, and a manifest's that was being stored.
    const std::string drafts[] = {stored + ".part-4242-0",
                                  cache + "config/config/" + Hash128::FromCounter(3).ToString() + ".part-17-12"};
    for (const std::string& file : drafts) ASSERT_TRUE(Files::Write(file, "half"));
    // A finished file beside the drafts, to show that the cleaning goes by the draft's ending and
    // does not empty the folder.
    ASSERT_TRUE(Files::Write(stored, "stored"));

    Launch();
    for (const std::string& file : drafts) EXPECT_FALSE(Files::Exists(file)) << file;
    EXPECT_EQ(Files::Read(stored), "stored");
    Quit();
}

TEST_F(ContentUpdateTest, AnUpdateWhoseParkIsUnreadableLeavesTheGameOnItsPackage) {
    const EditablePackage installed, published;
    published.RewordText("Play", "Frolic");
    // The reworded text is sound and only the scene is not, yet the new word must not show either:
    // the update is refused as a whole.
    published.ChangeBundle("resources/assets/vbundles/scenes/zoo.scene",
                           [](AssetData& scene) { scene.type = "Unheard"; });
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
    // A fixed wait, because the play button that the other tests wait for must not become tappable
    // here.
    RunSeconds(4);
    Shot("loading_failed");
    EXPECT_TRUE(Shows("Loading failed"));
    EXPECT_FALSE(CanTap("play"));
    Quit();
}

}  // namespace
