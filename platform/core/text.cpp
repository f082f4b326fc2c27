/*
 * Handles text byte by byte, with ASCII rules for letters and white space. The three parsers share
 * `ParseNumber`, and both case functions share `ShiftLetters`. `Trim` and `FileStem` return views
 * into the caller's text, which must outlive them.
 */
#include "platform/core/text.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace Platform::Text {
namespace {

// Gives nothing for empty text, for a number out of range and for leftovers, as in "12px".
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails, instead of passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        // The bytes of other letters in UTF-8 lie outside this range and pass unchanged.
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// Goes on behind each match, so a replacement is not searched again: "aa" to "b" turns "aaa" into
// "ba". An empty piece would match forever, so it changes nothing.
std::string Replace(std::string_view text, std::string_view piece, std::string_view replacement) {
    std::string result;
    while (!piece.empty()) {
        const std::size_t at = text.find(piece);
        if (at == std::string_view::npos) break;
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + piece.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    // The first piece is told by its address, since an equal text may come later.
    for (const std::string& piece : pieces) text.append(&piece == pieces.data() ? "" : separator).append(piece);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::string_view FileStem(std::string_view path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so nothing is removed.
    path.remove_prefix(path.rfind('/') + 1);
    // Only the last ending goes: "a/b.tar.gz" gives "b.tar".
    return path.substr(0, path.rfind('.'));
}

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with `malloc`, so its result must go back through `free`. It gives
    // null on failure, and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // Searched only before the first '<', so that scopes in template arguments don't count:
    // "A::Box<B::C>" gives "Box<B::C>".
    const std::size_t scopeEnd = name.substr(0, name.find('<')).rfind("::");
    return std::string(scopeEnd == std::string_view::npos ? name : name.substr(scopeEnd + 2));
}

}  // namespace Platform::Text
