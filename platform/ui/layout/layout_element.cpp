/*
 * Holds the lengths and the flexible share that a group reads from a child, and marks the layout
 * when the lengths change through a setter or the element is switched on or off.
 */
#include "platform/ui/layout/layout_element.h"

#include "platform/core/fields.h"
#include "platform/ui/layout/layout.h"

namespace Platform {
namespace {

const ComponentType<LayoutElement> kLayoutElementType("LayoutElement");

}  // namespace

std::optional<float> LayoutElement::PreferredSize(Axis axis) const {
    if (_minSize[axis] < 0) return std::nullopt;
    return _minSize[axis];
}

void LayoutElement::Fields(FieldVisitor& field) {
    field("minWidth", _minSize.x);
    field("minHeight", _minSize.y);
    field("flexible", _flexible);
    field("ignore", _isIgnored);
}

void LayoutElement::SetMinSize(Vec2 size) {
    // `std::exchange` returns the old size, so setting the same size again costs no layout.
    if (std::exchange(_minSize, size) != size) MarkGroupDirty();
}

void LayoutElement::MarkGroupDirty() {
    Layout::MarkDirty(node());
}

}  // namespace Platform
