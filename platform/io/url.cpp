/*
 * Escapes and unescapes text for addresses one byte at a time, so a UTF-8 character of several
 * bytes becomes several escapes: "é" turns into "%C3%A9".
 */
#include "platform/io/url.h"

#include <fmt/format.h>
#include <strings.h>

#include <charconv>

namespace Platform::Url {
namespace {

bool IsUnreserved(char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (c >= '0' && c <= '9') || std::string_view("-_.~").find(c) != std::string_view::npos;
}

std::string Escape(std::string_view text, std::string_view alsoKept, std::string_view space) {
    std::string escaped;
    for (const char c : text) {
        if (c == ' ') {
            escaped += space;
        } else if (IsUnreserved(c) || alsoKept.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Without the cast a byte above 127 could be negative and print with a minus sign.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

bool HasScheme(std::string_view address, std::string_view scheme) {
    return address.size() >= scheme.size() && strncasecmp(address.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

std::string EscapeForm(std::string_view text) {
    return Escape(text, "", "+");
}

std::string EscapeUri(std::string_view address) {
    // "%" is not kept, so an address that is already escaped is escaped again: "%20" becomes
    // "%2520".
    return Escape(address, ":/?#[]@!$&'()*+,;=", "%20");
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be there and be hexadecimal. "%41" gives "A", while "%4" and "%4G" are
        // copied as they stand, as is "+".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

bool IsRemote(std::string_view address) {
    return HasScheme(address, "http://") || HasScheme(address, "https://");
}

}  // namespace Platform::Url
