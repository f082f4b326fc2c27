/*
 * Turns the name of an emoji into a square picture. The name is first reduced to one code point,
 * FreeType then loads that glyph's embedded colour bitmap, and the bitmap is copied out and
 * centred on a transparent square. What goes wrong on the way is reported through `name.Fail`, and
 * the code after such a call counts on it not returning.
 */
#include "tools/bake/sprite/emoji.h"

#include <bit>
#include <charconv>
#include <memory>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace Bake {
namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

/// A variation selector after the character is ignored.
std::uint32_t FirstCodePoint(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    // The leading one bits of the first byte give the length of a UTF-8 sequence. 0xF0 has four,
    // so the mask 0x07 keeps its low three bits, and three more bytes add six bits each.
    const int length = std::countl_one(lead);
    std::uint32_t code = lead & (0x7Fu >> length);
    for (const char next : utf8.substr(1, static_cast<size_t>(length - 1)))
        code = code << 6 | (static_cast<unsigned char>(next) & 0x3Fu);
    return code;
}

std::uint32_t CodePointOf(const Value& name) {
    std::string_view text = name.text();
    if (!text.empty() && static_cast<unsigned char>(text[0]) >= 0xC0) return FirstCodePoint(text);

    if (text.starts_with("U+")) text.remove_prefix(2);
    std::uint32_t code = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, code, 16).ptr != end)
        name.Fail(fmt::format("\"{}\" is neither an emoji nor a code point", name.text()));
    return code;
}

}  // namespace

Picture DrawEmoji(const Value& name) {
    const std::uint32_t code = CodePointOf(name);

    // A library of its own for each call: FreeType objects must not be shared between threads.
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) name.Fail("FreeType does not start");
    // Closing the library also frees the face opened below, so the face needs no closer of its
    // own.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> closer(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    if (FT_New_Face(library, kEmojiFont, 0, &face) != 0 || FT_Select_Size(face, 0) != 0)
        name.Fail(fmt::format("cannot read {}", kEmojiFont));
    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    // Glyph 0 is what FreeType returns for a character that the font lacks.
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        name.Fail(fmt::format("the emoji font has no picture for U+{:X}", code));
    }

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Picture drawn(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x)
            drawn.At(x, y) = Pixel::FromPremultipliedBgra(bitmap.buffer + y * bitmap.pitch + x * 4);
    }

    Picture square(kEmojiSize, kEmojiSize);
    // A bitmap 128 high lands 4 down; a larger one gets a negative offset and `Draw` crops it
    // evenly.
    square.Draw(drawn, (kEmojiSize - drawn.width) / 2, (kEmojiSize - drawn.height) / 2);
    return square;
}

}  // namespace Bake
