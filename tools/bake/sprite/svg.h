#pragma once

#include <optional>
#include <string_view>

#include "tools/bake/sprite/picture.h"

namespace Bake {

/// The start tag of an element, found in SVG text.
struct SvgTag {
    size_t begin = 0;
    size_t end = 0;
    /// Located at their line of the file. Those that read as numbers are numbers.
    Value attributes;

    static std::optional<SvgTag> Find(std::string_view svg, std::string_view element, const std::string& file,
                                      size_t from = 0);
};

/// Draws plain SVG, stretched from the size that its root states to the size given.
Picture RasterizeSvg(const std::string& svg, int width, int height, const Location& where);

/// An `href` that holds the picture itself.
std::string ToDataUri(const Picture& picture);

}  // namespace Bake
