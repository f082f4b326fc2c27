#include "platform/ui/text/font.h"

#include <ft2build.h>

#include <algorithm>
#include <stdexcept>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace Platform {
namespace {

constexpr const char* kMainFile = "/Quicksand-Bold.ttf";
constexpr const char* kFallbackFile = "/wqy-microhei.ttc";

}  // namespace

struct Font::Faces {
    std::string folder;
    FT_Library library = nullptr;
    FT_Face main = nullptr;
    FT_Face fallback = nullptr;
    bool triedFallback = false;

    ~Faces() { FT_Done_FreeType(library); }

    FT_Face Open(const char* file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library, (folder + file).c_str(), 0, &face) != 0) return nullptr;
        FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
        return face;
    }

    /// The face that has the character; the main one, with its mark for a missing glyph, when neither does.
    FT_Face For(char32_t code) {
        if (FT_Get_Char_Index(main, code) != 0) return main;
        if (!triedFallback) {
            triedFallback = true;
            fallback = Open(kFallbackFile);
        }
        return fallback && FT_Get_Char_Index(fallback, code) != 0 ? fallback : main;
    }
};

Font::Font(std::string folder) : _faces(std::make_unique<Faces>()) {
    _faces->folder = std::move(folder);
    if (FT_Init_FreeType(&_faces->library) != 0) throw std::runtime_error("FreeType did not start");
    _faces->main = _faces->Open(kMainFile);
    if (!_faces->main) throw std::runtime_error("cannot open the font " + _faces->folder + kMainFile);

    const FT_Int spread = kSpreadPixels;
    FT_Property_Set(_faces->library, "bsdf", "spread", &spread);
}

Font::~Font() = default;

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code, 0.0f);
    if (!isNew) return entry->second;

    const FT_Face face = _faces->For(code);
    if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    }
    return entry->second;
}

GlyphField Font::RenderField(char32_t code) {
    // The field is taken from a bitmap: taken from the outline, it is ten times slower and breaks where contours
    // overlap.
    const FT_Face face = _faces->For(code);
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) return {};
    const FT_GlyphSlot slot = face->glyph;
    if (slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    GlyphField field;
    field.size = {slot->bitmap.width, slot->bitmap.rows};
    field.topLeft = glm::vec2(slot->bitmap_left, slot->bitmap_top) / static_cast<float>(kPixelsPerEm);
    field.pixels.resize(static_cast<size_t>(field.size.x) * field.size.y);
    for (int row = 0; row < field.size.y; ++row) {
        std::copy_n(slot->bitmap.buffer + row * slot->bitmap.pitch, field.size.x, &field.pixels[row * field.size.x]);
    }
    return field;
}

}  // namespace Platform
