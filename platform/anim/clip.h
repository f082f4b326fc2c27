#pragma once

#include <string>
#include <vector>

#include "platform/anim/ease.h"
#include "platform/core/math.h"

namespace Platform {

class FieldVisitor;
struct ClipProperty;

/// The keys of one property of one node.
struct ClipTrack {
    static constexpr int kAllAxes = -1;

    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Linear;  ///< Of the way from the key before.
    };

    Vec4 ValueAt(float time) const;

    std::string path;
    const ClipProperty* property = nullptr;
    int axis = kAllAxes;
    std::vector<Key> keys;  ///< At least one, in order of time.
};

/// Tracks that play together.
struct Clip {
    /// Reads "length", "loop", "ease" and "tracks". Throws `JsonError`.
    void Read(FieldVisitor& field);

    float length = 1;
    bool loops = false;
    std::vector<ClipTrack> tracks;
};

}  // namespace Platform
