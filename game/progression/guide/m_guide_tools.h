#pragma once

#include <string>

#include <fmt/format.h>

#include "game/progression/guide/m_guide_module.h"
#include "platform/core/log.h"

namespace Menagerie::MGuideTools {

inline std::string AddColorLog(std::string_view text) {
    return fmt::format("<color=#FFCF3B>{}</color>", text);
}

/// Logs only while `MGuideModule::GUIDE_LOG` is on.
template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (MGuideModule::GUIDE_LOG) Log::Info("{}", fmt::format(format, std::forward<Args>(args)...));
}

/// The same in colour, for the turning points of a step's life.
template <class... Args>
void TraceInColor(fmt::format_string<Args...> format, Args&&... args) {
    if (MGuideModule::GUIDE_LOG) Log::Info("{}", AddColorLog(fmt::format(format, std::forward<Args>(args)...)));
}

}  // namespace Menagerie::MGuideTools
