#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "tools/backend/server.h"

int main(int argc, char** argv) {
    Backend::Server::Options options;
    options.logRequests = true;

    CLI::App app("Serves content, cloud saves and statistics to a game on this machine.", "backend");
    app.add_option("--content", options.contentFolder, "A folder laid out like the package")
        ->check(CLI::ExistingDirectory);
    app.add_option("--saves", options.savesFolder, "Where cloud saves are kept (default: in memory)");
    app.add_option("--port", options.port, "The port on 127.0.0.1 (default: any free one)")
        ->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads exist, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const Backend::Server server(options);
        fmt::print("CDN={}\ncloud_save_url: {}\nstatistics: {}\n", server.contentUrl(), server.cloudSaveUrl(),
                   server.url());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "backend: {}\n", error.what());
        return 1;
    }
    return 0;
}
