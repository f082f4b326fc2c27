#pragma once

#include <string_view>

#include "framework/tables/mahjong_tables.h"
#include "tools/bake/source/value.h"

namespace Bake {

/// Reads a layout's drawing, as docs/content/levels.md describes it, and centres it on the grid. The row has no key.
/// Throws a `ContentError`.
Trelix::MahjlayoutRowData ReadLayoutDrawing(std::string_view text, const std::string& file);

}  // namespace Bake
