#pragma once

#include "platform/anim/animator.h"

namespace Platform {

/// One clip, written as the field "clip", that plays from its start whenever its node is shown.
class Timeline : public Animator {
public:
    /// Seconds since it was shown; they go on past the clip's end, and are 0 while it is hidden.
    float time() const;

    void Fields(FieldVisitor& field) override;
};

}  // namespace Platform
