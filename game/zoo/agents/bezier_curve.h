#pragma once

#include <vector>

#include "game/foundation/menagerie.h"
#include "platform/scene/node.h"

namespace Menagerie {

/// The point at `t` of a linear, a quadratic and a cubic curve. `t` is not clamped.
namespace Bezier {

Vec3 BezierCurve(Vec3 p0, Vec3 p1, float t);
Vec3 BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, float t);
Vec3 BezierCurve(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace Bezier

/// One anchor of a `BezierCurve`, at its node's position.
class BezierPoint : public Component {
public:
    /// How its author meant the two handles to relate. Only the handles themselves shape the curve.
    enum class HandleStyle { Connected, Broken, None };

    HandleStyle handleStyle = HandleStyle::Connected;
    /// The incoming and the outgoing handle, as offsets in the node's space. Zero is no handle.
    Vec3 handle1{0};
    Vec3 handle2{0};

    Vec3 position() const { return node().position(); }
    Vec3 globalHandle1() const { return node().TransformPoint(handle1); }
    Vec3 globalHandle2() const { return node().TransformPoint(handle2); }

    void Fields(FieldVisitor& field) override;
};

/// A path through anchor points, from which the park takes places for its visitors and vehicles.
class BezierCurve : public Component {
public:
    std::vector<Ref<BezierPoint>> points;
    /// Whether it runs on from the last point back to the first.
    bool close = false;
    /// Samples to a segment when it is measured.
    int resolution = 30;

    float length() const;
    /// The point at `t`, from 0 to 1 along the length. A curve without points is logged, and gives its node's position.
    Vec3 GetPointAt(float t) const;

    void Fields(FieldVisitor& field) override;

private:
    int segmentCount() const;
    Vec3 SegmentPoint(int segment, float u) const;
    float SegmentLength(int segment) const;
};

}  // namespace Menagerie
