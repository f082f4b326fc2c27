#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// The version of a bundle: the hash of its file, or for a manifest, which nothing lists, a counter.
struct Hash128 {
    std::array<std::uint32_t, 4> words{};

    static Hash128 Of(std::string_view bytes);
    /// Reads the file a piece at a time. Nothing when it cannot be read.
    static std::optional<Hash128> OfFile(const std::string& path);
    static Hash128 FromCounter(std::uint32_t counter) { return {{counter, 0, 0, 0}}; }
    static std::optional<Hash128> Parse(std::string_view text);

    bool isCounter() const { return words[1] == 0 && words[2] == 0 && words[3] == 0; }
    /// 32 hexadecimal digits.
    std::string ToString() const;

    bool operator==(const Hash128&) const = default;
};

/// The hash of bytes that come a piece at a time: the same as `Hash128::Of` of them all.
class Hash128Stream {
public:
    Hash128Stream();
    ~Hash128Stream();
    Hash128Stream(const Hash128Stream&) = delete;
    Hash128Stream& operator=(const Hash128Stream&) = delete;

    void Add(std::string_view bytes);
    /// Of what has been added so far. Nothing when the hash could not be kept.
    std::optional<Hash128> result() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Platform
