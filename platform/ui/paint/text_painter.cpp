/*
 * Paints laid-out text as quads: outlines first, then letters, then sprites and strikes. Each of
 * these passes goes through `ForEachCharacter`, which recomputes the same pen positions from the
 * layout, the frame and the alignment. The layout is measured in ems, and the font size turns it
 * into the frame's units here, so one layout serves any size that keeps its line breaks.
 */
#include "platform/ui/paint/text_painter.h"

#include "platform/render/sprite.h"
#include "platform/ui/paint/painter.h"
#include "platform/ui/text/glyph_atlas.h"

namespace Platform {
namespace {

// In ems.
constexpr float kCapitalMiddle = 0.35f;
constexpr float kStrikeThickness = 0.09f;
constexpr float kSpriteSize = 1.1f;
/// Kept around a glyph's shape for its soft edge; the rest of its field is not worth the pixels.
constexpr float kSoftEdge = 0.05f;
constexpr float kWidestOutline = 0.2f;
// An outline as wide as the spread would bring the edge value in `PaintGlyph` down to 0, where the
// field can no longer tell inside from outside.
static_assert(kWidestOutline < Font::kSpread);

class TextPainter {
public:
    TextPainter(Painter& painter, std::span<const StyledCharacter> text, const TextLayout& layout, const Rect& frame,
                const TextLook& look)
        : _painter(painter), _text(text), _layout(layout), _frame(frame), _look(look) {}

    void Paint() {
        // Every outline goes under every letter, or each would bite into its neighbour.
        if (_look.outlineWidth > 0 && _look.outlineColor.a > 0) {
            // The outline fades with the text: an outline alpha of 0.5 on text of alpha 0.5 gives
            // 0.25.
            const Color color = _look.outlineColor.WithAlpha(_look.outlineColor.a * _look.color.a);
            const float width = std::min(_look.outlineWidth, kWidestOutline);
            ForEachCharacter([&](const StyledCharacter& each, Vec2 pen) { PaintGlyph(each, pen, color, width); });
        }
        ForEachCharacter([&](const StyledCharacter& each, Vec2 pen) { PaintGlyph(each, pen, ColorOf(each), 0); });
        ForEachCharacter([&](const StyledCharacter& each, Vec2 pen) {
            if (each.isSprite()) PaintSprite(each, pen);
            if (each.struck || _look.isStruck) PaintStrike(each, pen);
        });
    }

private:
    /// Calls `visit(character, pen)` with the start of each character's baseline.
    template <class Visit>
    void ForEachCharacter(Visit&& visit) {
        const float height = _layout.size().y * _look.fontSize;
        // The alignment runs from 0 at the bottom to 1 at the top. Text 40 high, centred in a
        // frame 100 high that starts at 0, has its top at 30 + 40 = 70.
        const float top = _frame.y + (_frame.height - height) * _look.alignment.y + height;
        float baseline = top - TextLayout::kAscent * _look.fontSize;
        for (const TextLayout::Line& line : _layout.lines()) {
            // Every line is aligned by its own width, so centred lines start at different places.
            Vec2 pen{_frame.x + (_frame.width - line.width * _look.fontSize) * _look.alignment.x, baseline};
            for (std::size_t i = line.begin; i < line.end; ++i) {
                visit(_text[i], pen);
                // The pen moves on for characters that the visitor skips too, which keeps the
                // passes in step.
                pen.x += TextLayout::Advance(_text[i], _atlas.font()) * _look.fontSize;
            }
            baseline -= _look.lineSpacing * _look.fontSize;
        }
    }

    Color ColorOf(const StyledCharacter& character) const {
        // A colour tag replaces the text's colour but not its alpha, so tagged words fade along
        // with the rest.
        if (!character.color) return _look.color;
        return {character.color->r, character.color->g, character.color->b, character.color->a * _look.color.a};
    }

    void PaintGlyph(const StyledCharacter& character, Vec2 pen, Color color, float swelling) {
        if (character.isSprite()) return;
        const GlyphAtlas::Glyph& glyph = _atlas.GlyphOf(character.code);
        // A glyph without a page has nothing to draw.
        if (!glyph.page) return;

        // The fraction to cut from each side of the glyph's box. With a spread of 0.25, say, and a
        // box 1 em wide, a plain letter loses 0.2 per side, and an outline of 0.2 loses nothing.
        // Positions and texture points are cut by the same fraction, so the letter keeps its size.
        const Vec2 trim = std::max(0.0f, Font::kSpread - swelling - kSoftEdge) / (glyph.high - glyph.low);
        const auto cornerAt = [&](Vec2 fraction) {
            return Painter::Corner{pen + glm::mix(glyph.low, glyph.high, fraction) * _look.fontSize,
                                   glm::mix(glyph.lowUv, glyph.highUv, fraction)};
        };
        _painter.UseTexture(glyph.page);
        // The field falls from the edge value at the outline of the letter to 0 at the spread, so
        // a lower threshold makes the shape fatter. Half the spread, for instance, gives 0.25 in
        // place of 0.5.
        _painter.AddQuad(cornerAt(trim), cornerAt(1.0f - trim), color,
                         Painter::kFieldEdge * (1 - swelling / Font::kSpread));
    }

    void PaintSprite(const StyledCharacter& character, Vec2 pen) {
        const auto index = static_cast<std::size_t>(character.sprite);
        // A number beyond the list or an empty slot draws nothing, though the character keeps its
        // advance.
        if (index >= _look.sprites.size() || !_look.sprites[index]) return;

        const Sprite& sprite = *_look.sprites[index];
        const Vec2 center = pen + Vec2(TextLayout::kSpriteAdvance / 2, kCapitalMiddle) * _look.fontSize;
        // Half the size in ems, with the longer side scaled to `kSpriteSize`: a sprite of 200 by
        // 100 reaches 0.55 sideways and 0.275 up and down.
        const Vec2 reach = sprite.size() / std::max(sprite.size().x, sprite.size().y) * kSpriteSize / 2.0f;
        _painter.UseTexture(sprite.texture());
        // White leaves the sprite its own colours; it takes just the alpha of the text.
        _painter.AddQuad({center - reach * _look.fontSize, sprite.UvAt({0, 0})},
                         {center + reach * _look.fontSize, sprite.UvAt({1, 1})}, kWhite.WithAlpha(_look.color.a));
    }

    void PaintStrike(const StyledCharacter& character, Vec2 pen) {
        const Vec2 low{0, kCapitalMiddle - kStrikeThickness / 2};
        // As wide as the character's advance, so the strikes of neighbours join into one line.
        const Vec2 high = low + Vec2(TextLayout::Advance(character, _atlas.font()), kStrikeThickness);
        // Null selects plain colour, so the texture points of the corners can stay empty.
        _painter.UseTexture(nullptr);
        _painter.AddQuad({pen + low * _look.fontSize, {}}, {pen + high * _look.fontSize, {}}, ColorOf(character));
    }

    Painter& _painter;
    std::span<const StyledCharacter> _text;
    const TextLayout& _layout;
    const Rect& _frame;
    const TextLook& _look;
    GlyphAtlas& _atlas = GlyphAtlas::Current();
};

}  // namespace

void PaintText(Painter& painter, std::span<const StyledCharacter> text, const TextLayout& layout, const Rect& frame,
               const TextLook& look) {
    // The painter keeps references to these arguments, so it lives no longer than this call.
    TextPainter(painter, text, layout, frame, look).Paint();
}

}  // namespace Platform
