#pragma once

#include <string>
#include <string_view>

#include "framework/core/system_language.h"

namespace Trelix {

/// When the content server may be used.
enum class EUpdateMode {
    Request,  ///< Always, and start-up waits for it.
    Auto,     ///< On any network.
    Wifi,     ///< On a local network.
    Off,
};

/// The keys of "config.ini".
enum class EConfig {
    NONE,
    CDN,
    UPDATE_MODE,
    WWW_SYNC_NUM,
    SHOW_LOG,
    SHOW_GUI,
    TIME_SCALE,
    CLEAN_CACHE,
    CLEAN_ARCHIVE,
    FORCE_LANGUAGE,
    REQUEST_MIN_ASSET_VERSION_INFO,
};

/// The start-up configuration, filled from the package's "config.ini" and then from the content server's.
class VConfig {
public:
    VConfig();
    virtual ~VConfig() = default;

    /// Applies the "key=value" lines of one file.
    void AttachConfigs(std::string_view configs, bool fromRemote);
    /// False for a key that is not known.
    virtual bool OnGetOneConfig(std::string_view key, std::string_view value, bool fromRemote);

    /// Makes the language current and remembers it as the player's choice.
    void ChangeLanguage(SystemLanguage targetLanguage);

    bool hotFixEnable() const { return assets_update_mode != EUpdateMode::Off; }
    /// Whether the content server may be used on the present network.
    bool canHotFixs() const;

    // The two roots end in a slash.
    const std::string& pack_asset_root_path();
    const std::string& server_asset_root_path();
    const std::string& local_config_file_path() const { return _local_config_file_path; }
    const std::string& server_config_file_path();

    std::string cdn_url;
    EUpdateMode assets_update_mode = EUpdateMode::Wifi;
    int www_max_num = 20;  ///< The most downloads at once.
    bool show_log = false;
    bool show_gui = false;
    float time_scale = 1;
    bool clean_cache = false;
    SystemLanguage currentLanguage;

private:
    void SetUpdateMode(std::string_view name);
    void ForceLanguage(std::string_view name);

    std::string _pack_asset_root_path;
    std::string _server_asset_root_path;
    std::string _local_config_file_path;
    std::string _server_config_file_path;
};

}  // namespace Trelix
