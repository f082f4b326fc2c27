/*
 * Turns the numbers, points and lines of a parsed source into checked values, and reports a bad
 * one at the value that holds it. The readers of single values build on each other, and ReadLine
 * uses them to clean a line before its corners are cut.
 */
#include "tools/bake/model/geometry_values.h"

#include <algorithm>

#include <fmt/core.h>

namespace Bake {

glm::vec2 ReadVec2(const Value& value) {
    const std::vector<float> numbers = value.Numbers(2);
    return {numbers[0], numbers[1]};
}

glm::vec3 ReadVec3(const Value& value) {
    const std::vector<float> numbers = value.Numbers(3);
    return {numbers[0], numbers[1], numbers[2]};
}

glm::vec3 ReadPoint(const Value& value) {
    if (value.items().size() != 2) return ReadVec3(value);
    const glm::vec2 ground = ReadVec2(value);
    return {ground.x, 0, ground.y};
}

float ReadFloat(const Value& object, std::string_view key, float fallback) {
    return static_cast<float>(object.NumberOr(key, fallback));
}

float ReadPositive(const Value& value) {
    // Written as a negation so that NaN, which compares false with everything, is refused too.
    if (!(value.number() > 0)) value.Fail("expected a number above 0");
    return static_cast<float>(value.number());
}

int ReadCount(const Value& value, int least, int most) {
    const int count = value.integer();
    if (count < least || count > most) value.Fail(fmt::format("expected a whole number from {} to {}", least, most));
    return count;
}

int ReadCount(const Value& object, std::string_view key, int fallback, int least, int most) {
    const Value* value = object.Find(key);
    return value ? ReadCount(*value, least, most) : fallback;
}

Outline ReadLine(const Value& object, std::string_view key, bool closed) {
    const Value& points = object[key];
    Outline line;
    for (const Value& point : points.items()) line.push_back(ReadVec2(point));
    line.erase(std::unique(line.begin(), line.end()), line.end());
    // A closed line joins its last point to its first by itself, so a repeated start is dropped.
    // The closed points [0,0], [4,0], [4,0], [4,4], [0,0] shrink to three, which is just enough.
    if (closed && line.size() > 1 && line.front() == line.back()) line.pop_back();

    const std::size_t least = closed ? 3 : 2;
    if (line.size() < least) points.Fail(fmt::format("expected at least {} different [x, z] points", least));
    return CutCorners(std::move(line), closed, ReadCount(object, "curve", 0, 0, 4));
}

}  // namespace Bake
