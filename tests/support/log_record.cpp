/*
 * Collects log messages through a sink and judges them when the record is destroyed. The sink
 * holds a pointer to the record, so the record must outlive the instance that logs to it.
 */
#include "tests/support/log_record.h"

#include <gtest/gtest.h>

#include "platform/core/text.h"

namespace Testing {

using namespace Platform;

LogRecord::~LogRecord() {
    constexpr int kMostLines = 30;
    // This comes before the failure check, so an exception left in the record also gets the log
    // printed.
    if (const auto thrown = Messages(LogLevel::Exception); !thrown.empty()) {
        ADD_FAILURE() << thrown.size() << " logged exceptions, the first: " << thrown.front();
    }
    if (!testing::Test::HasFailure()) return;

    int printed = 0;
    for (const auto& [level, message] : _lines) {
        // Info lines are skipped before the count, so they use up none of the 30.
        if (level != LogLevel::Info && printed++ < kMostLines) Log::WriteToStandardError(level, message);
    }
}

void LogRecord::Attach() {
    Log::AddSink([this](LogLevel level, std::string_view message) { _lines.emplace_back(level, message); });
}

int LogRecord::Count(std::string_view piece) const {
    const auto mentions = [piece](const auto& line) { return Text::Contains(line.second, piece); };
    return static_cast<int>(std::ranges::count_if(_lines, mentions));
}

std::vector<std::string> LogRecord::Messages(LogLevel level) const {
    std::vector<std::string> messages;
    for (const auto& line : _lines) {
        if (line.first == level) messages.push_back(line.second);
    }
    return messages;
}

std::vector<std::string> LogRecord::Take(LogLevel level) {
    std::vector<std::string> messages = Messages(level);
    std::erase_if(_lines, [level](const auto& line) { return line.first == level; });
    return messages;
}

}  // namespace Testing
