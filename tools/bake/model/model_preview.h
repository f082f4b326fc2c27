#pragma once

#include <string>
#include <vector>

#include "tools/bake/bake.h"

namespace Bake {

/// Draws the models whose names match any of the wildcard patterns into one PNG, each from two sides, and prints what
/// stands where. Only their own sources are read, so faults elsewhere do not get in the way. Throws for a fault.
void SaveModelPreview(const Options& options, const std::vector<std::string>& patterns, const std::string& pngFile);

}  // namespace Bake
