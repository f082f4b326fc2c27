#pragma once

#include <vector>

#include "platform/ui/text/distance_field.h"

struct FT_Outline_;

namespace Platform {

/// Flattens a glyph's outline, in 64ths of a pixel with y up, into straight segments in pixels from the top left of a
/// field `height` pixels high. Throws when the outline is malformed.
std::vector<EdgeSegment> OutlineEdges(const FT_Outline_& outline, int height);

}  // namespace Platform
