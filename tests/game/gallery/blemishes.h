#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// What a player would frown at on the screen as it is now, one line each: any text that overflows or is too small to
/// read, and any control of the panel in front that leaves the window or lies under something else.
std::vector<std::string> FindBlemishes(std::string_view frontPanel);

}  // namespace Testing
