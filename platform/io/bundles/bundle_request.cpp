/*
 * Gets a bundle file from the cache, a package path or the network, chosen once in the
 * constructor. Callers poll `isDone`, which hands an ended download to `Receive`, and then call
 * `TakeBundle`. The version is checked for remote files alone.
 */
#include "platform/io/bundles/bundle_request.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/io/bundles/bundle_cache.h"
#include "platform/io/http.h"
#include "platform/io/url.h"

namespace Platform {
namespace {

// A listed size lowers the limit but cannot lift it above `kLargestBundle`.
AnswerLimit LimitOf(const Hash128& version, std::int64_t size) {
    if (size > 0) return AnswerLimit(std::min(static_cast<std::uint64_t>(size), std::uint64_t{Limits::kLargestBundle}));
    // A manifest that the server answers for a counter has no listed size.
    return version.isCounter() ? Limits::kLargestText : AnswerLimit(Limits::kLargestUnlistedBundle);
}

}  // namespace

BundleRequest::BundleRequest(std::string url, std::string shortPath, Hash128 version, Timeout timeout,
                             std::int64_t size)
    : _shortPath(std::move(shortPath)), _version(version), _startFrame(Time::frameCount()) {
    const bool isRemote = Url::IsRemote(url);
    std::optional<std::string> cached = isRemote ? BundleCache::Read(_shortPath, _version) : std::nullopt;
    if (cached) {
        _file = std::move(*cached);
    } else if (!isRemote) {
        _download = HttpRequest::Get(std::move(url), timeout);
    } else if (!BundleCache::Holds(_shortPath)) {
        _error = "the bundle's name leaves the cache";
    } else {
        // Written to the disk as it arrives, and taken into the cache only once it is whole and checked.
        _draft = BundleCache::DraftFile(_shortPath, _version);
        _arrived = std::make_shared<Hash128Stream>();
        _download = HttpRequest::Download(std::move(url), _draft, timeout, LimitOf(_version, size),
                                          [arrived = _arrived](std::string_view bytes) { arrived->Add(bytes); });
    }
}

BundleRequest::~BundleRequest() = default;

bool BundleRequest::isDone() {
    if (_download && _download->isDone()) {
        // Must come before the reset, as it reads the error or the body from `_download`.
        Receive();
        _download.reset();
    }
    // Even a cache hit waits for the next frame: made in frame 100, it is done from 101 on.
    _done = !_download && Time::frameCount() > _startFrame;
    return _done;
}

float BundleRequest::progress() const {
    if (_download) return _download->progress();
    return _done ? 1.f : 0.f;
}

std::shared_ptr<AssetBundle> BundleRequest::TakeBundle() {
    // `_done` is set by `isDone` alone, so a caller that has not polled gets null even for a cache
    // hit.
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
    // No draft means a package path, whose bytes are held in memory and not cached.
    if (_draft.empty()) {
        _file = _download->TakeBody();
        return;
    }
    _error = BundleCache::StoreDownload(_shortPath, _version, _draft, _arrived->result());
    _isDownloaded = _error.empty();
}

}  // namespace Platform
