/*
 * Makes, reshapes and measures flat outlines, and cuts them into triangles by index. The winding
 * that Turn calls positive is the one Ellipse and RoundedRectangle produce, Clockwise enforces and
 * Triangulate needs; laid on the ground in 3D, it gives faces that look up. CutCorners and Offset
 * learn from a flag whether a line is closed, and a closed one does not repeat its first point.
 */
#include "tools/bake/model/outline.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>
#include <limits>
#include <numeric>

namespace Bake {
namespace {

// Turns this near to 0 count as straight. DistanceToLine also uses it as the least squared length
// to divide by.
constexpr float kFlat = 1e-7f;

/// Twice the triangle's area; positive when it runs clockwise.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

glm::vec2 Heading(float radians) {
    return {std::sin(radians), std::cos(radians)};
}

// A leg of no length gives zero instead of the NaN that normalising would, so Offset goes by the
// other leg alone.
glm::vec2 RightOf(glm::vec2 from, glm::vec2 to) {
    if (from == to) return {0, 0};
    const glm::vec2 ahead = glm::normalize(to - from);
    return {ahead.y, -ahead.x};
}

// Sides cross when each has its ends clearly on opposite sides of the other, so mere touching does
// not count. Neighbours share a corner and are skipped; the last side against the first gives a
// product of 0, as d is then a.
bool CrossesItself(const Outline& outline) {
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 2; j < count; ++j) {
            const glm::vec2 a = outline[i], b = outline[i + 1], c = outline[j], d = outline[(j + 1) % count];
            if (Turn(a, b, c) * Turn(a, b, d) < -kFlat && Turn(c, d, a) * Turn(c, d, b) < -kFlat) return true;
        }
    }
    return false;
}

bool IsEar(const Outline& outline, const std::vector<int>& remaining, const std::array<int, 3>& corners) {
    const glm::vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    if (Turn(a, b, c) < -kFlat) return false;
    // Cutting off a straight or repeated corner changes no area, so no other point needs testing.
    if (Turn(a, b, c) <= kFlat) return true;
    return std::ranges::none_of(remaining, [&](int index) {
        const glm::vec2 p = outline[index];
        // Compared by place and not by index, since a repeated point would otherwise lie on the
        // border and block the ear.
        if (p == a || p == b || p == c) return false;
        return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
}

}  // namespace

Outline Ellipse(glm::vec2 radii, int sides) {
    Outline outline;
    // Half a step round, so that a side and not a corner faces forward.
    for (int i = 0; i < sides; ++i) outline.push_back(radii * Heading(glm::two_pi<float>() * (i + 0.5f) / sides));
    return outline;
}

// Gives 4 * (steps + 1) points even when the radius ends up 0 and the points of a corner coincide.
// Shapes::Box and Shapes::Collar join such rings point by point and need equal counts.
Outline RoundedRectangle(glm::vec2 size, float radius, int steps) {
    constexpr glm::vec2 kCorners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    // At most half the shorter side: size (4, 2) with radius 3 gets 1. Without steps there is no
    // arc, so the radius must be 0 for the corner to reach the full size.
    radius = steps > 0 ? std::max(std::min({radius, size.x / 2, size.y / 2}), 0.f) : 0.f;

    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        const glm::vec2 centre = kCorners[corner] * (size / 2.f - radius);
        for (int step = 0; step <= steps; ++step) {
            const float quarters = corner + static_cast<float>(step) / std::max(steps, 1);
            outline.push_back(centre + radius * Heading(glm::half_pi<float>() * quarters));
        }
    }
    return outline;
}

// A side from 0 to 4 becomes the points 1 and 3. Each pass doubles a closed line's points, while
// an open one goes from 3 to 4 to 6.
Outline CutCorners(Outline line, bool closed, int passes) {
    for (int pass = 0; pass < passes && line.size() > 2; ++pass) {
        Outline cut;
        for (std::size_t i = 0; i + (closed ? 0 : 1) < line.size(); ++i) {
            const glm::vec2 next = line[(i + 1) % line.size()];
            cut.push_back(glm::mix(line[i], next, 0.25f));
            cut.push_back(glm::mix(line[i], next, 0.75f));
        }
        if (!closed) {
            cut.front() = line.front();
            cut.back() = line.back();
        }
        line = std::move(cut);
    }
    return line;
}

// Dividing the sum of both right-hand vectors by 1 plus their dot product shifts both legs by the
// full distance: a right angle moves its corner by distance * (1, 1) when the vectors are the
// axes. The floor of 0.3 stops sharp turns from throwing the corner far out.
Outline Offset(const Outline& line, bool closed, float distance) {
    constexpr float kSharpestMitre = 0.3f;
    const std::size_t count = line.size();
    Outline moved;
    for (std::size_t i = 0; i < count; ++i) {
        glm::vec2 before = RightOf(line[(i + count - 1) % count], line[i]);
        glm::vec2 after = RightOf(line[i], line[(i + 1) % count]);
        // The modulo has joined the ends of an open line, so each end takes its one real leg
        // twice.
        if (!closed && i == 0) before = after;
        if (!closed && i + 1 == count) after = before;
        moved.push_back(line[i] + (before + after) * distance / std::max(1 + glm::dot(before, after), kSharpestMitre));
    }
    return moved;
}

// The turns of the fan add up to twice the signed area, for hollow outlines too, because what lies
// outside cancels out.
Outline Clockwise(Outline outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// Counts the sides met on the way towards greater x; an odd number means inside, whichever way the
// outline runs.
bool Contains(const Outline& outline, glm::vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Skips level sides, which would divide by zero below, and counts a corner at the point's
        // own height as not above it, so that it is not met twice.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

// The ends are not joined. A leg between two equal points measures the distance to that point,
// which Zone uses for circles.
float DistanceToLine(const Outline& line, glm::vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 span = line[i] - line[i - 1];
        const float along = glm::dot(point - line[i - 1], span) / std::max(glm::dot(span, span), kFlat);
        nearest = std::min(nearest, glm::distance(point, line[i - 1] + span * std::clamp(along, 0.f, 1.f)));
    }
    return nearest;
}

// Cuts off one ear at a time until two points remain, so the indices refer to the outline as
// given. A counterclockwise outline finds no proper ears.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    if (CrossesItself(outline)) return {};
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<std::array<int, 3>> triangles;
    std::size_t at = 0;
    for (std::size_t misses = 0; remaining.size() >= 3;) {
        const std::size_t count = remaining.size();
        // A full round without an ear means that none is left, and going on would loop for ever.
        if (misses > count) return {};
        at %= count;
        const std::array corners{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        if (IsEar(outline, remaining, corners)) {
            triangles.push_back(corners);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++misses;
        }
        // After a cut the next corner has slid into this place, so stepping on passes over it and
        // spreads the ears round the outline.
        ++at;
    }
    return triangles;
}

}  // namespace Bake
