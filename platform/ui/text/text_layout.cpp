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

bool IsDigit(char32_t code) {
    return code >= '0' && code <= '9';
}

/// A run without spaces, such as "4", "12,450", "-50", "11:59:44" or "3x", that holds a digit and no letters beyond a
/// multiplication sign.
bool IsNumber(std::span<const StyledCharacter> word) {
    const std::u32string_view kSigns = U".,:+-%x\u00D7\u2212!?";
    bool hasDigit = false;
    for (const StyledCharacter& each : word) {
        if (IsDigit(each.code)) {
            hasDigit = true;
        } else if (kSigns.find(each.code) == kSigns.npos) {
            return false;
        }
    }
    return hasDigit;
}

bool IsSpace(const StyledCharacter& character) {
    return character.code == ' ';
}

/// Whether a line may end before `text[index]`, which is not its first character.
bool MayBreakAt(std::span<const StyledCharacter> text, size_t index) {
    const char32_t before = text[index - 1].code, after = text[index].code;
    if (after == ' ') return false;
    // French sets a space before these marks, and they must not begin a line.
    if (after == '!' || after == '?' || after == ':' || after == ';' || after == '%') return false;
    if (IsDigit(before)) return false;
    if (before == '-') return !IsDigit(after);
    if (before != ' ') return IsIdeograph(after);

    // A number stays with the word that it counts, or with the one before it when it ends the text.
    const auto paragraphEnd =
        std::find_if(text.begin() + index, text.end(), [](auto& each) { return each.code == '\n'; });
    const auto nextEnd = std::find_if(text.begin() + index, paragraphEnd, IsSpace);
    if (nextEnd == paragraphEnd && IsNumber({text.begin() + index, nextEnd})) return false;
    auto previousEnd = text.begin() + index;
    while (previousEnd != text.begin() && IsSpace(previousEnd[-1])) --previousEnd;
    auto previousBegin = previousEnd;
    while (previousBegin != text.begin() && !IsSpace(previousBegin[-1]) && previousBegin[-1].code != '\n')
        --previousBegin;
    return !IsNumber({previousBegin, previousEnd});
}

/// The longest line that starts at `begin`; `next` is where the following one starts.
TextLayout::Line TakeLine(std::span<const StyledCharacter> text, Font& font, float wrapWidth, size_t begin,
                          size_t& next, bool& endsParagraph) {
    endsParagraph = false;
    TextLayout::Line line{begin, begin, 0};
    std::optional<TextLayout::Line> lineAtBreak;
    float pen = 0;

    size_t index = begin;
    for (; index < text.size() && text[index].code != '\n'; ++index) {
        if (line.end > begin && MayBreakAt(text, index)) {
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
    endsParagraph = true;
    return line;
}

float WidthOf(std::span<const StyledCharacter> text, Font& font, size_t begin, size_t end) {
    float width = 0;
    for (size_t i = begin; i < end; ++i) width += TextLayout::Advance(text[i], font);
    return width;
}

/// Where the last of the words between `begin` and `end` starts, or `begin` when there is only one.
size_t LastWordBegin(std::span<const StyledCharacter> text, size_t begin, size_t end) {
    size_t index = end - 1;
    while (index > begin && !MayBreakAt(text, index)) --index;
    return index;
}

/// A paragraph does not end in a line of one word when the word before can go down with it and leave two words
/// behind, so that no other line is left with one word in its place.
void KeepLastWordCompany(std::span<const StyledCharacter> text, Font& font, float wrapWidth, TextLayout::Line& before,
                         TextLayout::Line& last) {
    for (size_t index = last.begin + 1; index < last.end; ++index) {
        if (text[index].code == ' ' || MayBreakAt(text, index)) return;
    }
    const size_t begin = LastWordBegin(text, before.begin, last.begin);
    if (begin == before.begin) return;

    const float width = WidthOf(text, font, begin, last.end);
    size_t end = begin;
    while (end > before.begin && text[end - 1].code == ' ') --end;
    if (width > wrapWidth + kWrapTolerance || end == before.begin) return;
    if (LastWordBegin(text, before.begin, end) == before.begin) return;
    before = {before.begin, end, WidthOf(text, font, before.begin, end)};
    last = {begin, last.end, width};
}

}  // namespace

TextLayout::TextLayout(std::span<const StyledCharacter> text, Font& font, float wrapWidth, float lineSpacing) {
    if (text.empty()) return;

    bool paragraphEnded = true;
    for (size_t begin = 0, next = 0; begin <= text.size(); begin = next) {
        bool endsParagraph = false;
        Line line = TakeLine(text, font, wrapWidth, begin, next, endsParagraph);
        if (endsParagraph && !paragraphEnded) KeepLastWordCompany(text, font, wrapWidth, _lines.back(), line);
        _lines.push_back(line);
        paragraphEnded = endsParagraph;
    }
    for (const Line& line : _lines) _size.x = std::max(_size.x, line.width);
    _size.y = 1 + lineSpacing * static_cast<float>(_lines.size() - 1);
}

float TextLayout::Advance(const StyledCharacter& character, Font& font) {
    return character.isSprite() ? kSpriteAdvance : font.Advance(character.code);
}

}  // namespace Platform
