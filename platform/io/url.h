#pragma once

#include <string>
#include <string_view>

namespace Platform::Url {

/// Escapes a key or a value of a query, form style: a space becomes "+", and only letters, digits and "-_.~" stay.
std::string EscapeForm(std::string_view text);
/// Escapes a whole address: a space becomes "%20", and the characters that give an address its structure stay.
std::string EscapeUri(std::string_view address);
/// Undoes `EscapeUri`.
std::string Unescape(std::string_view text);

/// Whether the address begins with "http://" or "https://", in any letter case.
bool IsRemote(std::string_view address);

}  // namespace Platform::Url
