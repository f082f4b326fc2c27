/*
 * Drives the game one frame at a time, so game time passes only while a command runs frames. `Run`
 * turns a line into an answer; gestures queue input and then run frames for the game to take it
 * in. All frames go through `RunFrames`, which stops once a quit is requested.
 */
#include "tools/drive/session.h"

#include "platform/core/random.h"
#include "platform/host/application.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/io/http.h"
#include "tools/drive/command.h"

namespace Drive {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// Taps and drags share this finger with a "touch 0" command.
constexpr int kMouseFinger = 0;

}  // namespace

Session::Session(const Options& options)
    : _host({.dataFolder = options.dataFolder,
             .packageFolder = options.packageFolder,
             .settingsFile = options.settingsFile}) {
    // The seed, clock and window size are set before `Boot`, so the game starts from them.
    Random::Seed(options.seed);
    Clock::Set(options.now);
    Screen::SetWindowSize(options.size);
    Network::Current().SetPaced(true);
    for (const std::string& redirect : options.redirects) {
        // Only the first sign splits, so "a=b?c=d" sends "a" to "b?c=d".
        const std::size_t sign = redirect.find('=');
        if (sign == std::string::npos) throw std::runtime_error("a redirect is URL_PREFIX=URL_PREFIX, not " + redirect);
        Network::Current().Redirect(redirect.substr(0, sign), redirect.substr(sign + 1));
    }
}

Json Session::Run(std::string_view line) {
    try {
        Json answer = Json::Object{{"ok", true}};
        // A handler that returns null leaves the answer at just `ok`.
        if (Json result = Command::Run(*this, line); result.isObject()) {
            for (auto& [key, value] : result.AsObject()) answer.Set(key, std::move(value));
        }
        return answer;
    } catch (const std::exception& error) {
        return Json::Object{{"ok", false}, {"error", error.what()}};
    }
}

void Session::RunFrames(int count) {
    for (int i = 0; i < count && !Application::isQuitRequested(); ++i) _host.RunFrame(kFrameSeconds);
}

bool Session::RunUntil(const std::function<bool()>& isSo, int mostFrames) {
    for (int i = 0; i < mostFrames && !isSo(); ++i) RunFrames();
    // Asked once more, so that a condition met in the very last frame counts. It must therefore
    // bear being called again after it has held.
    return isSo();
}

void Session::Tap(Vec2 point) {
    // With no move frames the loop in `Drag` is skipped, and with it the division by `moveFrames`.
    Drag(point, point, 0);
}

void Session::Drag(Vec2 from, Vec2 to, int moveFrames, int holdFrames) {
    Input::QueuePress(kMouseFinger, Screen::FromWindow(from));
    // At least one frame runs between the press and the first move or the release.
    RunFrames(1 + holdFrames);
    for (int frame = 1; frame <= moveFrames; ++frame) {
        // Runs up to exactly 1, so the last move lands on `to`: from x 100 to 220 in 12 frames,
        // the moves go to 110, 120 and so on up to 220.
        const float share = static_cast<float>(frame) / static_cast<float>(moveFrames);
        Input::QueueMove(kMouseFinger, Screen::FromWindow(Lerp(from, to, share)));
        RunFrames();
    }
    Input::QueueRelease(kMouseFinger, Screen::FromWindow(to));
    RunFrames();
}

}  // namespace Drive
