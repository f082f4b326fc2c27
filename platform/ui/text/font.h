#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

/// A glyph as a distance field: 128 on its edge, rising inwards, and 0 at `Font::kSpread` outside it.
struct GlyphField {
    glm::ivec2 size{0};
    glm::vec2 topLeft{0};         ///< From the pen position on the baseline, in ems, y up.
    std::vector<uint8_t> pixels;  ///< Rows from the top.
};

/// The game's one typeface: a main font and a fallback for the characters that it lacks. Lengths are in ems.
class Font {
public:
    static constexpr int kPixelsPerEm = 72;
    static constexpr int kSpreadPixels = 16;
    /// How far outside a glyph its field reaches, and so the widest possible outline.
    static constexpr float kSpread = static_cast<float>(kSpreadPixels) / kPixelsPerEm;

    /// Throws when the main font is not in `folder`. The fallback is opened when it is first needed.
    explicit Font(std::string folder);
    ~Font();

    float Advance(char32_t code);
    GlyphField RenderField(char32_t code);

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace Platform
