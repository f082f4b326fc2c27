/*
 * Holds pixels either raw or as a zstd frame, with _isCompressed telling which. Load keeps the
 * frame packed, CopyPixels unpacks into a copy, and EditPixels unpacks for good and raises the
 * version. ToData passes a packed frame on as it is and compresses raw pixels.
 */
#include "platform/render/texture.h"

#include <zstd.h>

#include <stdexcept>

#include "platform/host/screen.h"

namespace Platform {
namespace {

const AssetType<Texture> kTextureType("Texture");

constexpr int kLongestSide = 8192;
constexpr int kCompressionLevel = 3;

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, PixelFormat format)
    : _width(width), _height(height), _format(format), _bytes(std::move(pixels)) {
    // Comes before byteCount() is used, where a negative side would turn into an enormous size.
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a size.");
    if (_bytes.empty()) _bytes.resize(byteCount());
    if (_bytes.size() != byteCount()) throw std::invalid_argument("The pixels do not match the texture's size.");
}

std::shared_ptr<Texture> Texture::MakeRenderTarget() {
    auto texture = std::make_shared<Texture>();
    texture->_width = Screen::width();
    texture->_height = Screen::height();
    texture->_isRenderTarget = true;
    return texture;
}

void Texture::Load(const AssetData& data, const FieldContext&) {
    _width = data.description["width"].AsInt();
    _height = data.description["height"].AsInt();
    FieldVisitor field = FieldVisitor::Reading(data.description, {});
    field("repeats", _repeats);
    field("format", _format);

    const bool hasSize = _width > 0 && _height > 0 && std::max(_width, _height) <= kLongestSide;
    // Reads the size from the frame's header without unpacking. It depends on the format read
    // above, and zstd's values for an unknown size or an error match no size allowed here.
    if (!hasSize || ZSTD_getFrameContentSize(data.bytes.data(), data.bytes.size()) != byteCount()) {
        throw JsonError("the pixels do not match the texture's size");
    }
    _bytes = data.bytes;
    _isCompressed = true;
}

AssetData Texture::ToData() const {
    AssetData data{.type = "Texture"};
    data.description.Set("width", _width);
    data.description.Set("height", _height);
    data.description.Set("repeats", _repeats);
    data.description.Set("format", ToJson(_format));
    if (_isCompressed) {
        data.bytes = _bytes;
        return data;
    }
    // Room for the worst case, cut down to the real length afterwards.
    data.bytes.resize(ZSTD_compressBound(_bytes.size()));
    const std::size_t size =
        ZSTD_compress(data.bytes.data(), data.bytes.size(), _bytes.data(), _bytes.size(), kCompressionLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    data.bytes.resize(size);
    data.bytes.shrink_to_fit();
    return data;
}

void Texture::SetRepeats(bool repeats) {
    _repeats = repeats;
    ++_version;
}

std::vector<std::uint8_t> Texture::CopyPixels() const {
    if (!_isCompressed) return _bytes;

    std::vector<std::uint8_t> pixels(byteCount());
    // An error code from zstd also differs from the expected size, so this one test covers both
    // failure and short output.
    if (ZSTD_decompress(pixels.data(), pixels.size(), _bytes.data(), _bytes.size()) != pixels.size()) {
        throw std::runtime_error("The texture " + path() + " is damaged.");
    }
    return pixels;
}

std::span<std::uint8_t> Texture::EditPixels() {
    // Must run while the flag is still set, or CopyPixels would hand back the packed bytes.
    if (_isCompressed) _bytes = CopyPixels();
    _isCompressed = false;
    // Counts the request, not the writes, so later writes through an old span go unnoticed.
    ++_version;
    return _bytes;
}

std::size_t Texture::byteCount() const {
    return static_cast<std::size_t>(_width) * _height * (_format == PixelFormat::Field ? 1 : 4);
}

}  // namespace Platform
