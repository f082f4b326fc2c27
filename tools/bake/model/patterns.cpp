/*
 * Works out where the copies of a repeated part stand. PatternOf finds the one row of kPatterns
 * whose name is a key of the part, and that row's function turns the part's values into Spots.
 * Rows and grids are centred on the origin, while spots, lines and scatter areas use the
 * coordinates they are given. Only LayScatter draws on the seed; the others follow from the values
 * alone.
 */
#include "tools/bake/model/patterns.h"

#include <fmt/core.h>

#include <algorithm>

#include "tools/bake/model/dice.h"
#include "tools/bake/model/geometry_values.h"

namespace Bake {
namespace {

constexpr int kMostCopies = 5000;

// Four numbers are x, y, z and a turn in degrees; any other point goes to ReadPoint and keeps a
// turn of 0.
std::vector<Spot> LaySpots(const Value& points, const Value&, std::uint32_t) {
    std::vector<Spot> spots;
    for (const Value& point : points.items()) {
        if (point.items().size() == 4) {
            const std::vector<float> numbers = point.Numbers(4);
            spots.push_back({{numbers[0], numbers[1], numbers[2]}, numbers[3]});
        } else {
            spots.push_back({ReadPoint(point)});
        }
    }
    return spots;
}

// Centres the indices on 0: three copies get -1, 0 and 1, four get -1.5, -0.5, 0.5 and 1.5.
float FromMiddle(int index, int count) {
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

std::vector<Spot> LayRow(const Value& setting, const Value& part, std::uint32_t) {
    const int count = ReadCount(setting, 0, kMostCopies);
    const Value& step = part["step"];
    // A bare number steps along x, so 4 copies with a step of 2 stand at -3, -1, 1 and 3.
    const glm::vec3 stride = step.isNumber() ? glm::vec3(step.number(), 0, 0) : ReadPoint(step);
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) spots.push_back({stride * FromMiddle(i, count)});
    return spots;
}

std::vector<Spot> LayGrid(const Value& setting, const Value& part, std::uint32_t) {
    const glm::vec2 size = ReadVec2(setting);
    // Tested as floats, before the cast below drops fractions: (2.5, 3) passes and lays 2 by 3
    // copies.
    if (size.x < 1 || size.y < 1 || size.x * size.y > kMostCopies) setting.Fail("too few or too many copies");
    const glm::ivec2 count(size);
    const glm::vec2 step = ReadVec2(part["step"]);
    std::vector<Spot> spots;
    for (int z = 0; z < count.y; ++z) {
        for (int x = 0; x < count.x; ++x) {
            spots.push_back({{step.x * FromMiddle(x, count.x), 0, step.y * FromMiddle(z, count.y)}});
        }
    }
    return spots;
}

// Angles start at +z and grow towards +x, and each copy's turn is the angle of its place. Without
// a radius the copies share the origin and differ only in their turn.
std::vector<Spot> LayRing(const Value& setting, const Value& part, std::uint32_t) {
    const int count = ReadCount(setting, 0, kMostCopies);
    const glm::vec2 radii = part.Find("radius") ? ReadVec2(part["radius"]) : glm::vec2(0);
    const glm::vec2 arc = part.Find("arc") ? ReadVec2(part["arc"]) : glm::vec2(0, 360);
    // A full circle leaves out the end, where a copy would land on the first: 4 copies stand at 0,
    // 90, 180 and 270. An arc fills both ends: 4 copies over 0 to 90 stand 30 apart. The least of
    // 1 keeps a single copy on an arc from dividing by zero.
    const int gaps = arc.y - arc.x == 360 ? count : std::max(count - 1, 1);
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
        const float turn = glm::mix(arc.x, arc.y, static_cast<float>(i) / gaps);
        spots.push_back({{radii.x * std::sin(glm::radians(turn)), 0, radii.y * std::cos(glm::radians(turn))}, turn});
    }
    return spots;
}

// The turn follows the leg, with 0 along +z and 90 along +x.
Spot SpotOnLeg(glm::vec2 from, glm::vec2 to, float share) {
    const glm::vec2 point = glm::mix(from, to, share);
    return {{point.x, 0, point.y}, glm::degrees(std::atan2(to.x - from.x, to.y - from.y))};
}

/// Evenly along a line, the last point left out.
void Spread(const Outline& line, float every, std::vector<Spot>& spots) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    // The spacing stretches to fit a whole number of copies: a length of 10 with one every 3 gives
    // 3 copies, at 0, 3.33 and 6.67. Clamping comes before the cast, so that a tiny spacing cannot
    // overflow the int.
    const int count = static_cast<int>(std::clamp<float>(std::round(length / every), 1, kMostCopies));

    std::size_t leg = 1;
    float passed = 0;
    for (int i = 0; i < count; ++i) {
        const float distance = length * i / count;
        // With <=, a copy that falls on a joint belongs to the leg that starts there, and legs of
        // no length are passed over before the division below. The size check keeps the last leg
        // in use.
        while (leg + 1 < line.size() && passed + glm::distance(line[leg - 1], line[leg]) <= distance) {
            passed += glm::distance(line[leg - 1], line[leg]);
            ++leg;
        }
        const float share = (distance - passed) / glm::distance(line[leg - 1], line[leg]);
        spots.push_back(SpotOnLeg(line[leg - 1], line[leg], share));
    }
}

std::vector<Spot> LayAlong(const Value&, const Value& part, std::uint32_t) {
    const bool closed = part.FlagOr("closed", false);
    const float every = ReadPositive(part["every"]);
    Outline line = ReadLine(part, "along", closed);
    // Spread sees only legs between stored points, so the way back to the start needs its own.
    if (closed) line.push_back(line.front());

    std::vector<Spot> spots;
    if (part.NumberOr("curve", 0) > 0) {
        Spread(line, every, spots);
    } else {
        // Leg by leg, so that every corner of a fence has its post.
        for (std::size_t i = 1; i < line.size(); ++i) Spread({line[i - 1], line[i]}, every, spots);
    }
    // Spread leaves out the last point. An open line gets it here, turned like its last leg; on a
    // closed line it would double the first copy.
    if (!closed) spots.push_back(SpotOnLeg(line[line.size() - 2], line.back(), 1));
    return spots;
}

Outline ReadPoints(const Value& points) {
    Outline outline;
    for (const Value& point : points.items()) outline.push_back(ReadVec2(point));
    return outline;
}

/// [width, depth] about the origin, [x, z, radius], [x0, z0, x1, z1], a polygon, or {path, width}.
class Zone {
public:
    // A nested list must be tested for before the sizes, or a triangle of three points would be
    // taken for a circle and two points for a width and depth.
    explicit Zone(const Value& zone) {
        if (zone.isObject()) {
            zone.AllowKeys({"path", "width", "curve"});
            _points = ReadLine(zone, "path", false);
            // Half to each side, so a path 3 wide holds what lies within 1.5 of its line, with
            // round ends.
            _reach = ReadPositive(zone["width"]) / 2;
        } else if (!zone.items().empty() && zone.items()[0].isList()) {
            _points = ReadPoints(zone);
        } else if (zone.items().size() == 2) {
            _points = RoundedRectangle(ReadVec2(zone), 0, 0);
        } else if (zone.items().size() == 3) {
            const glm::vec3 circle = ReadVec3(zone);
            // DistanceToLine needs a leg, so the centre stands twice and the reach does the work
            // of the radius.
            _points.assign(2, glm::vec2(circle));
            _reach = circle.z;
        } else {
            const std::vector<float> box = zone.Numbers(4);
            _points = {{box[0], box[1]}, {box[0], box[3]}, {box[2], box[3]}, {box[2], box[1]}};
        }
    }

    // With a reach of 0 the points are the corners of an area, and otherwise a line with
    // thickness.
    bool Holds(glm::vec2 point) const {
        return _reach > 0 ? DistanceToLine(_points, point) <= _reach : Contains(_points, point);
    }

    /// Somewhere in the box around the zone.
    glm::vec2 Guess(Dice& dice) const {
        // The box can be larger than the zone, as at the corners around a circle, so a guess still
        // has to pass Holds. The braces below make sure that x is drawn before z, which keeps
        // results repeatable.
        glm::vec2 low = _points[0], high = _points[0];
        for (const glm::vec2 point : _points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        return {dice.Between(low.x - _reach, high.x + _reach), dice.Between(low.y - _reach, high.y + _reach)};
    }

private:
    Outline _points;
    float _reach = 0;  ///< Above 0, the zone is what lies so near to the line through the points.
};

// Throws random spots at the area and keeps those that are allowed. When the area is too crowded
// the tries run out, at 60 per copy wanted, and fewer spots than asked for come back.
std::vector<Spot> LayScatter(const Value& setting, const Value& part, std::uint32_t seed) {
    constexpr int kTriesPerCopy = 60;
    const int count = ReadCount(setting, 0, kMostCopies);
    const float gap = ReadFloat(part, "gap", 0);
    const Zone area(part["area"]);
    std::vector<Zone> avoided;
    if (const Value* zones = part.Find("avoid")) {
        for (const Value& zone : zones->items()) avoided.emplace_back(zone);
    }

    Dice dice(seed);
    std::vector<Spot> spots;
    for (int tries = count * kTriesPerCopy; tries > 0 && std::ssize(spots) < count; --tries) {
        const glm::vec2 point = area.Guess(dice);
        // The turn is drawn before the spot is judged, so each try uses the same draws, kept or
        // not. Changing what is avoided therefore leaves the sequence of guesses as it was.
        const Spot spot{{point.x, 0, point.y}, dice.Between(0, 360)};
        const auto forbids = [&](const Zone& zone) { return zone.Holds(point); };
        // Measured between positions, whatever the size of the part. A gap of 0 never rejects, as
        // no distance is below 0.
        const auto crowds = [&](const Spot& other) { return glm::distance(other.position, spot.position) < gap; };
        if (area.Holds(point) && std::ranges::none_of(avoided, forbids) && std::ranges::none_of(spots, crowds)) {
            spots.push_back(spot);
        }
    }
    return spots;
}

// The name is the key that PatternOf looks for, and the options are the further keys its function
// reads, some by way of ReadLine.
const Pattern kPatterns[] = {
    {"spots", {}, LaySpots},
    {"row", {"step"}, LayRow},
    {"grid", {"step"}, LayGrid},
    {"ring", {"radius", "arc"}, LayRing},
    {"along", {"every", "closed", "curve"}, LayAlong},
    {"scatter", {"area", "avoid", "gap"}, LayScatter},
};

}  // namespace

// The table is searched to the end even after a match, since a second pattern on the same part is
// an error. The pointer leads into the static table, so the caller must not free it.
const Pattern* PatternOf(const Value& part) {
    const Pattern* found = nullptr;
    for (const Pattern& pattern : kPatterns) {
        if (!part.Find(pattern.name)) continue;
        if (found)
            part.Fail(fmt::format("put \"{}\" or \"{}\" on a group around this part", found->name, pattern.name));
        found = &pattern;
    }
    return found;
}

}  // namespace Bake
