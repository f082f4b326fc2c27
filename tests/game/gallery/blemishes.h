#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// What a player would frown at on the screen as it is now, one line each: any text that overflows or is too small to
/// read; and in the panel in front, a text whose arguments were never filled in, a figure of four digits without its
/// thousands marks, a picture drawn as a bare box for want of its sprite, a caption smaller than the alike one of a
/// sibling, and any control that leaves the window or lies under something else. Of all that is not under a shade: a
/// text partly hidden by an opaque picture of something else, a card or window of another panel over one of the panel
/// in front, and a text, control or framed surface that the window's edge cuts. The last three name where they are, so
/// that what is still moving can be told from what stays.
std::vector<std::string> FindBlemishes(std::string_view frontPanel);

}  // namespace Testing
