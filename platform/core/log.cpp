/*
 * Carries messages to the sinks held in the running instance's LogState, or to standard error as
 * formatted lines. Write counts, then filters, then delivers, while Console goes straight to
 * delivery and so is neither counted nor filtered. Filter, sinks and counts share that one state,
 * reached through Runtime.
 */
#include "platform/core/log.h"

#include <array>
#include <cstdio>
#include <vector>

#include "platform/core/runtime.h"

namespace Platform::Log {
namespace {

struct LogState {
    LogLevel filter = LogLevel::Info;
    std::vector<Sink> sinks;
    std::array<int, 4> counts{};
};

void Deliver(LogLevel level, std::string_view message) {
    const LogState* state = Runtime::Find<LogState>();
    if (!state || state->sinks.empty()) return WriteToStandardError(level, message);
    for (const Sink& sink : state->sinks) sink(level, message);
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    if (Runtime::Exists()) {
        LogState& state = Runtime::Get<LogState>();
        // Counted before the filter, so CountOf includes dropped messages: with the filter at
        // Warning, an Info line still raises its count.
        ++state.counts[static_cast<int>(level)];
        if (level < state.filter) return;
    }
    Deliver(level, message);
}

void Console(std::string_view message) {
    Deliver(LogLevel::Info, message);
}

void SetFilter(LogLevel lowest) {
    Runtime::Get<LogState>().filter = lowest;
}

void AddSink(Sink sink) {
    Runtime::Get<LogState>().sinks.push_back(std::move(sink));
}

void WriteToStandardError(LogLevel level, std::string_view message) {
    const std::string line = FormatLine(level, message) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string FormatLine(LogLevel level, std::string_view message) {
    // In the order of LogLevel, whose value is the index.
    constexpr std::array kPrefixes{"info: ", "warning: ", "error: ", "exception: "};
    std::string line = kPrefixes[static_cast<int>(level)];
    while (!message.empty()) {
        const bool atTag = message.starts_with("<color=") || message.starts_with("</color>");
        // A tag with no closing '>' gives npos and is kept as plain text, character by character.
        // "<color=red>Hi</color>" at Info becomes "info: Hi".
        const std::size_t tagEnd = atTag ? message.find('>') : std::string_view::npos;
        if (tagEnd == std::string_view::npos) line += message.front() == '\n' ? ' ' : message.front();
        message.remove_prefix(tagEnd == std::string_view::npos ? 1 : tagEnd + 1);
    }
    return line;
}

int CountOf(LogLevel level) {
    return Runtime::Get<LogState>().counts[static_cast<int>(level)];
}

}  // namespace Platform::Log
