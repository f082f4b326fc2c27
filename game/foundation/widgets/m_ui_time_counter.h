#pragma once

#include "game/foundation/menagerie.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"

namespace Menagerie {

/// A countdown to a date. Its owner calls `DoUpdate` each frame.
class MUITimeCounter {
public:
    DateTime endTime;
    /// Whether the end has passed, and the time since then, which is negative while it lies ahead.
    Event<bool, TimeSpan> OnDateTimeChange;

    explicit MUITimeCounter(DateTime end) : endTime(end) {}

    void DoUpdate() const {
        const DateTime now = Clock::Now();
        OnDateTimeChange.Raise(endTime < now, now - endTime);
    }
};

}  // namespace Menagerie
