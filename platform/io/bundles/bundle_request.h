#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/io/bundles/asset_bundle.h"
#include "platform/io/bundles/hash128.h"
#include "platform/io/input_limits.h"

namespace Platform {

class HttpRequest;

/// Fetches one version of a bundle, and is polled from then on. Dropping it aborts it.
///
/// The path of a package file is read in place. An "http(s)" address goes through `BundleCache`: a hit needs no
/// network, and a download is in the cache by the time the request is done without having failed. A download is
/// written to the disk as it arrives, and may be no longer than the size that its manifest gives. A short path that
/// would leave the cache fails the request before anything is asked of the network.
class BundleRequest {
public:
    /// A size of 0 is not known, and allows a fixed amount that suits the kind of file.
    BundleRequest(std::string url, std::string shortPath, Hash128 version, Timeout timeout = {}, std::int64_t size = 0);
    ~BundleRequest();

    /// Also moves the request on. Never true in the frame that made the request.
    bool isDone();
    float progress() const;

    /// A network or HTTP error, a download that is not the version asked for, or one that cannot be cached.
    bool failed() const { return !_error.empty(); }
    const std::string& error() const { return _error; }

    /// Opens the file, once. Null before the request is done, after a failure, and for a malformed file.
    std::shared_ptr<AssetBundle> TakeBundle();

private:
    void Receive();

    std::string _shortPath;
    Hash128 _version;
    int _startFrame;
    std::unique_ptr<HttpRequest> _download;  ///< Null for a cache hit, and once it has ended.
    bool _done = false;
    std::string _draft;                       ///< Where a download is written.
    std::shared_ptr<Hash128Stream> _arrived;  ///< The hash of the draft's bytes, taken as they are written.
    bool _isDownloaded = false;               ///< The file is in the cache, and read from there when it is taken.
    std::string _file;
    std::string _error;
};

}  // namespace Platform
