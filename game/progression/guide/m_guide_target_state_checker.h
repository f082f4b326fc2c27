#pragma once

#include "game/foundation/menagerie.h"
#include "platform/scene/node.h"

namespace Menagerie {

/// Tells when an element has come to rest, so that the arrow is not placed where it merely passed.
class MGuideTargetStateChecker final : public Behaviour {
public:
    /// No target is at rest at once.
    void BeginCheck(Ref<Node> target);
    bool IsTargetStoped() const { return !_uiTarget; }

private:
    void OnUpdate() override;

    Ref<Node> _uiTarget;  ///< Only while it may still be moving.
    int _framesUntilSample = 0;
    Vec3 oriPos{0};
};

}  // namespace Menagerie
