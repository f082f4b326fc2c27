#pragma once

#include "tools/bake/model/outline.h"
#include "tools/bake/source/value.h"

/// Reads the numbers, points and lines that model and navigation sources are written in.
namespace Bake {

/// One number stands for all axes.
glm::vec2 ReadVec2(const Value& value);
glm::vec3 ReadVec3(const Value& value);
/// [x, y, z], or [x, z] on the ground.
glm::vec3 ReadPoint(const Value& value);
float ReadFloat(const Value& object, std::string_view key, float fallback);
float ReadPositive(const Value& value);
/// A whole number from `least` to `most`.
int ReadCount(const Value& value, int least, int most);
int ReadCount(const Value& object, std::string_view key, int fallback, int least, int most);

/// The [x, z] points under `key`, with their corners cut as often as the object's "curve" says.
Outline ReadLine(const Value& object, std::string_view key, bool closed);

}  // namespace Bake
