#pragma once

#include <array>
#include <cstdint>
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

}  // namespace Platform
