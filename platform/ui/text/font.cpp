#include "platform/ui/text/font.h"

#include <ft2build.h>

#include <stdexcept>
#include <utility>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/core/math.h"
#include "platform/ui/text/distance_field.h"

namespace Platform {
namespace {

constexpr const char* kMainFile = "/Quicksand-Bold.ttf";
constexpr const char* kFallbackFile = "/wqy-microhei.ttc";
/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

/// Flattens an outline into straight segments, with y turned downwards.
class EdgeTracer {
public:
    static std::vector<EdgeSegment> Trace(FT_Outline& outline, int height) {
        // TrueType outlines have no cubic curves.
        const auto refuseCubic = [](const FT_Vector*, const FT_Vector*, const FT_Vector*, void*) { return 1; };
        const FT_Outline_Funcs steps{&MoveTo, &LineTo, &CurveTo, refuseCubic};
        EdgeTracer tracer(height);
        FT_Outline_Decompose(&outline, &steps, &tracer);
        return std::move(tracer._edges);
    }

private:
    static constexpr int kSegmentsPerCurve = 4;

    explicit EdgeTracer(int height) : _height(height) {}

    static int MoveTo(const FT_Vector* to, void* user) {
        auto& tracer = *static_cast<EdgeTracer*>(user);
        tracer._pen = tracer.ToPixels(*to);
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* user) {
        auto& tracer = *static_cast<EdgeTracer*>(user);
        tracer.AddSegment(tracer.ToPixels(*to));
        return 0;
    }

    static int CurveTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& tracer = *static_cast<EdgeTracer*>(user);
        const Vec2 start = tracer._pen, middle = tracer.ToPixels(*control), end = tracer.ToPixels(*to);
        for (int step = 1; step <= kSegmentsPerCurve; ++step) {
            const float t = static_cast<float>(step) / kSegmentsPerCurve;
            tracer.AddSegment(Lerp(Lerp(start, middle, t), Lerp(middle, end, t), t));
        }
        return 0;
    }

    Vec2 ToPixels(const FT_Vector& point) const {
        return Vec2(point.x, _height * kSubpixels - point.y) / static_cast<float>(kSubpixels);
    }

    void AddSegment(Vec2 to) { _edges.push_back({std::exchange(_pen, to), to}); }

    int _height;
    Vec2 _pen{0};
    std::vector<EdgeSegment> _edges;
};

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
    const FT_Face face = _faces->For(code);
    if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline& outline = face->glyph->outline;
    if (outline.n_points == 0) return {};

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const glm::ivec2 low = glm::ivec2(box.xMin, box.yMin) / kSubpixels - kSpreadPixels;
    const glm::ivec2 high = glm::ivec2(box.xMax, box.yMax) / kSubpixels + kSpreadPixels + 1;
    FT_Outline_Translate(&outline, -low.x * kSubpixels, -low.y * kSubpixels);

    GlyphField field{high - low, Vec2(low.x, high.y) / static_cast<float>(kPixelsPerEm)};
    field.pixels.resize(static_cast<size_t>(field.size.x) * field.size.y);
    const FT_Bitmap coverage{.rows = static_cast<unsigned>(field.size.y),
                             .width = static_cast<unsigned>(field.size.x),
                             .pitch = field.size.x,
                             .buffer = field.pixels.data(),
                             .num_grays = 256,
                             .pixel_mode = FT_PIXEL_MODE_GRAY};
    if (FT_Outline_Get_Bitmap(_faces->library, &outline, &coverage) != 0) return {};

    // FreeType's own distance fields take several milliseconds a glyph, which stalls the first showing of a panel.
    CoverageToField(field.pixels, field.size, EdgeTracer::Trace(outline, field.size.y), kSpreadPixels);
    return field;
}

}  // namespace Platform
