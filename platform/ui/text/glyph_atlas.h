#pragma once

#include <memory>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/ui/text/font.h"

namespace Platform {

class Texture;

/// The running instance's font, and the pages that its glyphs are put on as they are first drawn.
class GlyphAtlas {
public:
    struct Glyph {
        std::shared_ptr<Texture> page;  ///< Null for a blank, such as a space.
        Vec2 low{0}, high{0};           ///< The corners of its field, in ems from the pen position.
        Vec2 lowUv{0}, highUv{0};
    };

    static GlyphAtlas& Current();

    /// Reads the package's folder "fonts".
    GlyphAtlas();

    Font& font() { return _font; }
    const Glyph& GlyphOf(char32_t code);

private:
    glm::ivec2 Reserve(glm::ivec2 size);

    Font _font;
    std::unordered_map<char32_t, Glyph> _glyphs;

    // The newest page is filled in shelves, from the top.
    std::shared_ptr<Texture> _page;
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
};

}  // namespace Platform
