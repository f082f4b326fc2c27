/*
 * Turns a chain of anchor points into a path that can be sampled by distance. Each pair of
 * neighbours forms a segment, whose degree depends on which of the two handles between them are
 * set. GetPointAt measures the segments, walks along them to the one that holds the wanted
 * distance, and evaluates it there. Nothing is cached, so moved points count at once, but each
 * inner lookup samples the segments anew.
 */
#include "game/zoo/agents/bezier_curve.h"

#include "platform/core/log.h"
#include "platform/scene/ref_fields.h"

namespace Menagerie {
namespace {

const ComponentType<BezierPoint> kBezierPointType("BezierPoint");
const ComponentType<BezierCurve> kBezierCurveType("BezierCurve");

}  // namespace

Vec3 Bezier::BezierCurve(Vec3 p0, Vec3 p1, float t) {
    return p0 + (p1 - p0) * t;
}

Vec3 Bezier::BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return BezierCurve(BezierCurve(p0, p1, t), BezierCurve(p1, p2, t), t);
}

Vec3 Bezier::BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // Blends two curves of one degree lower, one without the last point and one without the first.
    return BezierCurve(BezierCurve(p0, p1, p2, t), BezierCurve(p1, p2, p3, t), t);
}

void BezierPoint::Fields(FieldVisitor& field) {
    field("handleStyle", handleStyle);
    field("handle1", handle1);
    field("handle2", handle2);
}

// Three points make two segments when open and three when closed. An open curve without points
// gives -1, which the loops take as none.
int BezierCurve::segmentCount() const {
    const int count = static_cast<int>(points.size());
    return close ? count : count - 1;
}

float BezierCurve::length() const {
    float sum = 0;
    for (int segment = 0; segment < segmentCount(); ++segment) sum += SegmentLength(segment);
    return sum;
}

Vec3 BezierCurve::GetPointAt(float t) const {
    if (points.empty()) {
        Log::Error("The curve {} has no points", node().path());
        return node().position();
    }
    if (t <= 0) return points.front()->position();
    if (t >= 1) return points.back()->position();

    // With segments 30 and 10 long, t = 0.9 gives 36; the first takes off 30, and the remaining 6
    // give u = 0.6 in the second.
    float remaining = t * length();
    for (int segment = 0; segment < segmentCount(); ++segment) {
        const float segmentLength = SegmentLength(segment);
        // The strict comparison passes over a segment of length zero, so the division never has a
        // zero divisor.
        if (remaining < segmentLength) return SegmentPoint(segment, remaining / segmentLength);
        remaining -= segmentLength;
    }
    // Only rounding, or a curve of no length, leads here.
    return (close ? points.front() : points.back())->position();
}

Vec3 BezierCurve::SegmentPoint(int segment, float u) const {
    const BezierPoint& from = *points[segment];
    // The remainder matters only for the closing segment, which runs from the last point to index
    // 0.
    const BezierPoint& to = *points[(segment + 1) % points.size()];
    const bool bendsOut = from.handle2 != kZero;
    const bool bendsIn = to.handle1 != kZero;

    if (bendsOut && bendsIn)
        return Bezier::BezierCurve(from.position(), from.globalHandle2(), to.globalHandle1(), to.position(), u);
    if (bendsOut) return Bezier::BezierCurve(from.position(), from.globalHandle2(), to.position(), u);
    if (bendsIn) return Bezier::BezierCurve(from.position(), to.globalHandle1(), to.position(), u);
    return Bezier::BezierCurve(from.position(), to.position(), u);
}

// Adds up the chords between resolution + 1 samples, so a bent segment measures slightly short; a
// higher resolution narrows the gap at more cost.
float BezierCurve::SegmentLength(int segment) const {
    float sum = 0;
    Vec3 previous = SegmentPoint(segment, 0);
    for (int i = 1; i <= resolution; ++i) {
        const Vec3 sample = SegmentPoint(segment, static_cast<float>(i) / static_cast<float>(resolution));
        sum += glm::distance(std::exchange(previous, sample), sample);
    }
    return sum;
}

void BezierCurve::Fields(FieldVisitor& field) {
    field("points", points);
    field("close", close);
    field("resolution", resolution);
}

}  // namespace Menagerie
