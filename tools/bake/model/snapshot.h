#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "tools/bake/model/shapes.h"
#include "tools/bake/sprite/picture.h"

namespace Bake {

/// What to draw, in one space.
struct SnapshotSubject {
    Shape solid;
    Shape translucent;  ///< Drawn over the solid triangles, unlit, in order.
    /// The picture at a texture coordinate, laid over the solid colour by its alpha. May be empty.
    std::function<glm::vec4(glm::vec2)> decal;
};

/// The park's view unless changed. The subject always fills the picture.
struct SnapshotView {
    glm::ivec2 size{256, 256};
    float turn = 0;    ///< Degrees by which the subject is turned first; the sun stays where it is.
    float pitch = 45;  ///< Degrees above the horizon.
    float zoom = 1;    ///< Above 1, the edges are cut off.
};

/// Draws on the processor, anti-aliased, on a clear background, the same bytes every time.
Picture TakeSnapshot(const SnapshotSubject& subject, const SnapshotView& view);

}  // namespace Bake
