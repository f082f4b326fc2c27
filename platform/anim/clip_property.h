#pragma once

#include <array>
#include <string_view>

#include "platform/core/math.h"

namespace Platform {

class Node;
class SceneObject;

/// A value of a node or of one kind of component.
struct ClipChannel {
    /// The object on that node that has the value, or null.
    SceneObject* (*find)(Node&);
    Vec4 (*read)(SceneObject&);
    void (*write)(SceneObject&, Vec4);
};

/// What a track's name means.
struct ClipProperty {
    enum class Kind { Number, Vector, Factors, Angles, Color, Flag };
    /// How the keys relate to the value that the channel has at rest.
    enum class Blend { Replace, AddToRest, MultiplyRest };

    /// Null for an unknown name.
    static const ClipProperty* Named(std::string_view name);

    bool hasAxes() const { return kind == Kind::Vector || kind == Kind::Factors || kind == Kind::Angles; }

    std::string_view name;
    Kind kind;
    std::array<const ClipChannel*, 3> channels;  ///< The first that a node has is the one that is keyed.
    Blend blend = Blend::Replace;
};

}  // namespace Platform
