#include "platform/io/bundles/hash128.h"

#include <fmt/core.h>
#include <xxhash.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

namespace Platform {
namespace {

Hash128 FromDigest(XXH128_hash_t hash) {
    return {{static_cast<std::uint32_t>(hash.high64 >> 32), static_cast<std::uint32_t>(hash.high64),
             static_cast<std::uint32_t>(hash.low64 >> 32), static_cast<std::uint32_t>(hash.low64)}};
}

}  // namespace

Hash128 Hash128::Of(std::string_view bytes) {
    return FromDigest(XXH3_128bits(bytes.data(), bytes.size()));
}

std::optional<Hash128> Hash128::OfFile(const std::string& path) {
    constexpr std::size_t kPiece = 1 << 16;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    const std::unique_ptr<XXH3_state_t, XXH_errorcode (*)(XXH3_state_t*)> state(XXH3_createState(), &XXH3_freeState);
    if (!file || !state || XXH3_128bits_reset(state.get()) != XXH_OK) return std::nullopt;

    std::vector<char> piece(kPiece);
    while (const std::size_t read = std::fread(piece.data(), 1, piece.size(), file.get())) {
        if (XXH3_128bits_update(state.get(), piece.data(), read) != XXH_OK) return std::nullopt;
    }
    if (std::ferror(file.get())) return std::nullopt;
    return FromDigest(XXH3_128bits_digest(state.get()));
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
