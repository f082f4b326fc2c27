#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/json.h"

namespace Platform {

/// Where the stand-ins of the reporting services put what would have left the machine: "analytics.jsonl" in the data
/// folder, one record a line. When it is full it starts again, and the last one is kept.
class ServiceJournal {
public:
    static ServiceJournal& Current();

    void Record(std::string_view service, std::string_view kind, Json::Object members);

    /// Each record, with "service" and "kind" first.
    Event<const Json&> onRecord;
};

/// From now on every logged exception is a crash report.
void StartCrashReports();

}  // namespace Platform
