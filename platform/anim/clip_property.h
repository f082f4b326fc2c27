#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace Platform {

class Node;
class SceneObject;

/// A value of a node or of one of its components that clips can key.
struct ClipChannel {
    enum class Kind { Number, Vector, Angles, Color, Flag };

    Kind kind;
    /// The object on that node that has the value, or null.
    SceneObject* (*find)(Node&);
    Vec4 (*read)(SceneObject&);
    void (*write)(SceneObject&, Vec4);
};

/// What a track's name means: a channel, and how the keys relate to the value that it has at rest.
struct ClipProperty {
    enum class Blend { Replace, AddToRest, MultiplyRest };

    /// Null for an unknown name.
    static const ClipProperty* Named(std::string_view name);

    std::string_view name;
    const ClipChannel* channel;
    Blend blend = Blend::Replace;
};

}  // namespace Platform
