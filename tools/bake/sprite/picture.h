#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/bake/source/value.h"

namespace Bake {

/// Red, green, blue and alpha; the colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// From "#rgb", "#rrggbb" or "#rrggbbaa".
    static Pixel Parse(const Value& text);
    /// From four bytes in the order and form that the drawing libraries use: blue first, multiplied by alpha.
    static Pixel FromPremultipliedBgra(const std::uint8_t* bytes);
};

/// Pixels in memory, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Picture() = default;
    Picture(int width, int height, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Lays another picture over this one, with its top left corner at the point.
    void Draw(const Picture& over, int left, int top);
    Picture Resized(int newWidth, int newHeight) const;
    /// With an empty margin on every side.
    Picture Padded(int margin) const;
    /// Over its own silhouette, grown by the radius.
    Picture Outlined(float radius, Pixel colour) const;
    /// Every pixel takes the colour, and keeps its alpha.
    void Flood(Pixel colour);
    /// Takes the colour out, then multiplies by the tint: shading stays, the hue is the tint's.
    void Recolour(Pixel tint);

    std::string ToPng() const;
    /// A plain form for the cache.
    std::string ToBytes() const;
    static Picture FromBytes(const std::string& bytes);
};

}  // namespace Bake
