#include "platform/io/bundles/bundle_request.h"

#include "platform/core/time.h"
#include "platform/io/bundles/bundle_cache.h"
#include "platform/io/http.h"
#include "platform/io/url.h"

namespace Platform {

BundleRequest::BundleRequest(std::string url, std::string shortPath, Hash128 version, float timeoutSeconds)
    : _shortPath(std::move(shortPath)), _version(version), _startFrame(Time::frameCount()) {
    std::optional<std::string> cached = Url::IsRemote(url) ? BundleCache::Read(_shortPath, _version) : std::nullopt;
    if (cached) {
        _file = std::move(*cached);
    } else {
        _download = HttpRequest::Get(std::move(url), timeoutSeconds);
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
    return AssetBundle::Open(std::exchange(_file, {}));
}

void BundleRequest::Receive() {
    if (_download->failed()) {
        _error = _download->error();
        return;
    }

    _file = _download->TakeBody();
    if (!Url::IsRemote(_download->url()) || BundleCache::Store(_shortPath, _version, _file)) return;
    _error = BundleCache::Matches(_shortPath, _version, _file) ? "the cache cannot be written"
                                                               : "the file is not the version that was asked for";
}

}  // namespace Platform
