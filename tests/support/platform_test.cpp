/*
 * Starts the platform instance and moves it on frame by frame, counting 60 frames to a second, so
 * half a second is 30 frames.
 */
#include "tests/support/platform_test.h"

#include "platform/core/math.h"

namespace Testing {

using namespace Platform;

PlatformTest::PlatformTest(std::string packageFolder) : _packageFolder(std::move(packageFolder)) {
    RestartRuntime();
}

void PlatformTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) _runtime->RunFrame();
}

void PlatformTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds * 60));
}

bool PlatformTest::RunUntil(const std::function<bool()>& isSo, int mostFrames) {
    for (int i = 0; i < mostFrames && !isSo(); ++i) RunFrames();
    return isSo();
}

void PlatformTest::RestartRuntime() {
    // The old instance is destroyed before the new one is constructed, and the new one needs its
    // own sink.
    _runtime.emplace(RuntimeOptions{.dataFolder = _data.path(), .packageFolder = _packageFolder});
    _logs.Attach();
}

}  // namespace Testing
