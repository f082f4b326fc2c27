/*
 * Draws each character once, on first request, and copies its field onto a page texture, keeping
 * where it lies and how it sits around the pen. Pages fill from left to right in shelves, and a
 * new page starts when the current one has no height left.
 */
#include "platform/ui/text/glyph_atlas.h"

#include "platform/core/runtime.h"
#include "platform/render/texture.h"

namespace Platform {
namespace {

/// Room for the letters of all five languages.
constexpr glm::ivec2 kPageSize{2048, 1024};

}  // namespace

GlyphAtlas& GlyphAtlas::Current() {
    return Runtime::Get<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas() : _font(Runtime::Current().options().packageFolder + "/fonts") {}

const GlyphAtlas::Glyph& GlyphAtlas::GlyphOf(char32_t code) {
    // The entry stays even when nothing is drawn, so blanks and failed glyphs are not rendered
    // again. References to it survive later insertions, as the map does not move its elements.
    const auto [entry, isNew] = _glyphs.try_emplace(code);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    const GlyphField field = _font.RenderField(code);
    if (field.pixels.empty()) return glyph;

    // Must come before the pixels are fetched, because it may replace the page.
    const glm::ivec2 corner = Reserve(field.size);
    const std::span<std::uint8_t> pixels = _page->EditPixels();
    for (int row = 0; row < field.size.y; ++row) {
        std::copy_n(&field.pixels[row * field.size.x], field.size.x,
                    &pixels[(corner.y + row) * kPageSize.x + corner.x]);
    }

    const Vec2 size = Vec2(field.size) / static_cast<float>(Font::kPixelsPerEm);
    glyph.page = _page;
    glyph.low = field.topLeft - Vec2(0, size.y);
    glyph.high = field.topLeft + Vec2(size.x, 0);
    // Texture rows run downwards while ems run upwards, so the low corner has the larger v.
    glyph.lowUv = Vec2(corner.x, corner.y + field.size.y) / Vec2(kPageSize);
    glyph.highUv = Vec2(corner.x + field.size.x, corner.y) / Vec2(kPageSize);
    return glyph;
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // With a shelf 80 high, a glyph 60 wide at x = 2000 would pass 2048, so it goes to x = 0, 80
    // rows further down.
    if (_cursor.x + size.x > kPageSize.x) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (!_page || _cursor.y + size.y > kPageSize.y) {
        // The atlas lets go of the full page, which lives on through the glyphs that share it.
        _page = std::make_shared<Texture>(kPageSize.x, kPageSize.y, std::vector<std::uint8_t>(), PixelFormat::Field);
        _cursor = {0, 0};
        _shelfHeight = 0;
    }
    const glm::ivec2 corner = _cursor;
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return corner;
}

}  // namespace Platform
