/*
 * Lists a graphic's stored fields and marks its node's layout dirty when its content changes.
 */
#include "platform/ui/graphic.h"

#include "platform/core/fields.h"
#include "platform/ui/layout/layout.h"

namespace Platform {

void Graphic::Fields(FieldVisitor& field) {
    field("color", _color);
    field("raycast", _raycastTarget);
    field("raycastMargin", _raycastMargin);
}

void Graphic::OnContentChanged() {
    Layout::MarkDirty(node());
}

}  // namespace Platform
