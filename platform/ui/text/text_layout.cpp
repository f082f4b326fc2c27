#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <optional>

#include "platform/ui/text/font.h"

namespace Platform {
namespace {

/// A box made exactly as wide as its text must not wrap it because of rounding.
constexpr float kWrapTolerance = 0.002f;

bool IsIdeograph(char32_t code) {
    return code >= 0x3040 && code <= 0x9FFF;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ') return false;
    // French sets a space before these marks, and they must not begin a line.
    if (after == '!' || after == '?' || after == ':' || after == ';' || after == '%') return false;
    if (before == '-') return after < '0' || after > '9';
    return before == ' ' || IsIdeograph(after);
}

/// The longest line that starts at `begin`; `next` is where the following one starts.
TextLayout::Line TakeLine(std::span<const StyledCharacter> text, Font& font, float wrapWidth, size_t begin,
                          size_t& next) {
    TextLayout::Line line{begin, begin, 0};
    std::optional<TextLayout::Line> lineAtBreak;
    float pen = 0;

    size_t index = begin;
    for (; index < text.size() && text[index].code != '\n'; ++index) {
        if (line.end > begin && MayBreakBetween(text[index - 1].code, text[index].code)) {
            lineAtBreak = line;
            next = index;
        }
        pen += TextLayout::Advance(text[index], font);
        if (text[index].code == ' ') continue;
        if (lineAtBreak && pen > wrapWidth + kWrapTolerance) return *lineAtBreak;
        line.end = index + 1;
        line.width = pen;
    }
    next = index + 1;
    return line;
}

}  // namespace

TextLayout::TextLayout(std::span<const StyledCharacter> text, Font& font, float wrapWidth, float lineSpacing) {
    if (text.empty()) return;

    for (size_t begin = 0, next = 0; begin <= text.size(); begin = next) {
        _lines.push_back(TakeLine(text, font, wrapWidth, begin, next));
        _size.x = std::max(_size.x, _lines.back().width);
    }
    _size.y = 1 + lineSpacing * static_cast<float>(_lines.size() - 1);
}

float TextLayout::Advance(const StyledCharacter& character, Font& font) {
    return character.isSprite() ? kSpriteAdvance : font.Advance(character.code);
}

}  // namespace Platform
