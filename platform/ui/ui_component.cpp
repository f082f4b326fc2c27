/*
 * Looks up the node's rectangle on first use, and again whenever the kept reference is empty.
 */
#include "platform/ui/ui_component.h"

namespace Platform {

Ref<RectTransform> UiComponent::rectTransform() const {
    if (!_rectTransform) _rectTransform = node().GetOrAdd<RectTransform>();
    return _rectTransform;
}

}  // namespace Platform
