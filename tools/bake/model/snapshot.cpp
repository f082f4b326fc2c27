/*
 * Renders triangles in software by filling a grid of samples, finer than the pixels, and averaging
 * it down at the end. A lens is framed on the subject first, then each triangle is projected
 * through it, tested against the nearness stored per sample and coloured by a callback that gets
 * perspective-correct weights. Solid triangles have to go in before translucent ones, because only
 * they store the nearness that hides what lies behind.
 */
#include "tools/bake/model/snapshot.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/render/sun_light.h"

namespace Bake {
namespace {

// Nine samples make a pixel, so a 256 by 256 picture is drawn on 768 by 768.
constexpr int kSamples = 3;  // Along each side of a pixel.
constexpr float kParkYaw = 45;
constexpr float kParkFieldOfView = 30;
// At zoom 1 the tighter axis covers this share of the canvas, leaving 3% free at either end.
constexpr float kFill = 0.94f;
constexpr float kHuge = std::numeric_limits<float>::max();

template <class Visit>
void ForEachPosition(const SnapshotSubject& subject, Visit visit) {
    for (const Shape* shape : {&subject.solid, &subject.translucent}) {
        for (const Triangle& triangle : *shape) {
            for (const ShapeVertex& vertex : triangle) visit(vertex.position);
        }
    }
}

glm::mat3 Rotation(float degrees, glm::vec3 axis) {
    return glm::mat3(glm::rotate(glm::mat4(1), glm::radians(degrees), axis));
}

/// A perspective camera, framed tightly on a subject.
class Lens {
public:
    // The rightmost rotation acts first: the subject is turned about its upright axis and then
    // tilted towards the camera.
    Lens(const SnapshotSubject& subject, const SnapshotView& view)
        : _toView(Rotation(-view.pitch, {1, 0, 0}) * Rotation(view.turn - kParkYaw, {0, 1, 0})) {
        glm::vec3 low(kHuge), high(-kHuge);
        ForEachPosition(subject, [&](glm::vec3 position) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        });
        _centre = (low + high) / 2.f;
        // About 3.7 times the diagonal of the bounding box. No corner is further than half a
        // diagonal from the centre, so the depth in `Project` stays positive. The lower limit does
        // the same for a subject that is a single point.
        _distance = std::max(glm::distance(low, high), 1e-3f) / std::tan(glm::radians(kParkFieldOfView / 2));

        // This pass calls `Project` while `_scale` is still 1 and `_offset` 0, and so measures the
        // unscaled picture. Both may be set only after it.
        glm::vec2 from(kHuge), to(-kHuge);
        ForEachPosition(subject, [&](glm::vec3 position) {
            from = glm::min(from, glm::vec2(Project(position)));
            to = glm::max(to, glm::vec2(Project(position)));
        });
        const glm::vec2 canvas(view.size * kSamples);
        const glm::vec2 fits = canvas / glm::max(to - from, glm::vec2(1e-6f));
        // The smaller ratio keeps the proportions. An extent of 0.5 by 0.25 on 768 samples gives
        // 1536 and 3072, so 1536 is used.
        _scale = std::min(fits.x, fits.y) * kFill * view.zoom;
        _offset = canvas / 2.f - (from + to) / 2.f * _scale;
    }

    /// Sample coordinates, y down, and in z the nearness: one over the depth, which is linear across the picture.
    glm::vec3 Project(glm::vec3 position) const {
        const glm::vec3 seen = _toView * (position - _centre);
        const float nearness = 1 / (seen.z + _distance);
        return {glm::vec2(seen.x, -seen.y) * nearness * _scale + _offset, nearness};
    }

private:
    glm::mat3 _toView;
    glm::vec3 _centre{0};
    float _distance = 1;
    float _scale = 1;
    glm::vec2 _offset{0};
};

/// Premultiplied colours and their nearness, `kSamples` squared for each pixel.
class SampleGrid {
public:
    explicit SampleGrid(glm::ivec2 pixels)
        : _size(pixels * kSamples),
          _colors(static_cast<std::size_t>(_size.x) * _size.y, glm::vec4(0)),
          _nearness(_colors.size(), 0.f) {}

    /// `shade` gets the weights of the three corners and gives a straight colour.
    template <class Shade>
    void Fill(const Triangle& triangle, const Lens& lens, bool writesDepth, Shade shade) {
        const glm::vec3 a = lens.Project(triangle[0].position), b = lens.Project(triangle[1].position),
                        c = lens.Project(triangle[2].position);
        // Twice the signed area. Triangles that run anticlockwise on the canvas face away and come
        // out negative; those seen edge-on give 0, which must not reach the division below.
        const float area = Edge(a, b, c);
        if (area <= 0) return;

        // Clamped to the grid, since a zoom above 1 moves corners outside it.
        const glm::ivec2 from = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), glm::ivec2(0));
        const glm::ivec2 to = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), _size - 1);
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                // Off centre, so that no sample lies on the seam of a symmetric model and is blended twice.
                const glm::vec2 sample(x + 0.513f, y + 0.479f);
                const glm::vec3 shares = glm::vec3(Edge(b, c, sample), Edge(c, a, sample), Edge(a, b, sample)) / area;
                if (shares.x < 0 || shares.y < 0 || shares.z < 0) continue;

                // Shares measured on the canvas are not shares of the surface. Halfway between
                // corners of nearness 0.5 and 0.25 the products are 0.25 and 0.125, the nearness
                // is 0.375, and the final weights are 2/3 and 1/3.
                const glm::vec3 weights = shares * glm::vec3(a.z, b.z, c.z);
                const float nearness = weights.x + weights.y + weights.z;
                const std::size_t index = static_cast<std::size_t>(y) * _size.x + x;
                if (nearness < _nearness[index]) continue;

                const glm::vec4 color = Premultiplied(shade(weights / nearness));
                _colors[index] = color + _colors[index] * (1 - color.a);
                // Translucent triangles leave this alone, so they blend in list order even where a
                // later one lies behind.
                if (writesDepth) _nearness[index] = nearness;
            }
        }
    }

    Picture Resolve() const {
        Picture picture(_size.x / kSamples, _size.y / kSamples);
        for (int y = 0; y < _size.y; y += kSamples) {
            for (int x = 0; x < _size.x; x += kSamples) {
                glm::vec4 sum(0);
                for (int i = 0; i < kSamples * kSamples; ++i) {
                    sum += _colors[static_cast<std::size_t>(y + i / kSamples) * _size.x + x + i % kSamples];
                }
                // Dividing by the summed alpha keeps clear samples from darkening an edge: three
                // opaque red samples out of nine give pure red with an alpha of 85.
                const glm::vec4 straight(sum.a > 0 ? glm::vec3(sum) / sum.a : glm::vec3(0),
                                         sum.a / (kSamples * kSamples));
                const glm::u8vec4 bytes(glm::clamp(straight, 0.f, 1.f) * 255.f + 0.5f);
                picture.At(x / kSamples, y / kSamples) = {bytes.r, bytes.g, bytes.b, bytes.a};
            }
        }
        return picture;
    }

private:
    static glm::vec4 Premultiplied(glm::vec4 color) { return {glm::vec3(color) * color.a, color.a}; }
    static float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    }

    // The constructor relies on this order: the size is needed for the colours, and their count
    // for the nearness. A nearness of 0 is infinitely far, so anything may cover it.
    glm::ivec2 _size;
    std::vector<glm::vec4> _colors;
    std::vector<float> _nearness;
};

template <class T>
T Blend(const Triangle& triangle, T ShapeVertex::*field, glm::vec3 weights) {
    return triangle[0].*field * weights.x + triangle[1].*field * weights.y + triangle[2].*field * weights.z;
}

}  // namespace

Picture TakeSnapshot(const SnapshotSubject& subject, const SnapshotView& view) {
    SampleGrid grid(view.size);
    const Lens lens(subject, view);
    // Normals get the subject's own turn but not the camera's angles, which would drag the light
    // along.
    const glm::mat3 turn = Rotation(view.turn, {0, 1, 0});

    for (const Triangle& triangle : subject.solid) {
        grid.Fill(triangle, lens, true, [&](glm::vec3 weights) {
            glm::vec3 color(Blend(triangle, &ShapeVertex::color, weights));
            // Only the first corner is tested, so a triangle needs texture coordinates on all of
            // its corners or on none.
            if (subject.decal && triangle[0].uv.x >= 0) {
                const glm::vec4 picture = subject.decal(Blend(triangle, &ShapeVertex::uv, weights));
                color = glm::mix(color, glm::vec3(picture), picture.a);
            }
            const glm::vec3 normal = turn * glm::normalize(Blend(triangle, &ShapeVertex::normal, weights));
            return glm::vec4(glm::min(color * Platform::Lighting().On(normal), 1.f), 1);
        });
    }
    for (const Triangle& triangle : subject.translucent) {
        grid.Fill(triangle, lens, false,
                  [&](glm::vec3 weights) { return Blend(triangle, &ShapeVertex::color, weights); });
    }
    return grid.Resolve();
}

}  // namespace Bake
