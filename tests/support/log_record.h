#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace Testing {

/// Keeps what a test's platform instances log. An exception that the test has not taken fails it, and a failed test
/// prints its warnings and errors.
class LogRecord {
public:
    ~LogRecord();

    /// Listens to the running instance.
    void Attach();

    /// How many messages contain that text.
    int Count(std::string_view piece) const;
    bool Contains(std::string_view piece) const { return Count(piece) > 0; }
    std::vector<std::string> Messages(Platform::LogLevel level) const;
    std::vector<std::string> errors() const { return Messages(Platform::LogLevel::Error); }
    std::vector<std::string> warnings() const { return Messages(Platform::LogLevel::Warning); }

    /// Removes the messages of that level and returns them.
    std::vector<std::string> Take(Platform::LogLevel level);

private:
    std::vector<std::pair<Platform::LogLevel, std::string>> _lines;
};

}  // namespace Testing
