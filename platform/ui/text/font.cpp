/*
 * Measures and draws characters with FreeType, taking each from the main face or, failing that,
 * the fallback. Advance works in unscaled font units and remembers its results; RenderField draws
 * anew at every call, going from outline to coverage to distance field. Both load into the glyph
 * slot of a shared face, so what a load yields must be used or copied before the next load on that
 * face.
 */
#include "platform/ui/text/font.h"

#include <ft2build.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/ui/text/distance_field.h"
#include "platform/ui/text/outline_edges.h"

namespace Platform {
namespace {

constexpr const char* kMainFile = "/Quicksand-Bold.ttf";
constexpr const char* kFallbackFile = "/wqy-microhei.ttc";
/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

}  // namespace

// Owns the FreeType library and its faces. `main` is set for as long as a Font exists, while
// `fallback` may stay null.
struct Font::Faces {
    std::string folder;
    FT_Library library = nullptr;
    FT_Face main = nullptr;
    FT_Face fallback = nullptr;
    bool triedFallback = false;
    float figureAdvance = 0;
    float figureShifts[10] = {};

    // Closing the library also closes the faces opened from it.
    ~Faces() { FT_Done_FreeType(library); }

    /// Digits all take the width of the widest with the spacing of zero, each centred in it, so that figures read
    /// evenly and a counting timer keeps still. `figureShifts` moves each digit's drawing to its place, in ems.
    void SetFigures() {
        const auto metricsOf = [&](int digit) {
            // A digit that fails to load counts as having no width.
            if (FT_Load_Char(main, '0' + digit, FT_LOAD_NO_SCALE) != 0) return FT_Glyph_Metrics{};
            // Returned by value, because the next load overwrites the slot.
            return main->glyph->metrics;
        };
        const FT_Glyph_Metrics zero = metricsOf(0);
        FT_Pos widest = 0;
        for (int digit = 0; digit < 10; ++digit) widest = std::max(widest, metricsOf(digit).width);
        // With the widest digit 600 units, and a zero 560 wide that advances 640, every digit
        // advances 680.
        const FT_Pos advance = widest + zero.horiAdvance - zero.width;

        const auto inEms = [&](FT_Pos length) { return static_cast<float>(length) / main->units_per_EM; };
        figureAdvance = inEms(advance);
        for (int digit = 0; digit < 10; ++digit) {
            const FT_Glyph_Metrics metrics = metricsOf(digit);
            // In that advance of 680, a digit 300 wide with a bearing of 50 moves by (680 - 300) /
            // 2 - 50 = 140 units. Taking off the bearing matters because the drawing already
            // starts that far from the pen.
            figureShifts[digit] = inEms((advance - metrics.width) / 2 - metrics.horiBearingX);
        }
    }

    FT_Face Open(const char* file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library, (folder + file).c_str(), 0, &face) != 0) return nullptr;
        // A width of 0 means the same as the height.
        FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
        return face;
    }

    /// The face that has the character; the main one, with its mark for a missing glyph, when neither does.
    FT_Face For(char32_t code) {
        if (FT_Get_Char_Index(main, code) != 0) return main;
        if (!triedFallback) {
            // Set before opening, so that a missing fallback is not looked for again at every
            // unknown character.
            triedFallback = true;
            fallback = Open(kFallbackFile);
        }
        return fallback && FT_Get_Char_Index(fallback, code) != 0 ? fallback : main;
    }
};

Font::Font(std::string folder) : _faces(std::make_unique<Faces>()) {
    _faces->folder = std::move(folder);
    // A throw from here on still destroys `_faces`, which releases whatever was opened.
    if (FT_Init_FreeType(&_faces->library) != 0) throw std::runtime_error("FreeType did not start");
    _faces->main = _faces->Open(kMainFile);
    if (!_faces->main) throw std::runtime_error("cannot open the font " + _faces->folder + kMainFile);
    _faces->SetFigures();
}

// Defined here because the unique_ptr can only delete Faces where the type is complete.
Font::~Font() = default;

float Font::Advance(char32_t code) {
    // The entry starts at 0 and stays so if the load fails, so a broken character takes no width
    // and is not tried again.
    const auto [entry, isNew] = _advances.try_emplace(code, 0.0f);
    if (!isNew) return entry->second;

    const FT_Face face = _faces->For(code);
    // The even figures are measured on the main face, so a digit from the fallback would keep its
    // own advance.
    if (IsDigit(code) && face == _faces->main) {
        entry->second = _faces->figureAdvance;
    } else if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    }
    return entry->second;
}

GlyphField Font::RenderField(char32_t code) {
    const FT_Face face = _faces->For(code);
    // Without hinting the shape keeps the proportions of the unscaled advances. Embedded bitmaps
    // are refused because the steps below need an outline.
    if (const FT_Error error = FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP); error != 0) {
        Log::Error("The glyph U+{:04X} cannot be loaded: FreeType error {}", static_cast<std::uint32_t>(code), error);
        return {};
    }
    FT_Outline& outline = face->glyph->outline;
    // A blank such as a space has no points and gives an empty field, which is not an error.
    if (outline.n_points == 0) return {};

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const glm::ivec2 low = glm::ivec2(box.xMin, box.yMin) / kSubpixels - kSpreadPixels;
    // The extra pixel makes up for the fraction that the division drops: an xMax of 70 gives 1 +
    // 16 + 1 = 18.
    const glm::ivec2 high = glm::ivec2(box.xMax, box.yMax) / kSubpixels + kSpreadPixels + 1;
    // Moves the box's lower left corner to the origin, where the bitmap begins. This changes the
    // outline in the face's slot, and the edges traced later rely on it to line up with the
    // coverage.
    FT_Outline_Translate(&outline, -low.x * kSubpixels, -low.y * kSubpixels);

    // A top 54 pixels above the baseline becomes 0.75 em.
    GlyphField field{high - low, Vec2(low.x, high.y) / static_cast<float>(kPixelsPerEm)};
    // Only the position moves, so the pixels are the same as without the shift.
    if (IsDigit(code) && face == _faces->main) field.topLeft.x += _faces->figureShifts[code - '0'];
    field.pixels.resize(static_cast<size_t>(field.size.x) * field.size.y);
    // A positive pitch makes the first row the top one, as the field expects.
    const FT_Bitmap coverage{.rows = static_cast<unsigned>(field.size.y),
                             .width = static_cast<unsigned>(field.size.x),
                             .pitch = field.size.x,
                             .buffer = field.pixels.data(),
                             .num_grays = 256,
                             .pixel_mode = FT_PIXEL_MODE_GRAY};
    if (const FT_Error error = FT_Outline_Get_Bitmap(_faces->library, &outline, &coverage); error != 0) {
        Log::Error("The glyph U+{:04X} cannot be drawn: FreeType error {}", static_cast<std::uint32_t>(code), error);
        return {};
    }

    // FreeType's own distance fields take several milliseconds a glyph, which stalls the first showing of a panel.
    try {
        CoverageToField(field.pixels, field.size, OutlineEdges(outline, field.size.y), kSpreadPixels);
    } catch (const std::runtime_error& fault) {
        Log::Error("The glyph U+{:04X} cannot be drawn: {}", static_cast<std::uint32_t>(code), fault.what());
        return {};
    }
    return field;
}

}  // namespace Platform
