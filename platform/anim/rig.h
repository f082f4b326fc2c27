#pragma once

#include <memory>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/scene/node.h"

namespace Platform {

struct ClipChannel;

/// A controller bound to one tree, so that posing looks nothing up.
class Rig {
public:
    /// Warns of each track whose node or component is missing, unless its path ends in "?".
    Rig(std::shared_ptr<const AnimatorController> controller, Node& root);

    /// Puts back what earlier states moved and this one does not key. A state without tracks holds the pose instead.
    void Enter(int state);
    void Pose(int state, float seconds);
    /// Puts back everything that was moved.
    void Rest();

private:
    /// One channel of one object; all the tracks that key it share it.
    struct Joint {
        void Write(Vec4 newValue);
        void Rest();

        Ref<SceneObject> object;
        const ClipChannel* channel;
        Vec4 rest{0};  ///< As found when a clip first moved it.
        Vec4 value{0};
        bool isMoved = false;
    };
    struct BoundTrack {
        void Apply(Joint& target, float seconds) const;

        const ClipTrack* track;
        std::size_t joint;
    };

    std::optional<std::size_t> Bind(const ClipTrack& track, Node& root);
    std::size_t JointFor(SceneObject& object, const ClipChannel& channel);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Joint> _joints;
    std::vector<std::vector<BoundTrack>> _tracksOfState;
};

}  // namespace Platform
