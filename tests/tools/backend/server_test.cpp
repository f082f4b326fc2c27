/*
 * Runs the backend server in the test's own process and talks to it over HTTP with the platform's
 * client. A request finishes only while frames run, so the helpers start one and then run frames
 * until it is done. The tests cover content, saves and tracking, names that point outside a
 * folder, and injected faults.
 */
#include "tools/backend/server.h"

#include <gmock/gmock.h>

#include "platform/io/files.h"
#include "platform/io/http.h"
#include "tests/support/platform_test.h"

namespace Backend {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::Pair;

class ServerTest : public Testing::PlatformTest {
protected:
    ServerTest() {
        Network::Current().SetPaced(true);
        EXPECT_TRUE(Files::Write(folder.path() + "/android/a.bin", "12345678"));
        EXPECT_TRUE(Files::Write(folder.path() + "/secret", "hidden"));
    }

    std::unique_ptr<HttpRequest> Finish(std::unique_ptr<HttpRequest> request) {
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); }));
        return request;
    }

    std::unique_ptr<HttpRequest> Get(const std::string& path) { return Finish(HttpRequest::Get(server.url() + path)); }

    int Upload(const std::string& platform, const std::string& fileName) {
        HttpForm form;
        form.AddField("gameName", "Zoo Game");
        form.AddField("accountPlatform", platform);
        form.AddFile("archive", "{}", fileName);
        return Finish(HttpRequest::Post(server.cloudSaveUrl() + "upload_data_file.php", form))->status();
    }

    // Declared before the server so that the folder is removed only after the server has gone.
    Testing::TempFolder folder;
    Server server{{.contentFolder = folder.path(), .savesFolder = folder.path() + "/saves"}};
};

TEST_F(ServerTest, SpeaksTheThreeProtocols) {
    EXPECT_EQ(Get("/content/android/a.bin")->body(), "12345678");

    // The 404 shows that the save read back below comes from the upload.
    EXPECT_EQ(Get("/saves/Zoo%20Game/apple/AB.es3")->status(), 404);
    EXPECT_EQ(Upload("apple", "AB.es3"), 200);
    EXPECT_EQ(Get("/saves/Zoo%20Game/apple/AB.es3")->body(), "{}");

    EXPECT_EQ(Get("/logstores/db/track?APIVersion=0.6.0&z=a+b%26c&a=")->status(), 200);
    ASSERT_EQ(server.statistics().size(), 1u);
    // The plus sign decodes to a space and %26 to an ampersand within the value. Fields keep their
    // order, an empty value is kept, and APIVersion is left out.
    EXPECT_THAT(server.statistics()[0].fields, ElementsAre(Pair("z", "a b&c"), Pair("a", "")));
}

TEST_F(ServerTest, NoNameLeavesItsFolder) {
    // The file named here exists one level up, so the 404 means the name was refused, not that
    // nothing was found.
    EXPECT_EQ(Get("/content/android/..%2Fsecret")->status(), 404);
    EXPECT_EQ(Get("/saves/..%2Fsecret")->status(), 404);
    EXPECT_EQ(Upload("..", "secret"), 400);
    EXPECT_EQ(Upload("apple", "../../../secret"), 400);
    EXPECT_EQ(Files::Read(folder.path() + "/secret"), "hidden");
}

TEST_F(ServerTest, FaultsApplyInOrderAndWearOff) {
    // Each request uses up the first fault that still has turns left. The last one gives no count
    // and lasts until the faults are cleared.
    server.AddFault("a.bin", {.status = 503, .times = 1});
    server.AddFault("a.bin", {.kind = Fault::Kind::Truncate, .times = 1});
    server.AddFault("a.bin", {.kind = Fault::Kind::Cut, .times = 1});
    server.AddFault("a.bin", {.kind = Fault::Kind::Stall});

    EXPECT_EQ(Get("/content/android/a.bin")->status(), 503);
    // Half of the 8 bytes arrive.
    EXPECT_EQ(Get("/content/android/a.bin")->body(), "1234");
    EXPECT_TRUE(Get("/content/android/a.bin")->isNetworkError());

    auto stalled = HttpRequest::Get(server.contentUrl() + "/android/a.bin");
    EXPECT_FALSE(RunUntil([&] { return stalled->isDone(); }, 10));
    server.ClearFaults();
    // The request that was held completes by itself once the fault is gone, without being sent
    // again.
    EXPECT_EQ(Finish(std::move(stalled))->body(), "12345678");
}

}  // namespace
}  // namespace Backend
