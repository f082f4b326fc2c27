/*
 * Limits painting and rays to a node's rectangle: both masks reject rays outside it, and
 * `RectMask` also narrows the clip passed down to the nodes below.
 */
#include "platform/ui/mask.h"

#include "platform/core/fields.h"
#include "platform/ui/coordinates.h"
#include "platform/ui/paint/painter.h"

namespace Platform {
namespace {

const ComponentType<RectMask> kRectMaskType("Clip");
const ComponentType<Mask> kMaskType("Mask");

}  // namespace

bool RectMask::IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) const {
    return ContainsScreenPoint(*rectTransform(), screenPoint, camera);
}

void RectMask::ModifyPaint(PaintState& state) const {
    Bounds clip = rectTransform()->worldBounds();
    if (state.clip) {
        // The clips are intersected, and the maximum is held at the new minimum or above. Spans 0
        // to 10 and 20 to 30 thus give an empty one at 20 instead of one turned inside out.
        clip.min = glm::max(clip.min, state.clip->min);
        clip.max = glm::max(clip.min, glm::min(clip.max, state.clip->max));
    }
    state.clip = clip;
}

bool Mask::IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) const {
    return ContainsScreenPoint(*rectTransform(), screenPoint, camera);
}

void Mask::Fields(FieldVisitor& field) {
    field("showGraphic", _showsGraphic);
}

}  // namespace Platform
