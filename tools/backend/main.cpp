/*
 * Runs the backend server as a command-line program until a signal stops it. The options are
 * checked first, then the server is started and its addresses are printed in the form of the
 * game's settings, and the main thread sleeps until SIGINT, SIGTERM or SIGHUP arrives.
 */
#include <fmt/core.h>

#include <csignal>
#include <stdexcept>

#include "platform/host/command_line.h"
#include "tools/backend/server.h"

namespace {

constexpr std::uint64_t kHighestPort = 65535;

int ServeUntilStopped(const Backend::Server::Options& options) {
    // Blocked before the server's threads exist, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Backend::Server server(options);
    fmt::print("CDN={}\ncloud_save_url: {}\nstatistics: {}\n", server.contentUrl(), server.cloudSaveUrl(),
               server.url());
    // Output to a pipe or file is buffered, and a script waiting for the addresses would see
    // nothing while the program sleeps below.
    std::fflush(stdout);

    int received = 0;
    // Takes the signal as a plain return value instead of dying from it, so the server's
    // destructor runs on the way out.
    sigwait(&stopSignals, &received);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string contentFolder, savesFolder;
    std::uint64_t port = 0;

    Platform::CommandLine commandLine("backend",
                                      "Serves content, cloud saves and statistics to a game on this machine.");
    commandLine.Option("--content", contentFolder, "A folder laid out like the package");
    commandLine.Option("--saves", savesFolder, "Where cloud saves are kept (default: in memory)");
    commandLine.Option("--port", port, "The port on 127.0.0.1 (default: any free one)");
    return commandLine.Run(argc, argv, [&] {
        // Checked while still 64 bits wide: 4294967376 would turn into port 80 in the cast to int
        // below.
        if (port > kHighestPort) throw std::runtime_error(fmt::format("there is no port {}", port));
        // An empty name passes, since the server may run without content.
        if (!contentFolder.empty() && !std::filesystem::is_directory(contentFolder)) {
            throw std::runtime_error(contentFolder + " is not a folder");
        }
        return ServeUntilStopped({contentFolder, savesFolder, static_cast<int>(port), /*logRequests=*/true});
    });
}
