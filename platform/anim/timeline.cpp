/*
 * Wraps a single clip in a controller of one state, so that the inherited animator can play it.
 */
#include "platform/anim/timeline.h"

#include "platform/anim/animator_controller.h"

namespace Platform {

const ComponentType<Timeline> kTimelineType("Timeline");

float Timeline::time() const {
    const AnimatorStateInfo state = currentState();
    // A normalized time of 1.5 in a state of 2 s gives 3 s.
    return state.normalizedTime * state.length;
}

void Timeline::Fields(FieldVisitor& field) {
    Animator::Fields(field);
    if (!field.Has("clip")) return;  // A copy gets the controller that was made here.

    Json description;
    field("clip", description.Set("states", {}).Set("clip", {}));
    SetController(AnimatorController::FromDescription(description));
}

}  // namespace Platform
