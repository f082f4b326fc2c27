/*
 * Packs one asset into a bundle file and takes it out again. After the signature come a checksum
 * section, a short path section and the compressed rest, which holds a type section, a description
 * section and the raw bytes. `Unwrap` checks the signature and checksum for both readers;
 * `Inspect` stops there, so a file that it accepts can still fail in `Decode`.
 */
#include "platform/io/bundles/bundle_file.h"

#include <zstd.h>

#include <cstring>
#include <stdexcept>

#include "platform/io/bundles/hash128.h"
#include "platform/io/input_limits.h"

namespace Platform::BundleFile {
namespace {

constexpr std::string_view kSignature = "BUNDLE1\n";
constexpr int kCompressionLevel = 5;

template <class Bytes>
std::string_view ViewOf(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A section is its length in four bytes, then that many bytes.
void AppendSection(std::string& target, std::string_view section) {
    // The length is stored in the machine's own byte order, which `TakeSection` expects as well.
    const auto length = static_cast<std::uint32_t>(section.size());
    target.append(reinterpret_cast<const char*>(&length), sizeof length).append(section);
}

std::optional<std::string_view> TakeSection(std::string_view& rest) {
    std::uint32_t length = 0;
    if (rest.size() < sizeof length) return std::nullopt;
    std::memcpy(&length, rest.data(), sizeof length);
    // Subtracting is sound because the line above ensures four bytes, whereas adding four to a
    // large length could wrap where sizes have 32 bits. With 10 bytes left and a length of 7, 6 is
    // less than 7 and the section is refused, leaving `rest` as it was.
    if (rest.size() - sizeof length < length) return std::nullopt;

    const std::string_view section = rest.substr(sizeof length, length);
    rest.remove_prefix(sizeof length + length);
    return section;
}

// Both views point into the file's bytes, so those must outlive it.
struct Contents {
    std::string_view shortPath;
    std::string_view compressed;
};

std::optional<Contents> Unwrap(std::string_view file) {
    if (!file.starts_with(kSignature)) return std::nullopt;
    file.remove_prefix(kSignature.size());

    const auto checksum = TakeSection(file);
    // `TakeSection` has already moved `file` past the checksum, so the hash covers exactly what
    // `Encode` calls the body.
    if (!checksum || *checksum != Hash128::Of(file).ToString()) return std::nullopt;
    const auto shortPath = TakeSection(file);
    if (!shortPath) return std::nullopt;
    return Contents{*shortPath, file};
}

std::string Compress(std::string_view plain) {
    // The bound is the largest size that the result can have, so one call is enough and the string
    // is cut to size afterwards.
    std::string packed(ZSTD_compressBound(plain.size()), '\0');
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), plain.data(), plain.size(), kCompressionLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    packed.resize(size);
    return packed;
}

std::vector<std::uint8_t> Decompress(std::string_view packed) {
    // The codes for "unknown" and "error" are above the limit too.
    const auto size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    // The size comes from the file itself, so it is checked before that much memory is allocated.
    if (size > Limits::kLargestAsset) throw std::runtime_error("the bundle states no usable size");

    std::vector<std::uint8_t> plain(size);
    // zstd's error codes are huge values of the same type, so this one comparison catches errors
    // as well as a wrong length.
    if (ZSTD_decompress(plain.data(), plain.size(), packed.data(), packed.size()) != size) {
        throw std::runtime_error("the bundle does not decompress");
    }
    return plain;
}

}  // namespace

std::string Encode(std::string_view shortPath, const AssetData& data) {
    std::string plain;
    AppendSection(plain, data.type);
    AppendSection(plain, ViewOf(data.description.ToBinary()));
    // The bytes come last and need no length: they run to the end.
    plain += ViewOf(data.bytes);

    std::string body;
    AppendSection(body, shortPath);
    body += Compress(plain);

    std::string file(kSignature);
    AppendSection(file, Hash128::Of(body).ToString());
    return file + body;
}

std::optional<std::string> Inspect(std::string_view file) {
    const auto contents = Unwrap(file);
    if (!contents) return std::nullopt;
    return std::string(contents->shortPath);
}

AssetData Decode(std::string_view file) {
    const auto contents = Unwrap(file);
    if (!contents) throw std::runtime_error("the bundle is damaged");

    std::vector<std::uint8_t> plain = Decompress(contents->compressed);
    std::string_view rest = ViewOf(plain);
    const auto type = TakeSection(rest);
    const auto description = TakeSection(rest);
    if (!type || !description) throw std::runtime_error("the bundle holds no asset");

    AssetData data;
    data.type = *type;
    data.description =
        Json::FromBinary({reinterpret_cast<const std::uint8_t*>(description->data()), description->size()});
    // This must follow the reads above, whose views point into `plain`. Dropping the front reuses
    // the buffer for the asset's bytes: a type of 14 bytes and a description of 100 take 18 and
    // 104 with their lengths, so 122 are erased.
    plain.erase(plain.begin(), plain.end() - static_cast<std::ptrdiff_t>(rest.size()));
    data.bytes = std::move(plain);
    return data;
}

}  // namespace Platform::BundleFile
