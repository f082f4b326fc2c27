#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/bake/model/outline.h"
#include "tools/bake/source/value.h"

namespace Bake {

/// Where one copy of a part goes, within its pattern.
struct Spot {
    glm::vec3 position{0};
    float turn = 0;  ///< Degrees about y.
};

/// A way to repeat a part as it is written: the part has the key `name`, and may have the `options`.
struct Pattern {
    std::string_view name;
    std::vector<std::string_view> options;
    std::vector<Spot> (*lay)(const Value& setting, const Value& part, std::uint32_t seed);
};

/// The one that the part names; null for a part that stands once.
const Pattern* PatternOf(const Value& part);

}  // namespace Bake
