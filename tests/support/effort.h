#pragma once

#include <cstdlib>

#include "platform/core/text.h"

namespace Testing {

inline int NumberFromEnvironment(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return Platform::Text::ParseInt(text ? text : "").value_or(fallback);
}

/// How many times longer than usual the endurance tests run; `scripts/endure` raises it.
inline int Effort() {
    return NumberFromEnvironment("MENAGERIE_EFFORT", 1);
}

inline std::uint64_t EnduranceSeed() {
    return NumberFromEnvironment("MENAGERIE_SEED", 1);
}

}  // namespace Testing
