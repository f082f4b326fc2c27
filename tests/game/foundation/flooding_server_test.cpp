// A run against servers that answer every request with gigabytes, in a process of its own, whose memory it measures.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "platform/host/application.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "tests/game_support/drive_test.h"
#include "tests/game_support/package_copy.h"
#include "tools/backend/server.h"

namespace {

using namespace Platform;
using Clock = std::chrono::steady_clock;

constexpr double kLargestFrameMilliseconds = 100;
constexpr double kLargestResidentMegabytes = 100;
constexpr int kFramesAfterLoading = 600;

/// The highest resident size of this process so far.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The longest of some steps, in processor time and in real time.
struct Slowest {
    double processor = 0;
    double real = 0;

    void Time(const std::function<void()>& step) {
        const double processorStart = ThreadMilliseconds();
        const auto realStart = Clock::now();
        step();
        processor = std::max(processor, ThreadMilliseconds() - processorStart);
        real = std::max(real, std::chrono::duration<double, std::milli>(Clock::now() - realStart).count());
    }
};

class FloodingServerTest : public Testing::DriveTest {
public:
    void TestBody() override {}

    /// The exit code: 0 when the run kept to the budgets.
    int Measure() {
        const Testing::PackageCopy package;
        Backend::Server server;
        server.AddFault("/", {.kind = Backend::Fault::Kind::Flood});
        if (!Files::Write(package.path() + "/config.ini", "UPDATE_MODE=auto\nCDN=" + server.contentUrl())) return 1;
        options.packageFolder = package.path();
        options.redirects = {"https://zoo.logs.invalid=" + server.url()};

        Launch([&] {
            Application::settings().Set("statistics_project", "zoo");
            Application::settings().Set("statistics_endpoint", "logs.invalid");
            Application::settings().Set("cloud_save_url", server.cloudSaveUrl());
            // As in a window: the frame loop goes on whatever the network does.
            Network::Current().SetPaced(false);
        });

        // A frame's logic is timed by the processor time that it took, which other processes on the machine do not
        // lengthen; once loaded, a frame is short enough to be timed by the clock on the wall too, which would show
        // any wait on the network.
        Slowest loading, loaded;
        int frames = 0;
        for (; frames < 3600 && !CanTap("play"); ++frames) loading.Time([this] { RunFrames(1); });
        const std::size_t loadingRequests = server.requests().size();
        for (int i = 0; i < kFramesAfterLoading; ++i) loaded.Time([this] { RunFrames(1); });

        const double peak = PeakResidentMegabytes();
        const bool isLoaded = CanTap("play");
        const std::size_t requests = server.requests().size();
        const std::string figures = fmt::format(
            "loaded after {} frames: {}; requests {} and then {}; slowest frame {:.1f} ms of processor time and "
            "{:.1f} ms of real time loading, {:.1f} and {:.1f} ms after; peak resident {:.1f} MB",
            frames, isLoaded, loadingRequests, requests - loadingRequests, loading.processor, loading.real,
            loaded.processor, loaded.real, peak);
        std::fprintf(stderr, "%s\n", figures.c_str());
        // The sanitizers' own memory and time would say nothing of the game's.
        const double slowest = std::max({loading.processor, loaded.processor, loaded.real});
        const bool isOverBudget =
            !Testing::kChecksLeaks && (slowest > kLargestFrameMilliseconds || peak > kLargestResidentMegabytes);
        Quit();
        if (!isLoaded || loadingRequests == 0 || isOverBudget) {
            std::fprintf(stderr, "outside the budgets\n");
            return 2;
        }
        return 0;
    }
};

TEST(FloodingServerDeathTest, NeitherMemoryNorAFrameGrowsWithWhatTheServersSend) {
    // In a process of its own, so that its peak memory is the game's.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        FloodingServerTest test;
        return test.Measure();
    };
    EXPECT_EXIT(std::_Exit(run()), testing::ExitedWithCode(0), "");
}

}  // namespace
