#include "platform/io/bundles/bundle_request.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/io/bundles/bundle_cache.h"
#include "platform/io/http.h"
#include "platform/io/url.h"

namespace Platform {
namespace {

/// A manifest that the server answers for a counter has no listed size.
constexpr std::size_t kLargestManifest = HttpRequest::kDefaultMaxBytes;
/// For a bundle of a manifest that does not give sizes.
constexpr std::size_t kLargestUnlistedBundle = std::size_t{64} << 20;
/// Whatever a manifest says, so that a download cannot fill the disk.
constexpr std::int64_t kLargestBundle = std::int64_t{256} << 20;

std::size_t MaxBytes(const Hash128& version, std::int64_t size) {
    if (size > 0) return static_cast<std::size_t>(std::min(size, kLargestBundle));
    return version.isCounter() ? kLargestManifest : kLargestUnlistedBundle;
}

}  // namespace

BundleRequest::BundleRequest(std::string url, std::string shortPath, Hash128 version, float timeoutSeconds,
                             std::int64_t size)
    : _shortPath(std::move(shortPath)), _version(version), _startFrame(Time::frameCount()) {
    std::optional<std::string> cached = Url::IsRemote(url) ? BundleCache::Read(_shortPath, _version) : std::nullopt;
    if (cached) {
        _file = std::move(*cached);
    } else if (!Url::IsRemote(url)) {
        _download = HttpRequest::Get(std::move(url), timeoutSeconds);
    } else {
        // Written to the disk as it arrives, and taken into the cache only once it is whole and checked.
        _draft = BundleCache::DraftFile(_shortPath, _version);
        _download = HttpRequest::Download(std::move(url), _draft, MaxBytes(_version, size), timeoutSeconds);
    }
}

BundleRequest::~BundleRequest() = default;

bool BundleRequest::isDone() {
    if (_download && _download->isDone()) {
        Receive();
        _download.reset();
    }
    _done = !_download && Time::frameCount() > _startFrame;
    return _done;
}

float BundleRequest::progress() const {
    if (_download) return _download->progress();
    return _done ? 1.f : 0.f;
}

std::shared_ptr<AssetBundle> BundleRequest::TakeBundle() {
    if (!_done || failed()) return nullptr;
    // Its hash was compared as it was stored, so it is not taken again.
    if (std::exchange(_isDownloaded, false)) _file = BundleCache::ReadStored(_shortPath, _version).value_or("");
    return AssetBundle::Open(std::exchange(_file, {}));
}

void BundleRequest::Receive() {
    if (_download->failed()) {
        _error = _download->error();
        return;
    }
    if (_draft.empty()) {
        _file = _download->TakeBody();
        return;
    }
    _error = BundleCache::StoreDownload(_shortPath, _version, _draft, _download->fileHash());
    _isDownloaded = _error.empty();
}

}  // namespace Platform
