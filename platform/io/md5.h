#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The MD5 digest as 32 upper-case hexadecimal digits. Good for naming things, not for protecting them.
std::string Md5Hex(std::string_view bytes);

}  // namespace Platform
