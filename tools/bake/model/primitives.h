#pragma once

#include <string_view>
#include <vector>

#include "tools/bake/model/shapes.h"
#include "tools/bake/source/value.h"

namespace Bake {

/// A kind of shape as it is written: a part has the key `name`, and may have the `options`.
struct Primitive {
    std::string_view name;
    std::vector<std::string_view> options;
    Shape (*make)(const Value& size, const Value& part);
};

/// The one that the part names; null for a part that only groups others.
const Primitive* PrimitiveOf(const Value& part);

/// The part's own triangles, before they are coloured and placed.
Shape MakeShape(const Primitive& primitive, const Value& part);

}  // namespace Bake
