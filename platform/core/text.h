#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Text handling that never follows the locale. Letter case is that of ASCII.
namespace Platform::Text {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view piece);
std::string Replace(std::string_view text, std::string_view piece, std::string_view replacement);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// The whole text, apart from white space around it, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// "folder/name.ext" gives "name".
std::string_view FileStem(std::string_view path);

/// A class's name without its namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace Platform::Text
