/*
 * Starts the game in a window. Default options are set first and the command line may then
 * overwrite them, so the body passed to Run works from the final values. That body brings up the
 * host, opens the window, connects the log, seeds the random numbers and hands control to the
 * window's loop.
 */
#include <optional>
#include <random>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/host/application.h"
#include "platform/host/command_line.h"
#include "platform/host/host.h"
#include "platform/host/window.h"

using namespace Platform;

int main(int argc, char** argv) {
    RuntimeOptions options{
        .dataFolder = Host::DefaultDataFolder(), .packageFolder = Host::DefaultPackageFolder(), .isHeadless = false};
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;

    CommandLine commandLine("menagerie", "Clear boards of mahjong tiles, and spend the winnings on a zoo.");
    commandLine.Option("--data", options.dataFolder, "The folder for the save, the caches and the log");
    commandLine.Option("--size", size, "The window's size");
    commandLine.Flag("--fullscreen", fullscreen, "Fill the whole display");
    commandLine.Option("--settings", options.settingsFile, "A JSON file that overrides single deployment settings");
    commandLine.Option("--package", options.packageFolder, "The folder of the baked content");

    return commandLine.Run(argc, argv, [&] {
        std::optional<Window> window;  // It must outlive the host, but opens only once the host has started.
        // Locals are destroyed in reverse order, so the host, declared after the window, goes
        // first.
        Host host(options);
        window.emplace(Application::productName(), size, fullscreen);
        host.LogToFile();
        // Info messages are dropped here, so standard error carries the other levels.
        Log::AddSink([](LogLevel level, std::string_view message) {
            if (level != LogLevel::Info) Log::WriteToStandardError(level, message);
        });
        Random::Seed(std::random_device()());
        window->Run(host);
        return 0;
    });
}
