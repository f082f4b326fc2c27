#pragma once

#include <algorithm>
#include <cstddef>

/// How long the game waits for what comes from outside, and how much of it it takes. Each bound is far above what a
/// sound server or file sends, and is there so that one that misbehaves can neither stall the game nor fill its memory.
namespace Platform {

/// How long a request may go without its whole answer. The default is no limit.
class Timeout {
public:
    constexpr Timeout() = default;
    explicit constexpr Timeout(float seconds) : _seconds(std::max(seconds, 0.f)) {}

    /// 0 for none.
    constexpr float seconds() const { return _seconds; }
    constexpr bool isNone() const { return _seconds == 0; }

private:
    float _seconds = 0;
};

/// The most bytes of a server's answer that a request takes.
class AnswerLimit {
public:
    /// A longer answer ends the request as a network error, as soon as it announces or has sent more.
    explicit constexpr AnswerLimit(std::size_t bytes) : _bytes(bytes) {}
    /// For an answer whose body is not used: its first `bytes` are kept, the rest is not read, and the request is
    /// judged by its status alone.
    static constexpr AnswerLimit Unread(std::size_t bytes) {
        AnswerLimit limit(bytes);
        limit._isCut = true;
        return limit;
    }

    constexpr std::size_t bytes() const { return _bytes; }
    /// Whether a longer answer is cut rather than failed.
    constexpr bool isCut() const { return _isCut; }

private:
    std::size_t _bytes;
    bool _isCut = false;
};

namespace Limits {

/// Enough for any text that the game reads from a server: a manifest, a batch listing.
inline constexpr AnswerLimit kLargestText{std::size_t{1} << 20};
/// A few dozen short lines are all that a "config.ini" holds.
inline constexpr AnswerLimit kLargestConfig{std::size_t{64} << 10};
/// Far more than any save holds.
inline constexpr AnswerLimit kLargestSave{std::size_t{16} << 20};
/// The answers to a statistics record and to an upload say only that they came.
inline constexpr AnswerLimit kUnreadAnswer = AnswerLimit::Unread(std::size_t{4} << 10);

/// For a bundle of a manifest that does not give sizes.
inline constexpr std::size_t kLargestUnlistedBundle = std::size_t{64} << 20;
/// Whatever a manifest says, so that a download cannot fill the disk.
inline constexpr std::size_t kLargestBundle = std::size_t{256} << 20;
/// The asset inside a bundle, unpacked; it keeps a forged size from exhausting memory.
inline constexpr std::size_t kLargestAsset = std::size_t{256} << 20;

/// The statistics and the cloud copy.
inline constexpr Timeout kServerTimeout{30};
/// The server's "config.ini", which the start waits for.
inline constexpr Timeout kServerConfigTimeout{2};
/// A bundle download while there is a complete older set to fall back on.
inline constexpr Timeout kBundleTimeout{10};

}  // namespace Limits
}  // namespace Platform
