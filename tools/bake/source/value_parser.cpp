/*
 * Parses relaxed JSON by recursive descent into values that carry their line. ParseValue chooses a
 * method by the first character, and the methods for objects and lists call it again for their
 * contents. Text is consumed through Advance alone, which counts line ends, so _where is the line
 * of the next unread character. Peek and Accept skip blanks and comments, while the methods for
 * strings, words and numbers do not, so a caller must have peeked first. The first fault throws
 * and ends the parse.
 */
#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "tools/bake/source/value.h"

namespace Bake {
namespace {

// The first byte holds the top bits and tells the length, and each later byte adds six bits.
// 0x20AC becomes E2 82 AC. The last line of the function writes the final byte that all the longer
// forms share.
void AppendUtf8(std::string& text, unsigned code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | code >> 18);
        text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
}

class Parser {
public:
    Parser(std::string_view text, const std::string& file) : _rest(text), _where{file, 1} {}

    Value ParseDocument() {
        Value value = ParseValue();
        if (Peek() != '\0') Fail("text after the end of the document");
        return value;
    }

private:
    Value ParseValue() {
        const char first = Peek();
        // Taken after Peek, which may have crossed lines, and before the value is read, as a
        // string can span several lines and move _where.
        const Location start = _where;
        if (first == '{') return ParseObject();
        if (first == '[') return ParseList();
        if (first == '"' || first == '\'') return Value(ParseString(), start);
        if (first == '-' || first == '.' || std::isdigit(static_cast<unsigned char>(first))) return ParseNumber();

        // The word is empty when some other character, such as a stray comma, or the end of the
        // text stands here; hence the two messages below.
        const std::string word = ParseWord();
        if (word == "true" || word == "false") return Value(word == "true", start);
        if (word == "null") return Value();
        Fail(word.empty() ? "expected a value" : fmt::format("expected a value; does \"{}\" lack its quotes?", word));
    }

    Value ParseObject() {
        Value object = Value::Object(_where);
        Advance(1);
        // Testing for the brace at the head of the loop admits both "{}" and a trailing comma, as
        // in "{a: 1,}". After a member without a comma, the closing brace is only peeked at and
        // left for this test.
        while (!Accept('}')) {
            const std::string key = Peek() == '"' || Peek() == '\'' ? ParseString() : ParseWord();
            if (key.empty()) Fail("expected a key or '}'");
            // Refusing duplicates here lets the member simply be appended below, which keeps the
            // order written.
            if (object.Find(key)) Fail(fmt::format("duplicate key \"{}\"", key));
            if (!Accept(':')) Fail(fmt::format("expected ':' after \"{}\"", key));
            object.members().emplace_back(key, ParseValue());
            if (!Accept(',') && Peek() != '}') Fail("expected ',' or '}'");
        }
        return object;
    }

    Value ParseList() {
        Value list = Value::List(_where);
        Advance(1);
        // Works like the loop in ParseObject, so "[]" and "[1, 2,]" are accepted and "[1 2]" is
        // not.
        while (!Accept(']')) {
            list.items().push_back(ParseValue());
            if (!Accept(',') && Peek() != ']') Fail("expected ',' or ']'");
        }
        return list;
    }

    Value ParseNumber() {
        double number = 0;
        // from_chars ignores the locale and stops at the first character that cannot belong to the
        // number. "12px" therefore yields 12, and the caller then fails on "px". A number out of
        // range, such as 1e999, is also reported as malformed.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc()) Fail("malformed number");
        Advance(static_cast<size_t>(end - _rest.data()));
        return Value(number, _where);
    }

    std::string ParseWord() {
        size_t length = 0;
        // Only letters, digits and underscores count, so a key such as "my-key" needs quotes. The
        // result may be empty, which the callers check.
        while (length < _rest.size() &&
               (std::isalnum(static_cast<unsigned char>(_rest[length])) || _rest[length] == '_'))
            ++length;
        return std::string(Advance(length));
    }

    std::string ParseString() {
        // Kept for the fault at the end, since _where has reached the end of the text by then.
        // Line ends and the other kind of quote are taken into the string as they are.
        const Location start = _where;
        const char quote = Advance(1)[0];
        std::string text;
        while (!_rest.empty()) {
            const char next = Advance(1)[0];
            if (next == quote) return text;
            if (next == '\\') {
                ParseEscape(text);
            } else {
                text += next;
            }
        }
        throw ContentError(start, "the string never ends");
    }

    /// The escapes of JSON, and \' for strings in single quotes; any other is a fault, not its letter.
    void ParseEscape(std::string& text) {
        const std::string_view letter = Advance(1);
        // The two strings match position by position: "n" is at index 6 in the first, and the line
        // feed is at index 6 in the second. A new escape must go into both at the same place.
        static constexpr std::string_view kLetters = "\"\\/'bfnrt", kMeanings = "\"\\/'\b\f\n\r\t";
        // The text ended right after the backslash. Returning lets the loop in ParseString stop
        // and report the unfinished string at its start.
        if (letter.empty()) return;
        if (const size_t found = kLetters.find(letter[0]); found != std::string_view::npos) {
            text += kMeanings[found];
            return;
        }
        if (letter != "u") Fail(fmt::format("\\{} is not an escape", letter));
        unsigned code = ParseHex();
        if (code >= 0xDC00 && code <= 0xDFFF) Fail("\\u escape of a low surrogate with no high one before it");
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!Advance(2).starts_with("\\u")) Fail("\\u escape of a high surrogate with no low one after it");
            const unsigned low = ParseHex();
            if (low < 0xDC00 || low > 0xDFFF) Fail("\\u escape of a high surrogate with no low one after it");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(text, code);
    }

    /// The four hexadecimal digits of a \u escape.
    unsigned ParseHex() {
        // Near the end of the text fewer than four characters come back; the number then ends
        // before the fourth, and the test below fails.
        const std::string_view digits = Advance(4);
        unsigned code = 0;
        if (!std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }) ||
            std::from_chars(digits.data(), digits.data() + digits.size(), code, 16).ptr != digits.data() + 4)
            Fail("malformed \\u escape");
        return code;
    }

    /// The next character that is neither blank nor comment; NUL at the end.
    char Peek() {
        while (!_rest.empty()) {
            if (std::isspace(static_cast<unsigned char>(_rest[0]))) {
                Advance(1);
            } else if (_rest.starts_with("//")) {
                // The line end is left for the blank branch. With no line end left, find returns
                // npos and Advance takes all the rest.
                Advance(_rest.find('\n'));
            } else if (_rest.starts_with("/*")) {
                const size_t end = _rest.find("*/", 2);
                if (end == std::string_view::npos) Fail("the comment never ends");
                Advance(end + 2);
            } else {
                return _rest[0];
            }
        }
        return '\0';
    }

    bool Accept(char expected) {
        // Blanks and comments before the character are consumed even when it is not the expected
        // one.
        if (Peek() != expected) return false;
        Advance(1);
        return true;
    }

    std::string_view Advance(size_t length) {
        // substr stops at the end of the text, so the result may be shorter than asked for, or
        // empty. Callers that need the full length must check it.
        const std::string_view passed = _rest.substr(0, length);
        _where.line += static_cast<int>(std::ranges::count(passed, '\n'));
        _rest.remove_prefix(passed.size());
        return passed;
    }

    [[noreturn]] void Fail(const std::string& reason) const { throw ContentError(_where, reason); }

    std::string_view _rest;
    Location _where;
};

}  // namespace

Value Value::Parse(std::string_view text, const std::string& file) {
    // The parser only views the text and the file name while it runs; the value it returns owns
    // copies of its strings.
    return Parser(text, file).ParseDocument();
}

}  // namespace Bake
