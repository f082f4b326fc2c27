#pragma once

#include <fmt/format.h>

#include "game/foundation/menagerie.h"
#include "platform/core/date_time.h"

namespace Menagerie {

/// "01:30:00". Whole days are not shown.
inline std::string FormatCountdown(TimeSpan timeLeft) {
    return fmt::format("{:02}:{:02}:{:02}", timeLeft.hours(), timeLeft.minutes(), timeLeft.seconds());
}

}  // namespace Menagerie
