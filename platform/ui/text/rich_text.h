#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// One character of a label, or one inline sprite, with the style that the tags around it gave it.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<glm::vec4> color;  ///< Set inside a colour tag; otherwise the label's own colour holds.
    bool struck = false;
    int sprite = -1;  ///< Index into the label's inline sprites, or -1 for an ordinary character.

    bool isSprite() const { return sprite >= 0; }
};

/// Decodes UTF-8 and the tags `<color=#rrggbb[aa]>`, `<color=red>`, `<s>` and `<sprite=N>`.
/// Anything else in angle brackets is ordinary text, and a malformed byte becomes U+FFFD.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

/// The text as a player reads it: without its tags.
std::string StripTags(std::string_view text);

/// The length in bytes of the tag that `text` begins with, or 0 when it begins with none.
size_t TagLength(std::string_view text);

/// The length in bytes of the character that `text` begins with; `text` must not be empty.
size_t CharacterLength(std::string_view text);

}  // namespace Platform
