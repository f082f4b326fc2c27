/*
 * Splits marked-up UTF-8 into styled characters, or strips the markup from it. Everything rests on
 * ReadTag, which looks only at the front of the text and either recognises a whole tag or
 * declines. Callers then take off the tag's bytes, or treat what is there as ordinary text, so
 * each pass moves forward and the loops end.
 */
#include "platform/ui/text/rich_text.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace Platform {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kObjectCharacter = 0xFFFC;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},  {"green", "#00ff00"},  {"orange", "#ff8000"},
    {"red", "#ff0000"},   {"white", "#ffffff"}, {"yellow", "#ffff00"},
};

// A recognised tag. `length` counts its bytes with both brackets, while `color` and `sprite` have
// meaning only for the kinds that set them.
struct Tag {
    enum class Kind { BeginColor, EndColor, BeginStrike, EndStrike, Sprite };

    Kind kind;
    size_t length = 0;
    glm::vec4 color{1};
    int sprite = -1;
};

std::optional<uint32_t> ReadWholeNumber(std::string_view digits, int base) {
    uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    // The whole text must be digits: "12a" stops early and is refused, as are an empty text and a
    // number beyond 32 bits.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<glm::vec4> ReadTagColor(std::string_view text) {
    for (const auto& [name, hex] : kNamedColors) {
        // A name turns into its hex form and takes the same path as a written colour.
        if (text == name) text = hex;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto value = ReadWholeNumber(text.substr(1), 16);
    if (!value) return std::nullopt;

    // Six digits get full opacity: "#ff8000" becomes 0xff8000ff.
    const uint32_t rgba = text.size() == 7 ? *value << 8 | 0xFF : *value;
    return glm::vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

std::optional<Tag> ReadTag(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;

    const std::string_view body = text.substr(1, close - 1);
    // Without an equals sign, npos + 1 wraps round to 0 and this is the whole body, which is
    // harmless as only the bodies with one use it.
    const std::string_view value = body.substr(body.find('=') + 1);
    const size_t length = close + 1;
    if (body == "s") return Tag{Tag::Kind::BeginStrike, length};
    if (body == "/s") return Tag{Tag::Kind::EndStrike, length};
    if (body == "/color") return Tag{Tag::Kind::EndColor, length};
    if (body.starts_with("color=")) {
        // A colour that cannot be read falls through to the end, so the tag shows up as text.
        if (const auto color = ReadTagColor(value)) return Tag{Tag::Kind::BeginColor, length, *color};
    }
    if (body.starts_with("sprite=")) {
        const auto index = ReadWholeNumber(value, 10);
        // The limit also keeps the cast to int within range.
        if (index && *index <= INT16_MAX) return Tag{Tag::Kind::Sprite, length, {}, static_cast<int>(*index)};
    }
    return std::nullopt;
}

// Expects exactly the bytes that CharacterLength measured, so the continuation bytes are already
// checked.
char32_t DecodeCharacter(std::string_view bytes) {
    const auto lead = static_cast<uint8_t>(bytes.front());
    if (bytes.size() == 1) return lead < 0x80 ? lead : kReplacementCharacter;

    // The mask drops the length marker from the lead byte. For E2 82 AC it is 0x0F, leaving 2, and
    // the two later bytes add six bits each to make 0x20AC.
    char32_t code = lead & (0x7F >> bytes.size());
    for (const char byte : bytes.substr(1)) code = code << 6 | (byte & 0x3F);
    return code;
}

}  // namespace

size_t TagLength(std::string_view text) {
    const auto tag = ReadTag(text);
    return tag ? tag->length : 0;
}

size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text.front());
    // A stray continuation byte or a lead from 0xF8 up counts as one byte, which DecodeCharacter
    // then replaces.
    const size_t length = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A character cut off by the end of the text also goes byte by byte, so nothing reads past the
    // end.
    if (length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80) return 1;
    }
    return length;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    // Colours nest, and closing one brings back the one around it. Strike is a plain flag, so one
    // closing tag ends it however many were opened.
    std::vector<glm::vec4> openColors;
    bool struck = false;

    const auto append = [&](char32_t code, int sprite) {
        StyledCharacter character{code, std::nullopt, struck, sprite};
        if (!openColors.empty()) character.color = openColors.back();
        characters.push_back(character);
    };

    while (!text.empty()) {
        const auto tag = ReadTag(text);
        if (!tag) {
            const size_t length = CharacterLength(text);
            // Carriage returns are dropped, so a Windows line ending leaves just its newline.
            if (text.front() != '\r') append(DecodeCharacter(text.substr(0, length)), -1);
            text.remove_prefix(length);
            continue;
        }
        switch (tag->kind) {
            case Tag::Kind::BeginColor: openColors.push_back(tag->color); break;
            case Tag::Kind::EndColor:
                // A closing tag with nothing open has no effect, but is still removed from the
                // text.
                if (!openColors.empty()) openColors.pop_back();
                break;
            case Tag::Kind::BeginStrike: struck = true; break;
            case Tag::Kind::EndStrike: struck = false; break;
            // A sprite takes the place of one character and carries the colour and strike in
            // force.
            case Tag::Kind::Sprite: append(kObjectCharacter, tag->sprite); break;
        }
        text.remove_prefix(tag->length);
    }
    return characters;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const size_t tagLength = TagLength(text);
        // Copying single bytes keeps longer characters whole, because no byte within them can
        // equal '<'. Sprites leave nothing behind here.
        if (tagLength == 0) plain += text.front();
        text.remove_prefix(tagLength == 0 ? 1 : tagLength);
    }
    return plain;
}

}  // namespace Platform
