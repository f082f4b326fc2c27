#pragma once

#include <memory>
#include <string>

#include "framework/core/trelix.h"
#include "platform/io/bundles/bundle_request.h"

namespace Trelix {

/// One bundle on its way into the download cache, over all its attempts.
class VCacheUnit {
public:
    /// The size is what the manifest gives, 0 when it gives none.
    VCacheUnit(const std::string& root, std::string manifestFolder, const std::string& bundleName, Hash128 hash128,
               int allowFailCount, std::int64_t size = 0);

    const std::string& manifestFolder() const { return _manifestFolder; }
    const std::string& url() const { return _url; }
    bool hasAttemptsLeft() const { return _cacheCount < _allowFailCount; }

    /// Starts the next attempt.
    void DoCahe();
    bool isDone() { return _webRequest && _webRequest->isDone(); }
    /// The attempt ended without the whole file of the right version.
    bool isNetError() const { return _webRequest && _webRequest->failed(); }
    float progress() const { return _webRequest ? Clamp01(_webRequest->progress()) : 0; }

    /// Opens the downloaded file.
    bool HasBundle();
    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view assetName) const {
        return _bundle ? std::dynamic_pointer_cast<T>(_bundle->LoadAsset(assetName)) : nullptr;
    }

    /// Ends the attempt. An asset that was taken lives on.
    void Dispose();

private:
    Timeout timeout() const;

    std::string _manifestFolder;
    std::string _configPath;
    std::string _url;
    Hash128 _hash128;
    std::int64_t _size;
    int _allowFailCount;
    int _cacheCount = -1;  ///< Attempts made, less one.
    std::unique_ptr<BundleRequest> _webRequest;
    std::shared_ptr<AssetBundle> _bundle;
};

}  // namespace Trelix
