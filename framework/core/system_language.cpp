/*
 * Translates between language values, their names and the device's locale code by walking one
 * table from the top, so the first matching row wins. What the table does not hold comes back as
 * "Unknown", an empty optional or SystemLanguage::Unknown.
 */
#include "framework/core/system_language.h"

#include "platform/core/text.h"
#include "platform/host/application.h"

namespace Trelix {
namespace {

struct LanguageInfo {
    SystemLanguage language;
    std::string_view name;
    std::string_view localeCode;
};

// The order matters where rows share a code: a device that reports "zh" gets ChineseSimplified
// (40), which InitialLanguage() in the configuration then turns into Chinese (6).
constexpr LanguageInfo kLanguages[] = {
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Spanish, "Spanish", "es"},
};

}  // namespace

std::string LanguageName(SystemLanguage language) {
    for (const LanguageInfo& info : kLanguages) {
        if (info.language == language) return std::string(info.name);
    }
    return "Unknown";
}

std::optional<SystemLanguage> LanguageNamed(std::string_view name) {
    for (const LanguageInfo& info : kLanguages) {
        if (Text::EqualsIgnoringCase(info.name, name)) return info.language;
    }
    return std::nullopt;
}

SystemLanguage DeviceLanguage() {
    for (const LanguageInfo& info : kLanguages) {
        if (info.localeCode == Application::device().language) return info.language;
    }
    return SystemLanguage::Unknown;
}

}  // namespace Trelix
