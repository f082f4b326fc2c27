/*
 * Holds the request and the opened bundle of one attempt at a time and counts the attempts. DoCahe
 * starts an attempt, HasBundle takes the bundle out of it, and Dispose has to come before the next
 * DoCahe, which returns at once while a request is held.
 */
#include "framework/assets/loading/v_cache_unit.h"

#include "framework/core/e_player_prefs.h"
#include "framework/core/v.h"
#include "framework/core/v_config.h"
#include "platform/core/log.h"
#include "platform/io/preferences.h"
#include "platform/io/url.h"

namespace Trelix {

// The initializers rely on the order of the fields in the class: the path reads the
// _manifestFolder member, as the parameter has been moved from, and the URL reads the path.
VCacheUnit::VCacheUnit(const std::string& root, std::string manifestFolder, const std::string& bundleName,
                       Hash128 hash128, int allowFailCount, std::int64_t size)
    : _manifestFolder(std::move(manifestFolder)),
      _configPath(_manifestFolder + "/" + bundleName),
      _url(Url::IsRemote(root) ? Url::EscapeUri(root + _configPath) : root + _configPath),
      _hash128(hash128),
      _size(size),
      _allowFailCount(allowFailCount) {}

void VCacheUnit::DoCahe() {
    if (_webRequest) return;

    ++_cacheCount;
    _webRequest = std::make_unique<BundleRequest>(_url, _configPath, _hash128, timeout(), _size);
    if (V::logEnable()) Log::Info("开始第 {} 次缓存{} hash128 {}", _cacheCount + 1, _url, _hash128.ToString());
}

/// A download is given up only when there is a complete older set to fall back on.
Timeout VCacheUnit::timeout() const {
    const bool canGiveUp = V::GameConfig().assets_update_mode != EUpdateMode::Request &&
                           Prefs().HasKey(EPlayerPrefs::Valid_full_manifest_version_code);
    return Url::IsRemote(_url) && canGiveUp ? Limits::kBundleTimeout : Timeout();
}

bool VCacheUnit::HasBundle() {
    if (!_bundle && _webRequest) _bundle = _webRequest->TakeBundle();
    return _bundle != nullptr;
}

void VCacheUnit::Dispose() {
    _bundle = nullptr;
    _webRequest = nullptr;
}

}  // namespace Trelix
