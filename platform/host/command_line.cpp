/*
 * Reads a program's command line through CLI11 and turns the outcome into an exit code. Options
 * are registered first, each tied to the caller's variable by reference, so those variables must
 * live until `Run` has parsed into them. `Run` then calls the program within the same `try`, so
 * its standard exceptions end as messages too.
 */
#include "platform/host/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "platform/core/text.h"
#include "platform/host/application.h"

namespace Platform {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
// Tells a faulty command line from a program that failed while running, which gives 1.
constexpr int kUsageExitCode = 2;

glm::ivec2 ParseSize(const std::string& option, const std::string& text) {
    const std::vector<std::string> sides = Text::Split(text, 'x');
    const glm::ivec2 size(Text::ParseInt(sides.front()).value_or(0), Text::ParseInt(sides.back()).value_or(0));
    // A side that is no number counts as 0, which the clamp raises to 64, so the comparison fails.
    // The count catches "800", whose one piece is both front and back, and "800x600x2".
    if (sides.size() != 2 || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw CLI::ValidationError(option,
                                   fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return size;
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string purpose)
    : _app(std::make_unique<CLI::App>(std::move(purpose), program)) {
    _app->set_version_flag("--version", program + " " + Application::version());
}

CommandLine::~CommandLine() = default;

void CommandLine::Option(const std::string& name, std::string& value, const std::string& help, bool required) {
    _app->add_option(name, value, help)->required(required);
}

void CommandLine::Option(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    _app->add_option(name, values, help);
}

void CommandLine::Option(const std::string& name, std::uint64_t& value, const std::string& help) {
    _app->add_option(name, value, help);
}

void CommandLine::Option(const std::string& name, glm::ivec2& size, const std::string& help) {
    // Runs during parsing, so what `ParseSize` throws reaches the handler for `ParseError` in
    // `Run`. The name is copied because this outlives the call, but `size` stays the caller's.
    const auto read = [name, &size](const std::string& text) { size = ParseSize(name, text); };
    _app->add_option_function<std::string>(name, read, help)->type_name("WxH");
}

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    _app->add_flag(name, value, help);
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) {
    try {
        _app->parse(argc, argv);
        return program();
    } catch (const CLI::Success& answered) {
        // `--help` and `--version` arrive as exceptions. `Success` derives from `ParseError`, so
        // it must be caught first; `exit` prints the answer and gives 0.
        return _app->exit(answered);
    } catch (const CLI::ParseError& error) {
        // Requirements are checked before leftovers, yet a mistyped option is the likelier fault of the two.
        const std::vector<std::string> leftovers = _app->remaining();
        // With a required `--out` typed as `--uot`, the complaint names `--uot` instead of saying
        // that `--out` is missing.
        const std::string complaint = dynamic_cast<const CLI::RequiredError*>(&error) && !leftovers.empty()
                                          ? CLI::ExtrasError(_app->get_name(), leftovers).what()
                                          : error.what();
        fmt::print(stderr, "{}: {} (see --help)\n", _app->get_name(), complaint);
        return kUsageExitCode;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", _app->get_name(), error.what());
        return 1;
    }
}

}  // namespace Platform
