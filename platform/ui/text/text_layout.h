#pragma once

#include <glm/vec2.hpp>
#include <limits>
#include <span>
#include <vector>

#include "platform/ui/text/rich_text.h"

namespace Platform {

class Font;

/// Where the lines of a text break. Lengths are in ems, so one layout serves every font size.
class TextLayout {
public:
    static constexpr float kNoWrap = std::numeric_limits<float>::infinity();
    /// A line is one em high, with its baseline placed so that capitals and digits look centred in it.
    static constexpr float kAscent = 0.85f;
    /// The width that an inline sprite takes.
    static constexpr float kSpriteAdvance = 1.2f;

    struct Line {
        size_t begin = 0;
        size_t end = 0;  ///< One past the last character that is not a trailing space.
        float width = 0;
    };

    TextLayout() = default;
    /// Lines break at newlines and, past `wrapWidth`, after spaces and hyphens and between Chinese characters.
    /// A number stays with the word after it, or with the one before when it ends the text, and a paragraph does not
    /// end in one word alone when the word before fits beside it. A word wider than `wrapWidth` stays whole and sticks
    /// out, which is what makes a label shrink.
    TextLayout(std::span<const StyledCharacter> text, Font& font, float wrapWidth, float lineSpacing);

    const std::vector<Line>& lines() const { return _lines; }
    glm::vec2 size() const { return _size; }

    static float Advance(const StyledCharacter& character, Font& font);

private:
    std::vector<Line> _lines;
    glm::vec2 _size{0};
};

}  // namespace Platform
