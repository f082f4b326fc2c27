#pragma once

#include <string>
#include <vector>

#include "tools/bake/bake.h"

namespace Bake {

/// Draws the models whose names match any of the wildcard patterns into one PNG, each from two sides, and prints what
/// stands where. Nothing is baked. Throws for any fault that it meets, after drawing what is sound.
void SaveModelPreview(const Options& options, const std::vector<std::string>& patterns, const std::string& pngFile);

}  // namespace Bake
