#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "platform/core/math.h"
#include "platform/host/host.h"

/// The real game without a window, on a virtual clock.
namespace Drive {

using namespace Platform;

struct Options {
    std::string dataFolder;
    std::string packageFolder;
    std::string settingsFile;
    std::uint64_t seed = 1;
    DateTime now{2026, 3, 2, 9};
    glm::ivec2 size{1280, 720};
    std::vector<std::string> redirects;  ///< Each is "URL_PREFIX=URL_PREFIX".
};

/// One run of the game. It quits when it ends.
class Session {
public:
    /// Starts the platform but not yet the game, so that preferences, settings and stand-ins can be prepared.
    explicit Session(const Options& options);

    void Boot() { _host.Boot(); }

    /// Runs one line of the command language. The answer has "ok", and "error" when that is false.
    Json Run(std::string_view line);

    void RunFrames(int count = 1);
    /// False when it is still not so after that many frames.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isSo, int mostFrames = 3600);

    // Points are window pixels from the top left.

    /// Press, one frame, release, one frame.
    void Tap(Vec2 point);
    /// Presses, waits `holdFrames`, moves over `moveFrames` and lets go.
    void Drag(Vec2 from, Vec2 to, int moveFrames = 12, int holdFrames = 0);

private:
    Host _host;
};

}  // namespace Drive
