#include "platform/io/http.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/io/files.h"
#include "platform/io/md5.h"
#include "platform/io/url.h"
#include "tests/support/platform_test.h"
#include "tools/backend/server.h"

namespace Platform {
namespace {

using Backend::Fault;

class HttpTest : public Testing::PlatformTest {
protected:
    HttpTest() {
        Network::Current().SetPaced(true);
        EXPECT_TRUE(Files::Write(dataFolder() + "/android/a b.txt", "hello"));
    }

    std::unique_ptr<HttpRequest> Finished(std::unique_ptr<HttpRequest> request) {
        EXPECT_FALSE(request->isDone());
        EXPECT_TRUE(RunUntil([&] { return request->isDone(); }, 600));
        return request;
    }

    std::string fileUrl() const { return Url::EscapeUri(server.contentUrl() + "/android/a b.txt"); }

    Backend::Server server{{.contentFolder = dataFolder()}};
};

TEST_F(HttpTest, PackageFilesArriveInTheNextFrame) {
    const auto present = HttpRequest::Get(dataFolder() + "/android/a b.txt");
    const auto missing = HttpRequest::Get(dataFolder() + "/none");
    EXPECT_FALSE(present->isDone());
    RunFrames(1);
    ASSERT_TRUE(present->isDone() && missing->isDone());
    EXPECT_EQ(present->body(), "hello");
    EXPECT_TRUE(missing->isHttpError());
}

TEST_F(HttpTest, TellsNetworkErrorsFromStatuses) {
    const auto good = Finished(HttpRequest::Get(fileUrl()));
    EXPECT_EQ(good->body(), "hello");
    EXPECT_EQ(good->error(), "");
    EXPECT_EQ(good->progress(), 1);

    for (const Fault::Kind kind : {Fault::Kind::Status, Fault::Kind::Cut, Fault::Kind::Stall}) {
        server.AddFault("android", {.kind = kind});
        const auto bad = Finished(HttpRequest::Get(fileUrl(), kind == Fault::Kind::Stall ? 0.1f : 0));
        EXPECT_EQ(bad->isHttpError(), kind == Fault::Kind::Status);
        EXPECT_EQ(bad->isNetworkError(), kind != Fault::Kind::Status);
        EXPECT_NE(bad->error(), "");
        server.ClearFaults();
    }

    EXPECT_TRUE(Finished(HttpRequest::Get("ftp://localhost/file"))->isNetworkError());
    Network::Current().SetReachability(Reachability::NotReachable);
    EXPECT_TRUE(Finished(HttpRequest::Get(fileUrl()))->isNetworkError());
}

TEST_F(HttpTest, PostsAFormToARedirectedAddress) {
    const std::string name = Md5Hex("abc") + ".es3";
    EXPECT_EQ(name, "900150983CD24FB0D6963F7D28E17F72.es3");
    HttpForm form;
    form.AddField("gameName", "Menagerie");
    form.AddField("accountPlatform", "facebook");
    form.AddFile("archive", "{\"gold\":5}", name);

    Network::Current().Redirect("https://saves.invalid/", server.cloudSaveUrl());
    EXPECT_FALSE(Finished(HttpRequest::Post("https://saves.invalid/upload_data_file.php", form))->failed());
    EXPECT_EQ(server.save("Menagerie/facebook/" + name), "{\"gold\":5}");
}

TEST_F(HttpTest, ADroppedRequestDisturbsNoOtherAndMayOutliveTheInstance) {
    server.AddFault("stalled", {.kind = Fault::Kind::Stall});
    auto dropped = HttpRequest::Get(server.contentUrl() + "/android/stalled");
    const auto kept = HttpRequest::Get(server.contentUrl() + "/android/stalled");
    EXPECT_EQ(Finished(HttpRequest::Get(fileUrl()))->body(), "hello");
    dropped.reset();
    EXPECT_EQ(Finished(HttpRequest::Get(fileUrl()))->body(), "hello");
    RestartRuntime();
}

TEST_F(HttpTest, AnAnswerLongerThanItsRequestAllowsFailsEarly) {
    Network::Current().Serve("https://inside/",
                             [](const std::string&, const HttpForm*) { return HttpResponse{.body = "hello"}; });
    server.AddFault("flood", {.kind = Fault::Kind::Flood});
    const std::string flood = server.contentUrl() + "/android/flood";
    const struct {
        std::string url;
        std::size_t maxBytes;
        std::string body;  ///< Empty for a failure.
    } cases[] = {
        {fileUrl(), 5, "hello"},
        {fileUrl(), 4, ""},  // The length is announced.
        {"https://inside/a", 5, "hello"},
        {"https://inside/a", 4, ""},
        {flood, HttpRequest::kDefaultMaxBytes, ""},  // It is not.
        {dataFolder() + "/android/a b.txt", 1, "hello"},
    };
    for (const auto& [url, maxBytes, body] : cases) {
        const auto request = HttpRequest::Get(url, 0, maxBytes);
        ASSERT_TRUE(RunUntil([&] { return request->isDone(); }, 30)) << url;
        EXPECT_EQ(request->body(), body) << url << " " << maxBytes;
        EXPECT_EQ(request->isNetworkError(), body.empty()) << url << " " << maxBytes;
        EXPECT_THAT(request->error(), testing::HasSubstr(body.empty() ? "longer than" : "")) << url;
    }
}

TEST_F(HttpTest, ADownloadIsWrittenToItsFileAndOnlyAWholeOneIsKept) {
    server.AddFault("flood", {.kind = Fault::Kind::Flood});
    server.AddFault("missing", {.kind = Fault::Kind::Status, .status = 404});
    const std::string file = dataFolder() + "/downloads/a.txt";
    const struct {
        std::string url;
        std::string kept;  ///< Empty for none.
    } cases[] = {
        {fileUrl(), "hello"},
        {server.contentUrl() + "/android/flood", ""},
        {server.contentUrl() + "/android/missing", ""},
        {dataFolder() + "/android/a b.txt", "hello"},
    };
    for (const auto& [url, kept] : cases) {
        const auto request = Finished(HttpRequest::Download(url, file, 1 << 20));
        EXPECT_EQ(request->failed(), kept.empty()) << url;
        EXPECT_EQ(request->body(), "") << url;
        EXPECT_EQ(Files::Read(file).value_or(""), kept) << url;
        // Taken as the bytes were written, whether they came a piece at a time or whole.
        EXPECT_EQ(request->fileHash(), kept.empty() ? std::nullopt : std::optional(Hash128::Of(kept))) << url;
        Files::Remove(file);
    }

    server.AddFault("stalled", {.kind = Fault::Kind::Stall});
    auto dropped = HttpRequest::Download(server.contentUrl() + "/android/stalled", file, 1 << 20);
    RunFrames(2);
    EXPECT_TRUE(Files::Exists(file));
    dropped.reset();
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(HttpTest, ASilentServerIsGivenUpAfterTheSameFramesHoweverSlowTheyAre) {
    server.AddFault("stalled", {.kind = Fault::Kind::Stall});
    const auto framesUntilGivenUp = [&](std::chrono::milliseconds eachFrame) {
        const auto request = HttpRequest::Get(server.contentUrl() + "/android/stalled", 0.2f);
        int frames = 0;
        for (; frames < 60 && !request->isDone(); ++frames) {
            std::this_thread::sleep_for(eachFrame);
            RunFrames(1);
        }
        EXPECT_TRUE(request->isNetworkError());
        return frames;
    };
    const int quick = framesUntilGivenUp(std::chrono::milliseconds(0));
    EXPECT_EQ(framesUntilGivenUp(std::chrono::milliseconds(40)), quick);
    EXPECT_NEAR(quick, 12, 1);
}

TEST_F(HttpTest, ASilentLocalServerTimesOutOnTheFrameClock) {
    Network::Current().Serve("https://quiet/", [](const std::string&, const HttpForm*) { return std::nullopt; });
    const auto request = HttpRequest::Get("https://quiet/config.ini", 2);
    RunSeconds(1.9);
    EXPECT_FALSE(request->isDone());
    RunSeconds(0.2);
    EXPECT_TRUE(request->isDone() && request->isNetworkError());
}

TEST(Url, EscapesBothWays) {
    EXPECT_EQ(Url::EscapeForm("a b&c=é/+"), "a+b%26c%3D%C3%A9%2F%2B");
    EXPECT_EQ(Url::EscapeUri("http://h/a b/é%?x=1&y"), "http://h/a%20b/%C3%A9%25?x=1&y");
    EXPECT_EQ(Url::Unescape("a%20b%zz%C3%A9%4"), "a b%zzé%4");
}

TEST(Url, OnlyTheBeginningMakesAnAddressRemote) {
    for (const char* url : {"http://h/", "https://h/"}) EXPECT_TRUE(Url::IsRemote(url)) << url;
    for (const char* path : {"/srv/http/android/", "httpd/android/", "file:///http://"})
        EXPECT_FALSE(Url::IsRemote(path)) << path;
}

TEST(Files, KnowsWhichPathsStayInside) {
    for (const char* path : {"a", "a/b..c", "./a"}) EXPECT_TRUE(Files::StaysInside(path)) << path;
    for (const char* path : {"", "/a", "..", "a/../../b"}) EXPECT_FALSE(Files::StaysInside(path)) << path;
}

}  // namespace
}  // namespace Platform
