/*
 * Sizes a node to its content on the axes switched on in its fields, and asks for a layout when
 * enabled.
 */
#include "platform/ui/layout/content_size_fitter.h"

#include "platform/core/fields.h"
#include "platform/ui/layout/layout.h"

namespace Platform {
namespace {

const ComponentType<ContentSizeFitter> kSizeFitterType("SizeFitter");

}  // namespace

void ContentSizeFitter::Fit(Axis axis) {
    if (!_fits[axis]) return;
    const std::optional<float> wanted = Layout::PreferredSize(node(), axis);
    if (!wanted) return;
    // Padding is added before the limits apply: a wish of 90 with padding 20 and limits 0 to 100
    // gives 100. The upper limit wins if the two cross.
    rectTransform()->SetSize(axis, std::min(std::max(*wanted + _padding[axis], _minSize[axis]), _maxSize[axis]));
}

void ContentSizeFitter::Fields(FieldVisitor& field) {
    field("horizontal", _fits.x);
    field("vertical", _fits.y);
    field("padding", _padding);
    field("min", _minSize);
    field("max", _maxSize);
}

void ContentSizeFitter::OnEnable() {
    Layout::MarkDirty(node());
}

}  // namespace Platform
