#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "tests/support/log_record.h"
#include "tests/support/test_paths.h"
#include "tools/drive/session.h"

namespace Testing {

/// The real game on the real package and a data folder of its own, played through the commands of `drive`.
/// The fixture can own callbacks. A step that cannot be done throws, which ends the test with the reason.
class DriveTest : public testing::Test, public Platform::Owner {
protected:
    DriveTest();

    /// What the next launch is made with.
    Drive::Options options;
    /// Unless set, each launch finds the tutorial finished.
    bool withTutorial = false;

    /// Quits the game if it runs, and starts it. `prepare` runs once the platform is up, before the game's first frame.
    /// The clock goes on from where the last run left it; move `options.now` after `Quit` to let time pass.
    void Launch(const std::function<void()>& prepare = nullptr);
    void Quit();

    Drive::Session& session() { return _session.value(); }
    LogRecord& logs() { return _logs; }

    /// Runs a command that must succeed, and gives its answer.
    Platform::Json Do(std::string_view command);

    void RunFrames(int count = 1) { session().RunFrames(count); }
    void RunSeconds(double seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isSo, int mostFrames = 3600);

    /// Waits until a tap can reach the control, then taps it. The name may be qualified: "MShopPanel/close".
    void Tap(std::string_view name, int mostFrames = 600);
    bool CanTap(std::string_view name) const;
    /// Waits until the panel of that class is opened.
    void Wait(std::string_view panel);
    bool IsOpen(std::string_view panel);
    /// Whether any visible label contains that text.
    bool Shows(std::string_view text) const;

    /// Writes NAME.png into the folder that MENAGERIE_SHOTS names; does nothing when that is not set.
    void Shot(std::string_view name);

private:
    TempFolder _data;
    LogRecord _logs;
    std::optional<Drive::Session> _session;
};

}  // namespace Testing
