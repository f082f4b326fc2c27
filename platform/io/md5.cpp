/*
 * Has OpenSSL hash the bytes in one call and prints each of the 16 digest bytes as two digits,
 * throwing if it refuses.
 */
#include "platform/io/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace Platform {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available on this system");
    }
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace Platform
