/*
 * Sends requests to a real local server, to handlers within the process and to files on disk, and
 * checks how each ends: with a body, an HTTP error or a network error. The server is told to
 * misbehave with AddFault for a part of the address, while frames drive the requests forward.
 * Several tests are about time, as time-outs run on the frame clock and an answer comes in real
 * time. The last ones check the address and path helpers that the requests build on.
 */
#include "platform/io/http.h"

#include <fcntl.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/core/time.h"
#include "platform/io/files.h"
#include "platform/io/md5.h"
#include "platform/io/url.h"
#include "tests/support/platform_test.h"
#include "tools/backend/server.h"

namespace Platform {
namespace {

using Backend::Fault;

// A size where a time-out belongs does not compile, nor does a bare number for either.
template <class... Arguments>
constexpr bool kGetTakes = requires(Arguments... arguments) {
    HttpRequest::Get("", arguments...);
};
static_assert(kGetTakes<Timeout, AnswerLimit> && kGetTakes<Timeout>);
static_assert(!kGetTakes<AnswerLimit> && !kGetTakes<std::size_t> && !kGetTakes<float>);
// Both types are right here but their order is not, which must fail to compile as well.
static_assert(!kGetTakes<AnswerLimit, Timeout> && !kGetTakes<float, std::size_t>);
template <class... Arguments>
constexpr bool kDownloadTakes = requires(Arguments... arguments) {
    HttpRequest::Download("", "", arguments...);
};
static_assert(kDownloadTakes<Timeout, AnswerLimit> && !kDownloadTakes<AnswerLimit, Timeout>);

/// Whether this process holds the file open only until it starts another program; false when it holds it not at all.
bool IsOpenUntilExec(const std::string& file) {
    std::error_code error;
    // The links under /proc/self/fd name the resolved path, so the file's own path is resolved too
    // before they are compared.
    const std::filesystem::path path = std::filesystem::canonical(file, error);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        if (std::filesystem::read_symlink(entry.path(), error) != path) continue;
        // The name of the entry is the number of the descriptor.
        const int flags = fcntl(std::stoi(entry.path().filename().string()), F_GETFD);
        return flags >= 0 && (flags & FD_CLOEXEC) != 0;
    }
    return false;
}

class HttpTest : public Testing::PlatformTest {
protected:
    HttpTest() {
        Network::Current().SetPaced(true);
        // The space in the name makes each request depend on the escaping in fileUrl and on the
        // server undoing it.
        EXPECT_TRUE(Files::Write(dataFolder() + "/android/a b.txt", "hello"));
    }

    // Takes the request over and hands it back finished. It must be fresh: one that is already
    // done fails the first check.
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
    // A local file could be read at once, but callers see the same order of events as with a
    // remote one: never done before the next frame.
    EXPECT_FALSE(present->isDone());
    RunFrames(1);
    ASSERT_TRUE(present->isDone() && missing->isDone());
    EXPECT_EQ(present->body(), "hello");
    // A missing file counts as an answer with an error status and not as a broken connection.
    EXPECT_TRUE(missing->isHttpError());
}

TEST_F(HttpTest, TellsNetworkErrorsFromStatuses) {
    const auto good = Finished(HttpRequest::Get(fileUrl()));
    EXPECT_EQ(good->body(), "hello");
    EXPECT_EQ(good->error(), "");
    EXPECT_EQ(good->progress(), 1);

    for (const Fault::Kind kind : {Fault::Kind::Status, Fault::Kind::Cut, Fault::Kind::Stall}) {
        server.AddFault("android", {.kind = kind});
        // A stalled server never ends the request by itself, so only this kind gets a time-out,
        // which then counts as a network error like a cut connection.
        const auto bad = Finished(HttpRequest::Get(fileUrl(), Timeout(kind == Fault::Kind::Stall ? 0.1f : 0)));
        EXPECT_EQ(bad->isHttpError(), kind == Fault::Kind::Status);
        EXPECT_EQ(bad->isNetworkError(), kind != Fault::Kind::Status);
        EXPECT_NE(bad->error(), "");
        server.ClearFaults();
    }

    // A scheme that is not supported ends as a network error too, and still not before a frame has
    // run, as Finished checks.
    EXPECT_TRUE(Finished(HttpRequest::Get("ftp://localhost/file"))->isNetworkError());
    Network::Current().SetReachability(Reachability::NotReachable);
    EXPECT_TRUE(Finished(HttpRequest::Get(fileUrl()))->isNetworkError());
}

TEST_F(HttpTest, PostsAFormToARedirectedAddress) {
    const std::string name = Md5Hex("abc") + ".es3";
    // The digest is in upper case, and the name of the saved file depends on that.
    EXPECT_EQ(name, "900150983CD24FB0D6963F7D28E17F72.es3");
    HttpForm form;
    form.AddField("gameName", "Menagerie");
    form.AddField("accountPlatform", "facebook");
    form.AddFile("archive", "{\"gold\":5}", name);

    // The request keeps its own address, and only the beginning that matches is replaced. The
    // server then files the upload under the two form fields and the file name, which makes the
    // path looked up below.
    Network::Current().Redirect("https://saves.invalid/", server.cloudSaveUrl());
    EXPECT_FALSE(Finished(HttpRequest::Post("https://saves.invalid/upload_data_file.php", form))->failed());
    EXPECT_EQ(server.save("Menagerie/facebook/" + name), "{\"gold\":5}");
}

TEST_F(HttpTest, ADroppedRequestDisturbsNoOtherAndMayOutliveTheInstance) {
    server.AddFault("stalled", {.kind = Fault::Kind::Stall});
    auto dropped = HttpRequest::Get(server.contentUrl() + "/android/stalled");
    // Stays unfinished to the end of the test, so it is destroyed only after RestartRuntime has
    // replaced the instance it was started in.
    const auto kept = HttpRequest::Get(server.contentUrl() + "/android/stalled");
    EXPECT_EQ(Finished(HttpRequest::Get(fileUrl()))->body(), "hello");
    // Dropped in the middle of its transfer; the request after it shows that the others go on.
    dropped.reset();
    EXPECT_EQ(Finished(HttpRequest::Get(fileUrl()))->body(), "hello");
    RestartRuntime();
}

TEST_F(HttpTest, AnAnswerLongerThanItsLimitFailsEarlyOrIsCutWhenNobodyReadsIt) {
    Network::Current().Serve("https://inside/",
                             [](const std::string&, const HttpForm*) { return HttpResponse{.body = "hello"}; });
    server.AddFault("flood", {.kind = Fault::Kind::Flood});
    const std::string flood = server.contentUrl() + "/android/flood";
    // It announces 1000 bytes and hangs up after 500, so only what it announced can tell that it is too long.
    server.AddFault("announced", {.kind = Fault::Kind::Cut});
    ASSERT_TRUE(Files::Write(dataFolder() + "/android/announced", std::string(1000, 'a')));
    const std::string announced = server.contentUrl() + "/android/announced";
    const struct {
        std::string url;
        AnswerLimit limit;
        std::string body;  ///< Empty for a failure.
    } cases[] = {
        {fileUrl(), AnswerLimit(5), "hello"},
        {fileUrl(), AnswerLimit(4), ""},  // The length is announced.
        {announced, AnswerLimit(600), ""},
        {"https://inside/a", AnswerLimit(5), "hello"},
        {"https://inside/a", AnswerLimit(4), ""},
        {flood, Limits::kLargestText, ""},  // It is not.
        {dataFolder() + "/android/a b.txt", AnswerLimit(1), "hello"},
        // The rest of an answer that nobody reads is left unread, and the request does not fail for it.
        {fileUrl(), AnswerLimit::Unread(4), "hell"},
        {"https://inside/a", AnswerLimit::Unread(4), "hell"},
        {flood, AnswerLimit::Unread(4 << 10), std::string(4 << 10, 'x')},
    };
    for (const auto& [url, limit, body] : cases) {
        const std::string named = fmt::format("{} {}{}", url, limit.bytes(), limit.isCut() ? " cut" : "");
        const auto request = HttpRequest::Get(url, Timeout(), limit);
        ASSERT_TRUE(RunUntil([&] { return request->isDone(); }, 30)) << named;
        EXPECT_EQ(request->body(), body) << named;
        EXPECT_EQ(request->isNetworkError(), body.empty()) << named;
        // An empty substring is found in any text, so for the answers that succeed this line
        // checks nothing; the two lines before it do.
        EXPECT_THAT(request->error(), testing::HasSubstr(body.empty() ? "longer than" : "")) << named;
    }
}

TEST_F(HttpTest, ADownloadIsWrittenToItsFileAndOnlyAWholeOneIsKept) {
    // The flood goes past the limit of 1 << 20 bytes after part of it may have been written, so
    // the file has to be removed again.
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
        std::string seen;
        const auto request = Finished(HttpRequest::Download(url, file, Timeout(), AnswerLimit(1 << 20),
                                                            [&seen](std::string_view bytes) { seen += bytes; }));
        EXPECT_EQ(request->failed(), kept.empty()) << url;
        // The bytes went to the file, so the body stays empty even when the download succeeds.
        EXPECT_EQ(request->body(), "") << url;
        EXPECT_EQ(Files::Read(file).value_or(""), kept) << url;
        // Seen as the bytes were written, whether they came a piece at a time or whole.
        if (!kept.empty()) {
            EXPECT_EQ(seen, kept) << url;
        }
        // The next case may expect no file, and one left over from this case would spoil it.
        Files::Remove(file);
    }

    server.AddFault("stalled", {.kind = Fault::Kind::Stall});
    auto dropped =
        HttpRequest::Download(server.contentUrl() + "/android/stalled", file, Timeout(), AnswerLimit(1 << 20));
    RunFrames(2);
    // The file is there before the first byte of the answer, so dropping the request has something
    // to clean up.
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_TRUE(IsOpenUntilExec(file)) << "a program that the game starts must not inherit it";
    dropped.reset();
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(HttpTest, ASilentServerIsGivenUpAfterTheSameFramesHoweverSlowTheyAre) {
    server.AddFault("stalled", {.kind = Fault::Kind::Stall});
    const auto framesUntilGivenUp = [&](std::chrono::milliseconds eachFrame) {
        const auto request = HttpRequest::Get(server.contentUrl() + "/android/stalled", Timeout(0.2f));
        int frames = 0;
        for (; frames < 60 && !request->isDone(); ++frames) {
            std::this_thread::sleep_for(eachFrame);
            RunFrames(1);
        }
        EXPECT_TRUE(request->isNetworkError());
        return frames;
    };
    // At 60 frames a second a time-out of 0.2 seconds is 12 frames. With 40 ms of sleep in each,
    // those take 480 ms of real time, so a time-out measured by the real clock would end after
    // fewer frames.
    const int quick = framesUntilGivenUp(std::chrono::milliseconds(0));
    EXPECT_EQ(framesUntilGivenUp(std::chrono::milliseconds(40)), quick);
    EXPECT_NEAR(quick, 12, 1);
}

TEST_F(HttpTest, InAWindowATransferMovesOnInEveryFrameHoweverSeldomItsOwnerAsks) {
    // Frames take real time and nothing waits for the network. Two asks lie more than half the time-out apart, so a
    // transfer that moved only when asked would time out before it was through.
    Network::Current().SetPaced(false);
    // With at least 5 ms a frame, 120 frames take 600 ms or more, which is over half of the
    // time-out of one second.
    constexpr int kFramesBetweenAsks = 120;
    const std::string file = dataFolder() + "/downloads/a.txt";
    int answeredFrame = -1;
    const auto request =
        HttpRequest::Download(fileUrl(), file, Timeout(1), AnswerLimit(1 << 20), [&](std::string_view) {
            if (answeredFrame < 0) answeredFrame = Time::frameCount();
        });
    int askedFrame = 0;
    for (int frame = 1; frame <= 3 * kFramesBetweenAsks; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        RunFrames(1);
        // The order matters: isDone is called only in every 120th frame, because asking more often
        // might itself move the transfer on and hide what is tested.
        if (frame % kFramesBetweenAsks == 0 && request->isDone()) {
            askedFrame = frame;
            break;
        }
    }
    EXPECT_EQ(askedFrame, kFramesBetweenAsks) << "done when first asked";
    EXPECT_FALSE(request->failed()) << request->error();
    EXPECT_EQ(Files::Read(file).value_or(""), "hello");
    EXPECT_GT(answeredFrame, 0);
    EXPECT_LT(answeredFrame, kFramesBetweenAsks) << "the answer came before anybody asked";
}

TEST_F(HttpTest, OnAVirtualClockAServerThatAnswersIsAnsweredInTheNextFrameHoweverSeldomItIsAsked) {
    // Longer than a real frame, as an answer is on a busy machine, and much shorter than the time-out.
    server.AddFault("android", {.kind = Fault::Kind::Late, .delay = std::chrono::milliseconds(150)});
    // Asked every 90 frames, the request sees 1.5 seconds of frame time go by before the first
    // look, more than its time-out of one second. It must have its answer by then, although the
    // server really took only 150 ms.
    for (const int framesBetweenAsks : {1, 90}) {
        const auto request = HttpRequest::Get(fileUrl(), Timeout(1));
        int frames = 0;
        while (frames < 4 * 90 && !request->isDone()) {
            RunFrames(framesBetweenAsks);
            frames += framesBetweenAsks;
        }
        EXPECT_EQ(frames, framesBetweenAsks) << "asked every " << framesBetweenAsks;
        EXPECT_EQ(request->body(), "hello") << request->error();
    }
}

TEST_F(HttpTest, OnAVirtualClockAServerSlowerThanTheFirstWaitStillHasItsTimeOutInRealTime) {
    // The answer takes 1.3 seconds of real time, within the time-out of 2. Frames on a virtual
    // clock could run through those 2 seconds much sooner, and the request must not fail for that.
    server.AddFault("android", {.kind = Fault::Kind::Late, .delay = std::chrono::milliseconds(1300)});
    const auto request = HttpRequest::Get(fileUrl(), Timeout(2));
    ASSERT_TRUE(RunUntil([&] { return request->isDone(); }, 600));
    EXPECT_EQ(request->body(), "hello") << request->error();
}

TEST_F(HttpTest, ASilentLocalServerTimesOutOnTheFrameClock) {
    // A handler that returns nothing stands for a server that never answers. No real time has to
    // pass here: the request is still open after 1.9 seconds of frames and has failed after 2.1.
    Network::Current().Serve("https://quiet/", [](const std::string&, const HttpForm*) { return std::nullopt; });
    const auto request = HttpRequest::Get("https://quiet/config.ini", Timeout(2));
    RunSeconds(1.9);
    EXPECT_FALSE(request->isDone());
    RunSeconds(0.2);
    EXPECT_TRUE(request->isDone() && request->isNetworkError());
}

TEST(Url, EscapesBothWays) {
    EXPECT_EQ(Url::EscapeForm("a b&c=é/+"), "a+b%26c%3D%C3%A9%2F%2B");
    // Characters that give an address its structure, such as / ? = and &, are kept, unlike in a
    // form. A percent sign is escaped, so an address that is already escaped must not go through
    // here again.
    EXPECT_EQ(Url::EscapeUri("http://h/a b/é%?x=1&y"), "http://h/a%20b/%C3%A9%25?x=1&y");
    // Sequences that are no two hex digits, like %zz or a %4 at the end, stay as they are.
    EXPECT_EQ(Url::Unescape("a%20b%zz%C3%A9%4"), "a b%zzé%4");
}

TEST(Url, OnlyTheBeginningMakesAnAddressRemote) {
    for (const char* url : {"http://h/", "https://h/"}) EXPECT_TRUE(Url::IsRemote(url)) << url;
    for (const char* path : {"/srv/http/android/", "httpd/android/", "file:///http://"})
        EXPECT_FALSE(Url::IsRemote(path)) << path;
}

TEST(Files, KnowsWhichPathsStayInside) {
    // Two dots within a name are harmless; only a whole part made of them leads upwards.
    for (const char* path : {"a", "a/b..c", "./a"}) EXPECT_TRUE(Files::StaysInside(path)) << path;
    // The last path enters one folder and leaves two, so it ends outside. The empty path is
    // refused as well.
    for (const char* path : {"", "/a", "..", "a/../../b"}) EXPECT_FALSE(Files::StaysInside(path)) << path;
}

}  // namespace
}  // namespace Platform
