/*
 * Reads "key=value" text into the configuration's fields and derives the asset roots and file
 * paths from them. AttachConfigs splits the text and hands each pair to OnGetOneConfig, which
 * picks the setting by name; a file applied later overrides an earlier one, except for the keys
 * that a remote file may not set. The paths are built at first request and then kept. The starting
 * language is settled in the constructor, before any file is read.
 */
#include "framework/core/v_config.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/core/e_player_prefs.h"
#include "framework/core/v.h"
#include "framework/core/v_define.h"
#include "platform/core/keep_in_range.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/host/application.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"

namespace Trelix {
namespace {

constexpr char kSeparator = '=';
// Has a slash at both ends, so it can follow a folder without one, and a file name can follow it
// directly.
constexpr char kAssetFolder[] = "/android/";
constexpr int kFewestDownloads = 10;
constexpr int kMostDownloads = 100;

// In the order of their enumerations.
constexpr std::array kKeyNames{"NONE",
                               "CDN",
                               "UPDATE_MODE",
                               "WWW_SYNC_NUM",
                               "SHOW_LOG",
                               "SHOW_GUI",
                               "TIME_SCALE",
                               "CLEAN_CACHE",
                               "CLEAN_ARCHIVE",
                               "FORCE_LANGUAGE",
                               "REQUEST_MIN_ASSET_VERSION_INFO"};
constexpr std::array kModeNames{"request", "auto", "wifi", "off"};

// The position in the array is the enumeration's value: "cdn" matches the entry at index 1, which
// gives EConfig::CDN. A new member must therefore be added at the same place in both lists.
template <class Enum>
std::optional<Enum> MemberNamed(const auto& names, std::string_view name) {
    const auto found = std::ranges::find_if(names, [&](auto each) { return Text::EqualsIgnoringCase(each, name); });
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

// Anything other than "true", in any letter case, means off, "1" and "yes" included.
bool ParseSwitch(std::string_view value) {
    return Text::EqualsIgnoringCase(value, "true");
}

float ParseTimeScale(std::string_view value) {
    // Text that is no number becomes -1, so it falls into the same branch as negative, infinite
    // and NaN values. Zero passes.
    float scale = Text::ParseFloat(value).value_or(-1);
    if (!std::isfinite(scale) || scale < 0) {
        Log::Warning("TIME_SCALE {} is no speed, and is read as 1", value);
        return 1;
    }
    KeepInRange("TIME_SCALE", scale, 0, Time::kFastestScale);
    return scale;
}

SystemLanguage InitialLanguage() {
    // A stored choice comes before the device's language and is taken by its number, without a
    // check that it is a known member.
    if (Prefs().HasKey(EPlayerPrefs::Pre_language)) {
        const int stored = Prefs().GetInt(EPlayerPrefs::Pre_language, static_cast<int>(SystemLanguage::Chinese));
        return static_cast<SystemLanguage>(stored);
    }
    const SystemLanguage device = DeviceLanguage();
    // The language table answers "zh" with ChineseSimplified, and the configuration uses Chinese
    // for it.
    return device == SystemLanguage::ChineseSimplified ? SystemLanguage::Chinese : device;
}

}  // namespace

VConfig::VConfig()
    : currentLanguage(InitialLanguage()),
      _local_config_file_path(Files::Join(Application::packageFolder(), VDefine::config_file)) {
    Log::Info("<color=#00FF00>本机config.ini文件地址:{}</color>", _local_config_file_path);
}

void VConfig::AttachConfigs(std::string_view configs, bool fromRemote) {
    // Line ends are unified first, so a file with "\r\n" leaves no stray "\r" at the end of its
    // values.
    for (const std::string& line : Text::Split(Text::Replace(configs, "\r\n", "\n"), '\n')) {
        if (line.starts_with("//")) continue;

        const std::vector<std::string> parts = Text::Split(line, kSeparator);
        // The separator may occur only once: "A=b" gives two parts and is applied, while "A=b=c"
        // gives three and is skipped with a warning.
        if (parts.size() != 2) {
            Log::Warning("无效配置,{}", line);
            continue;
        }

        const std::string_view key = Text::Trim(parts[0]);
        const std::string_view value = Text::Trim(parts[1]);
        if (V::logEnable()) {
            const char* source = fromRemote ? "读取服务器游戏配置" : "读取本地游戏配置";
            Log::Info("<color=#00FF00>{} key: {} value: {}</color>", source, key, value);
        }
        // An empty value leaves the setting as it was, so "CDN=" does not clear the address.
        if (value.empty()) continue;

        // A failure costs only its own line; the lines after it are still applied.
        try {
            OnGetOneConfig(key, value, fromRemote);
        } catch (const std::exception&) {
            Log::Warning("解析配置失败,{}", line);
        }
    }
}

bool VConfig::OnGetOneConfig(std::string_view key, std::string_view value, bool fromRemote) {
    const std::optional<EConfig> member = MemberNamed<EConfig>(kKeyNames, key);
    if (!member) {
        Log::Error("配置错误,error=unknown key {}", key);
        return false;
    }

    switch (*member) {
        // Only the package says where and when to update.
        case EConfig::CDN:
            if (fromRemote) break;
            cdn_url = value;
            // The root is derived from the address, so it is dropped here and rebuilt at the next
            // call of server_asset_root_path().
            _server_asset_root_path.clear();
            break;
        case EConfig::UPDATE_MODE:
            if (!fromRemote) SetUpdateMode(value);
            break;
        case EConfig::WWW_SYNC_NUM: {
            const std::optional<int> downloads = Text::ParseInt(value);
            if (!downloads) Log::Warning("WWW_SYNC_NUM {} is not a whole number", value);
            // Text that is no number gives 10, the lower bound, and not the member's default of
            // 20.
            www_max_num = downloads.value_or(kFewestDownloads);
            KeepInRange("WWW_SYNC_NUM", www_max_num, kFewestDownloads, kMostDownloads);
            break;
        }
        case EConfig::SHOW_LOG: show_log = ParseSwitch(value); break;
        case EConfig::SHOW_GUI: show_gui = ParseSwitch(value); break;
        case EConfig::CLEAN_CACHE: clean_cache = ParseSwitch(value); break;
        case EConfig::TIME_SCALE:
            time_scale = ParseTimeScale(value);
            // Takes effect on the clock at once, not only in the field.
            Time::SetTimeScale(time_scale);
            break;
        case EConfig::FORCE_LANGUAGE: ForceLanguage(value); break;
        case EConfig::NONE:
        case EConfig::CLEAN_ARCHIVE:
        case EConfig::REQUEST_MIN_ASSET_VERSION_INFO: break;
    }
    return true;
}

void VConfig::SetUpdateMode(std::string_view name) {
    // An unknown name only warns and leaves the former mode in force.
    if (const std::optional<EUpdateMode> mode = MemberNamed<EUpdateMode>(kModeNames, name)) {
        assets_update_mode = *mode;
    } else {
        Log::Warning("无效的资源更新模式配置 {}", name);
    }
}

void VConfig::ForceLanguage(std::string_view name) {
    // The player's stored choice outranks the configured language. The forced one is not stored
    // either, so it is worked out again at each run.
    if (Prefs().HasKey(EPlayerPrefs::Pre_language)) return;

    const std::optional<SystemLanguage> language = LanguageNamed(name);
    currentLanguage = language.value_or(DeviceLanguage());
    if (!language) Log::Error("配置的语言 {} 无效,将使用系统语言 {}", name, LanguageName(currentLanguage));
}

void VConfig::ChangeLanguage(SystemLanguage targetLanguage) {
    if (targetLanguage == currentLanguage) return;

    currentLanguage = targetLanguage;
    Prefs().SetInt(EPlayerPrefs::Pre_language, static_cast<int>(targetLanguage));
}

bool VConfig::canHotFixs() const {
    const Reachability network = Network::Current().reachability();
    switch (assets_update_mode) {
        // Request does not look at the network at all, so it answers true even when nothing is
        // reachable.
        case EUpdateMode::Request: return true;
        case EUpdateMode::Auto: return network != Reachability::NotReachable;
        case EUpdateMode::Wifi: return network == Reachability::LocalAreaNetwork;
        case EUpdateMode::Off: break;
    }
    return false;
}

const std::string& VConfig::pack_asset_root_path() {
    if (_pack_asset_root_path.empty()) {
        _pack_asset_root_path = Application::packageFolder() + kAssetFolder;
        Log::Info("<color=#00FF00>安装包自带资源目录:{}</color>", _pack_asset_root_path);
    }
    return _pack_asset_root_path;
}

const std::string& VConfig::server_asset_root_path() {
    if (_server_asset_root_path.empty()) {
        // ends_with counts as 1 or 0, so one closing slash is cut if there is one: "host/" and
        // "host" both become "host/android/".
        _server_asset_root_path = cdn_url.substr(0, cdn_url.size() - cdn_url.ends_with('/')) + kAssetFolder;
        Log::Info("<color=#00FF00>CDN资源目录:{}</color>", _server_asset_root_path);
    }
    return _server_asset_root_path;
}

const std::string& VConfig::server_config_file_path() {
    if (_server_config_file_path.empty()) {
        // The root already ends in a slash, so the file name is appended as it is.
        _server_config_file_path = server_asset_root_path() + VDefine::config_file;
        Log::Info("<color=#00FF00>服务器config.ini文件地址:{}</color>", _server_config_file_path);
    }
    return _server_config_file_path;
}

}  // namespace Trelix
