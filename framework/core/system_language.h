#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/trelix.h"

namespace Trelix {

/// The numbers are stored in the preferences.
enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Portuguese = 28,
    Spanish = 34,
    ChineseSimplified = 40,
    Unknown = 42,
};

/// "English", "French", …; in lower case it names the language's column of the Text table.
std::string LanguageName(SystemLanguage language);
/// In any letter case.
std::optional<SystemLanguage> LanguageNamed(std::string_view name);
SystemLanguage DeviceLanguage();

}  // namespace Trelix
