#pragma once

#include <string_view>

#include "platform/core/runtime.h"

namespace Platform {

/// One run of the application, with or without a window: the platform instance on its data folder and package.
class Host {
public:
    /// Throws `std::runtime_error`, with one line for the player, when the package, the settings or the data folder
    /// cannot be used.
    explicit Host(RuntimeOptions options);
    /// Quits as closing the window does.
    ~Host();

    /// Loads the built-in scene "boot.scene", which starts everything else.
    void Boot();
    /// While the application is paused, runs only what goes on during a pause.
    void RunFrame(double seconds);

    /// From now on the log also goes to "menagerie.log" in the data folder, up to a size. The last run's is kept.
    void LogToFile();

    /// The package that was baked beside the running program.
    static std::string DefaultPackageFolder();
    /// "$XDG_DATA_HOME/menagerie".
    static std::string DefaultDataFolder();

private:
    Runtime _runtime;
};

}  // namespace Platform
