/*
 * Computes 128-bit XXH3 hashes of bytes in memory, of files and of data that arrives in pieces,
 * and converts them to and from text. The same bytes give the same hash by each way, so a hash
 * taken during a download can be compared with one made in a single call.
 */
#include "platform/io/bundles/hash128.h"

#include <fmt/core.h>
#include <xxhash.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

namespace Platform {
namespace {

// The highest word comes first, so that the text reads as one number: a `high64` of
// 0x0011223344556677 gives the words 0x00112233 and 0x44556677.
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
    if (!file) return std::nullopt;

    Hash128Stream stream;
    std::vector<char> piece(kPiece);
    // A file of 200000 bytes takes three full pieces and one of 3392, so memory use does not grow
    // with the file.
    while (const std::size_t read = std::fread(piece.data(), 1, piece.size(), file.get())) {
        stream.Add({piece.data(), read});
    }
    // `fread` gives 0 at the end and on an error alike; without this test a partly read file would
    // get a hash.
    if (std::ferror(file.get())) return std::nullopt;
    return stream.result();
}

struct Hash128Stream::State {
    std::unique_ptr<XXH3_state_t, XXH_errorcode (*)(XXH3_state_t*)> xxh{XXH3_createState(), &XXH3_freeState};
    // Declared after `xxh` because members are initialised in that order and this one uses it.
    bool isGood = xxh && XXH3_128bits_reset(xxh.get()) == XXH_OK;
};

Hash128Stream::Hash128Stream() : _state(std::make_unique<State>()) {}

Hash128Stream::~Hash128Stream() = default;

void Hash128Stream::Add(std::string_view bytes) {
    // Once a step fails the stream stays bad, and `result` gives nothing.
    if (_state->isGood) _state->isGood = XXH3_128bits_update(_state->xxh.get(), bytes.data(), bytes.size()) == XXH_OK;
}

std::optional<Hash128> Hash128Stream::result() const {
    if (!_state->isGood) return std::nullopt;
    return FromDigest(XXH3_128bits_digest(_state->xxh.get()));
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    constexpr std::size_t kDigitsPerWord = 8;
    Hash128 hash;
    if (text.size() != hash.words.size() * kDigitsPerWord) return std::nullopt;

    for (std::uint32_t& word : hash.words) {
        const char* end = text.data() + kDigitsPerWord;
        // Parsing stops at the first character that is no hex digit, so "0000002a" gives 42 while
        // "00g0002a" ends early and is refused.
        if (std::from_chars(text.data(), end, word, 16).ptr != end) return std::nullopt;
        text.remove_prefix(kDigitsPerWord);
    }
    return hash;
}

std::string Hash128::ToString() const {
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

}  // namespace Platform
