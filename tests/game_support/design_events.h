#pragma once

#include <string>
#include <vector>

#include "platform/services/service_journal.h"

namespace Testing {

/// The paths of the design events that the running game sends from now on.
struct DesignEvents : Platform::Owner {
    std::vector<std::string> paths;

    DesignEvents() {
        Platform::ServiceJournal::Current().onRecord.Subscribe(*this, [this](const Platform::Json& record) {
            if (record["kind"] == Platform::Json("design")) paths.push_back(record["path"].AsString());
        });
    }
};

}  // namespace Testing
