/*
 * Lets other rectangles follow a node that fits its content. The fitter sizes itself first, then
 * passes its size to the items of the group on the same node, and each item applies padding, least
 * size and aspect in that order.
 */
#include "game/foundation/widgets/m_con_size_fitter.h"

#include "platform/render/sprite.h"
#include "platform/scene/ref_fields.h"
#include "platform/ui/image.h"

namespace Menagerie {
namespace {

const ComponentType<MConSizeFitterItem> kItemType("MConSizeFitterItem");
const ComponentType<MConSizeFitterGroup> kGroupType("MConSizeFitterGroup");
const ComponentType<MConSizeFitter> kFitterType("MConSizeFitter");

}  // namespace

void MConSizeFitterItem::FitTo(Vec2 size) {
    size += _padding;
    if (_isMinOpen) size = glm::max(size, _limitValue);
    // Only ever enlarges: with an aspect of 2, a size of 100 by 80 becomes 160 by 80, so the box
    // stays covered.
    if (_preserveAspect) size = glm::max(size, Vec2(size.y * aspect(), size.x / aspect()));
    node().GetOrAdd<RectTransform>()->SetSize(size);
}

float MConSizeFitterItem::aspect() const {
    const Image* image = node().TryGet<Image>();
    // Without a sprite the item counts as square.
    if (!image || !image->sprite()) return 1;
    return image->sprite()->size().x / image->sprite()->size().y;
}

void MConSizeFitterItem::Fields(FieldVisitor& field) {
    field("_padding", _padding);
    field("_isMinOpen", _isMinOpen);
    field("_limitValue", _limitValue);
    field("_preserveAspect", _preserveAspect);
}

void MConSizeFitterGroup::Fields(FieldVisitor& field) {
    field("items", items);
}

void MConSizeFitter::Fit(Axis axis) {
    ContentSizeFitter::Fit(axis);

    const MConSizeFitterGroup* group = node().TryGet<MConSizeFitterGroup>();
    // Items wait for the vertical pass, which relies on the width having been fitted before it.
    if (axis != kVertical || !group) return;
    for (const Ref<MConSizeFitterItem>& item : group->items) {
        if (item) item->FitTo(rectTransform()->size());
    }
}

}  // namespace Menagerie
