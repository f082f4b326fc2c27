#pragma once

#include "game/foundation/menagerie.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"

namespace Menagerie {

/// Cuts the shape of its graphic out of the `MHoleImage` below it, for the eye and for the pointer.
class MHole final : public Mask {
public:
    /// The node stays active, because the image hangs on it.
    void SetOpen(bool isOpen);

    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) const override {
        return !isActiveAndEnabled() || !Mask::IsRaycastLocationValid(screenPoint, camera);
    }
};

/// Covers everything but the masks that enclose it.
class MHoleImage final : public Image {
public:
    bool drawsOutsideMask() const override { return true; }
};

}  // namespace Menagerie
