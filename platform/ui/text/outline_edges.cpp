/*
 * Walks a glyph's outline with FreeType's decomposer and gathers it as straight segments, cutting
 * each curve into a fixed number of pieces. The callbacks share one tracer, whose pen carries the
 * end of each segment over to the start of the next.
 */
#include "platform/ui/text/outline_edges.h"

#include <fmt/core.h>
#include <ft2build.h>

#include <stdexcept>
#include <utility>
#include FT_OUTLINE_H

#include "platform/core/math.h"

namespace Platform {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;
/// A cubic curve commonly spans what two quadratic ones do.
constexpr int kSegmentsPerQuadratic = 4;
constexpr int kSegmentsPerCubic = 8;

class EdgeTracer {
public:
    explicit EdgeTracer(int height) : _height(height) {}

    // Callable only on a temporary, because it moves the edges out and leaves the tracer spent.
    std::vector<EdgeSegment> Trace(const FT_Outline& outline) && {
        // The shift and delta left out are zero, so the points arrive unscaled, in 64ths of a
        // pixel.
        const FT_Outline_Funcs steps{&MoveTo, &LineTo, &QuadraticTo, &CubicTo};
        // FreeType only reads the outline, though its declaration does not say so.
        if (const FT_Error error = FT_Outline_Decompose(const_cast<FT_Outline*>(&outline), &steps, this); error != 0) {
            throw std::runtime_error(fmt::format("its outline cannot be traced (FreeType error {:#x})", error));
        }
        return std::move(_edges);
    }

private:
    // FreeType hands back the `this` given to the decomposer as an untyped pointer.
    static EdgeTracer& Of(void* user) { return *static_cast<EdgeTracer*>(user); }

    // Starts a contour, so the pen jumps without leaving a segment. FreeType closes each contour
    // itself with a line back to its start.
    static int MoveTo(const FT_Vector* to, void* user) {
        Of(user)._pen = Of(user).ToPixels(*to);
        // Zero lets the decomposition go on; any other result would stop it with an error.
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* user) {
        Of(user).AddSegment(Of(user).ToPixels(*to));
        return 0;
    }

    static int QuadraticTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        EdgeTracer& tracer = Of(user);
        // The start is copied before the loop, since every AddSegment moves the pen.
        const Vec2 start = tracer._pen, middle = tracer.ToPixels(*control), end = tracer.ToPixels(*to);
        for (int step = 1; step <= kSegmentsPerQuadratic; ++step) {
            const float t = static_cast<float>(step) / kSegmentsPerQuadratic;
            // Blending the two blends gives the point on the curve. For heights 0, 8 and 0 at t =
            // 0.5, both inner blends are 4, and so is the point.
            tracer.AddSegment(Lerp(Lerp(start, middle, t), Lerp(middle, end, t), t));
        }
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        EdgeTracer& tracer = Of(user);
        const Vec2 start = tracer._pen, one = tracer.ToPixels(*first), two = tracer.ToPixels(*second),
                   end = tracer.ToPixels(*to);
        for (int step = 1; step <= kSegmentsPerCubic; ++step) {
            const float t = static_cast<float>(step) / kSegmentsPerCubic;
            // The same blending one level deeper: `near` and `far` are points on the quadratics
            // through the first three and the last three points.
            const Vec2 near = Lerp(Lerp(start, one, t), Lerp(one, two, t), t);
            const Vec2 far = Lerp(Lerp(one, two, t), Lerp(two, end, t), t);
            tracer.AddSegment(Lerp(near, far, t));
        }
        return 0;
    }

    Vec2 ToPixels(const FT_Vector& point) const {
        // Flips y to count from the top: in a field 40 pixels high, y = 640 becomes (2560 - 640) /
        // 64 = 30.
        return Vec2(point.x, _height * kSubpixels - point.y) / static_cast<float>(kSubpixels);
    }

    // The exchange yields the old pen as the segment's start and leaves the pen at its end.
    void AddSegment(Vec2 to) { _edges.push_back({std::exchange(_pen, to), to}); }

    int _height;
    Vec2 _pen{0};
    std::vector<EdgeSegment> _edges;
};

}  // namespace

std::vector<EdgeSegment> OutlineEdges(const FT_Outline& outline, int height) {
    return EdgeTracer(height).Trace(outline);
}

}  // namespace Platform
