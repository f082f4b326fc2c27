#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

/// Writes to the running instance's sinks, or to standard error when there is no instance or it has none.
void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// An informational line that the filter never drops.
void Console(std::string_view message);

/// Drops messages below that level.
void SetFilter(LogLevel lowest);
void AddSink(Sink sink);
void WriteToStandardError(LogLevel level, std::string_view message);

/// The message as one plain line: the level in front, colour tags removed.
std::string FormatLine(LogLevel level, std::string_view message);

/// How many messages of that level the running instance has logged.
int CountOf(LogLevel level);

}  // namespace Log

/// Runs a call into the game. What it throws is logged, and the frame goes on.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        Log::Write(LogLevel::Exception, exception.what());
    }
}

}  // namespace Platform
