/*
 * Runs shell commands and X servers as child processes of a test. RunCommand blocks until the
 * command's output ends, then collects its exit code. VirtualDisplay forks Xvfb, waits on a pipe
 * for the display number that the server picks, and stops and reaps the server when destroyed.
 */
#include "tests/tools/drive/virtual_display.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace Testing {

CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    // The parentheses make the redirection cover a whole list of commands, not just its last one.
    FILE* stream = popen(("(" + command + ") 2>&1").c_str(), "r");
    if (!stream) return result;
    for (int letter; (letter = std::fgetc(stream)) != EOF;) result.output += static_cast<char>(letter);
    const int status = pclose(stream);
    // A shell ended by a signal has no exit code, so the result keeps its -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

VirtualDisplay::VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const std::string writingEnd = std::to_string(ends[1]);
    _server = fork();
    if (_server == 0) {
        // Stops the server even when the test dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writingEnd.c_str(), "-screen", "0", "1280x720x24", "-noreset", nullptr);
        _exit(1);
    }

    // The server writes the number of its display once it is ready.
    close(ends[1]);
    _name = ":";
    // Ends at the newline, or at end of file when Xvfb could not start. The latter is seen only
    // because the parent has closed its own writing end.
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) _name += digit;
    close(ends[0]);
    if (_name == ":") throw std::runtime_error("Xvfb did not start");
}

VirtualDisplay::~VirtualDisplay() {
    kill(_server, SIGTERM);
    waitpid(_server, nullptr, 0);
}

}  // namespace Testing
