/*
 * Implements the pixel arithmetic behind sprites: parsing colours, blending, resizing, outlining,
 * tinting, and converting to and from bytes. Colours are held unmultiplied by alpha throughout, so
 * input from drawing libraries is divided by its alpha on the way in, and blending weighs colours
 * by their alpha. The `const` operations return a new picture, while `Draw`, `Flood` and
 * `Recolour` change the picture in place.
 */
#include "tools/bake/sprite/picture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/format.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

namespace Bake {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;
static_assert(sizeof(Pixel) == kChannels);

// Rounds to the nearest byte by adding a half before the cast cuts the fraction. The clamp keeps
// overshoot in range: 276 gives 255.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f));
}

Pixel Over(Pixel top, Pixel under) {
    // Besides saving work, this keeps the divisor below above zero: past this line `under` has
    // some alpha and `top` is not opaque.
    if (top.a == 255 || under.a == 0) return top;
    const float topShare = top.a / 255.f;
    const float underShare = under.a / 255.f * (1 - topShare);
    const auto mix = [&](float a, float b) {
        return ToByte((a * topShare + b * underShare) / (topShare + underShare));
    };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), ToByte((topShare + underShare) * 255)};
}

}  // namespace

Pixel Pixel::Parse(const Value& text) {
    std::string digits = text.text().starts_with('#') ? text.text().substr(1) : "";
    // Doubles each digit, so "#f80" becomes "ff8800", and the next line makes it opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";

    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Text without a leading '#' arrives here as an empty string and fails on its length.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end)
        text.Fail(fmt::format("\"{}\" is not a colour", text.text()));
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Pixel Pixel::FromPremultipliedBgra(const std::uint8_t* bytes) {
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would be a
    // division by zero.
    if (bytes[3] == 0) return {};
    const float scale = 255.f / bytes[3];
    return {ToByte(bytes[2] * scale), ToByte(bytes[1] * scale), ToByte(bytes[0] * scale), bytes[3]};
}

Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width * height), fill) {}

void Picture::Draw(const Picture& over, int left, int top) {
    // Both loops run over the overlap alone, so the other picture may hang over any edge. With
    // `left` at -3, column 0 here takes its column 3.
    for (int y = std::max(top, 0); y < std::min(top + over.height, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + over.width, width); ++x)
            At(x, y) = Over(over.At(x - left, y - top), At(x, y));
    }
}

Picture Picture::Resized(int newWidth, int newHeight) const {
    if (newWidth == width && newHeight == height) return *this;
    Picture result(newWidth, newHeight);
    // Naming the alpha channel makes the filter weigh colours by alpha, so the colour of
    // transparent pixels does not bleed into the edges. The zeros after the sizes are strides and
    // mean tightly packed rows.
    stbir_resize_uint8_generic(&pixels[0].r, width, height, 0, &result.pixels[0].r, newWidth, newHeight, 0, kChannels,
                               kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR,
                               nullptr);
    return result;
}

Picture Picture::Padded(int margin) const {
    Picture result(width + 2 * margin, height + 2 * margin);
    result.Draw(*this, margin, margin);
    return result;
}

// Gives each pixel the strongest alpha found within reach, faded by distance, then lays the
// picture itself on top. The size stays the same, so a caller who wants the outline whole pads the
// picture first.
Picture Picture::Outlined(float radius, Pixel colour) const {
    const int reach = static_cast<int>(std::ceil(radius));
    Picture result(width, height, {colour.r, colour.g, colour.b, 0});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float cover = 0;
            for (int nearY = std::max(y - reach, 0); nearY <= std::min(y + reach, height - 1) && cover < 1; ++nearY) {
                for (int nearX = std::max(x - reach, 0); nearX <= std::min(x + reach, width - 1); ++nearX) {
                    const float alpha = At(nearX, nearY).a / 255.f;
                    if (alpha <= cover) continue;
                    const auto distance = static_cast<float>(std::hypot(nearX - x, nearY - y));
                    // Full strength up to the radius, then a fade over one more pixel. With radius
                    // 5, an opaque pixel at offset (3, 4) counts fully, one at (5, 3) about 0.17,
                    // and one at (5, 5) is negative and loses to `cover`.
                    cover = std::max(cover, alpha * std::min(radius + 1 - distance, 1.f));
                }
            }
            result.At(x, y).a = ToByte(cover * colour.a);
        }
    }
    result.Draw(*this, 0, 0);
    return result;
}

void Picture::Flood(Pixel colour) {
    // The two alphas multiply: an opaque colour leaves the shape's alpha as it was, and a colour
    // with alpha 128 halves it.
    for (Pixel& pixel : pixels) pixel = {colour.r, colour.g, colour.b, ToByte(pixel.a / 255.f * colour.a)};
}

void Picture::Recolour(Pixel tint) {
    for (Pixel& pixel : pixels) {
        // Lifted, so that a mid-tone comes out near the tint itself.
        const float light = 0.3f + 0.9f * (0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b) / 255;
        // `light` runs from 0.3 for black to 1.2 for white, so bright pixels can overshoot and
        // rely on the clamp in `ToByte`.
        pixel = {ToByte(tint.r * light), ToByte(tint.g * light), ToByte(tint.b * light),
                 ToByte(pixel.a / 255.f * tint.a)};
    }
}

std::string Picture::ToPng() const {
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<char*>(bytes), static_cast<size_t>(size));
    };
    stbi_write_png_to_func(append, &png, width, height, kChannels, pixels.data(), 0);
    return png;
}

std::string Picture::ToBytes() const {
    // Only the width is stored, in the machine's own byte order; `FromBytes` works out the height.
    std::string bytes(reinterpret_cast<const char*>(&width), sizeof width);
    return bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel));
}

Picture Picture::FromBytes(const std::string& bytes) {
    int width = 0;
    std::memcpy(&width, bytes.data(), sizeof width);
    // A picture of 2 by 3 is 4 + 24 bytes, which gives 6 pixels and a height of 6 / 2 = 3. The
    // width must not be zero.
    const size_t count = (bytes.size() - sizeof width) / sizeof(Pixel);
    Picture picture(width, static_cast<int>(count) / width);
    std::memcpy(&picture.pixels[0].r, bytes.data() + sizeof width, count * sizeof(Pixel));
    return picture;
}

}  // namespace Bake
