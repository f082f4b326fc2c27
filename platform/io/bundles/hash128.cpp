#include "platform/io/bundles/hash128.h"

#include <fmt/core.h>
#include <xxhash.h>

#include <charconv>

namespace Platform {

Hash128 Hash128::Of(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return {{static_cast<std::uint32_t>(hash.high64 >> 32), static_cast<std::uint32_t>(hash.high64),
             static_cast<std::uint32_t>(hash.low64 >> 32), static_cast<std::uint32_t>(hash.low64)}};
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    constexpr std::size_t kDigitsPerWord = 8;
    Hash128 hash;
    if (text.size() != hash.words.size() * kDigitsPerWord) return std::nullopt;

    for (std::uint32_t& word : hash.words) {
        const char* end = text.data() + kDigitsPerWord;
        if (std::from_chars(text.data(), end, word, 16).ptr != end) return std::nullopt;
        text.remove_prefix(kDigitsPerWord);
    }
    return hash;
}

std::string Hash128::ToString() const {
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

}  // namespace Platform
