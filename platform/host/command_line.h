#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace CLI {
class App;
}

namespace Platform {

/// A program's options. Each one is written into its variable by `Run`.
class CommandLine {
public:
    CommandLine(std::string program, std::string purpose);
    ~CommandLine();

    void Option(const std::string& name, std::string& value, const std::string& help, bool required = false);
    void Option(const std::string& name, std::vector<std::string>& values, const std::string& help);
    void Option(const std::string& name, std::uint64_t& value, const std::string& help);
    /// Written "WxH".
    void Option(const std::string& name, glm::ivec2& size, const std::string& help);
    void Flag(const std::string& name, bool& value, const std::string& help);

    /// Reads the arguments and runs the program, giving its exit code. "--help" and "--version" are answered instead. A
    /// bad argument, or whatever the program throws, becomes one line on standard error.
    int Run(int argc, char** argv, const std::function<int()>& program);

private:
    std::unique_ptr<CLI::App> _app;
};

}  // namespace Platform
