/*
 * Turns each service report into one JSON object, raises it to listeners and appends it as a line
 * to a file in the data folder. Logged exceptions take the same path once StartCrashReports has
 * added its log sink.
 */
#include "platform/services/service_journal.h"

#include <cstdio>

#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/io/files.h"

namespace Platform {
namespace {

constexpr std::uint64_t kLargestJournal = 512 << 10;

}  // namespace

ServiceJournal& ServiceJournal::Current() {
    return Runtime::Get<ServiceJournal>();
}

void ServiceJournal::Record(std::string_view service, std::string_view kind, Json::Object members) {
    members.insert(members.begin(), {{"service", service}, {"kind", kind}});
    members.emplace_back("time", Clock::Now().ToString());
    const Json record = std::move(members);
    // Listeners hear the record even when there is no data folder to write to.
    onRecord.Raise(record);
    if (Application::dataFolder().empty()) return;

    const std::string file = Files::Join(Application::dataFolder(), "analytics.jsonl");
    // The size is tested before the append, so a file can pass 524288 bytes by its last record.
    if (Files::Size(file) > kLargestJournal) std::rename(file.c_str(), (file + ".previous").c_str());
    if (!Files::Append(file, record.Dump() + '\n')) Log::Warning("cannot write {}", file);
}

void StartCrashReports() {
    Log::AddSink([](LogLevel level, std::string_view message) {
        if (level == LogLevel::Exception)
            ServiceJournal::Current().Record("crash", "exception", {{"message", message}});
    });
}

}  // namespace Platform
