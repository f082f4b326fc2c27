/*
 * Runs a session from standard input, answering each command with one line of JSON on standard
 * output. The options are read first; then the session is built, the game booted and the lines run
 * in turn, until the input ends or a quit is requested. The log goes to standard error, which
 * keeps it out of the answers.
 */
#include <iostream>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/host/application.h"
#include "platform/host/command_line.h"
#include "tools/drive/session.h"

using namespace Drive;

int main(int argc, char** argv) {
    Options options{.packageFolder = Host::DefaultPackageFolder()};
    // Starts as the default time in text form, so that it parses back to the default when `--now`
    // is not given.
    std::string now = options.now.ToString();

    CommandLine commandLine("drive", "Runs Menagerie without a window: a command a line in, a JSON object a line out.");
    commandLine.Option("--data", options.dataFolder, "The folder for the save and the caches", true);
    commandLine.Option("--seed", options.seed, "The seed of all randomness");
    commandLine.Option("--now", now, "What the device clock reads at the start");
    commandLine.Option("--size", options.size, "The window's size");
    commandLine.Option("--package", options.packageFolder, "The folder of the baked content");
    commandLine.Option("--settings", options.settingsFile, "A JSON file that overrides single deployment settings");
    commandLine.Option("--redirect", options.redirects, "URL_PREFIX=URL_PREFIX: sends requests elsewhere");

    return commandLine.Run(argc, argv, [&] {
        const std::optional<DateTime> start = DateTime::Parse(now);
        if (!start) throw std::runtime_error("--now: expected yyyy-MM-dd HH:mm:ss");
        options.now = *start;

        Session session(options);
        Log::AddSink(Log::WriteToStandardError);
        session.Boot();
        // The quit is tested before reading, or the program would wait for one more line after it.
        for (std::string line; !Application::isQuitRequested() && std::getline(std::cin, line);) {
            // A blank line gets no answer. `std::endl` flushes, so a caller on a pipe has each
            // answer before it sends the next command.
            if (!Text::Trim(line).empty()) std::cout << session.Run(line).Dump() << std::endl;
        }
        return 0;
    });
}
