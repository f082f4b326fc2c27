#pragma once

#include <optional>

#include "platform/ui/rect_transform.h"

namespace Platform {

class Camera;
struct PaintState;

/// The base of everything that takes part in a canvas. Nothing here runs each frame: layout, drawing and ray casts
/// call the hooks below, and only on components that are active and enabled.
class UiComponent : public Component {
public:
    /// The node's rectangle, which is added if it has none.
    Ref<RectTransform> rectTransform() const;

    /// False keeps a ray at that point from this node and all below it.
    virtual bool IsRaycastLocationValid(Vec2 /*screenPoint*/, const Camera& /*camera*/) const { return true; }
    /// Changes how this node and all below it are drawn.
    virtual void ModifyPaint(PaintState& /*state*/) const {}
    /// The length that this component's content needs.
    virtual std::optional<float> PreferredSize(Axis /*axis*/) const { return std::nullopt; }
    /// The node's rectangle has a new size or pivot.
    virtual void OnRectChanged() {}

private:
    mutable Ref<RectTransform> _rectTransform;
};

/// Calls `visit(UiComponent&)` for those of the node that are active and enabled.
template <class Visit>
void ForEachUiComponent(const Node& node, Visit&& visit) {
    // By index, since a visit may add the node's rectangle.
    for (std::size_t i = 0; i < node.components().size(); ++i) {
        Component& component = *node.components()[i];
        if (!component.isActiveAndEnabled()) continue;
        if (auto* uiComponent = dynamic_cast<UiComponent*>(&component)) visit(*uiComponent);
    }
}

/// The node's first `T`, or null when it has none or that one is not active and enabled.
template <class T>
T* FindLive(const Node& node) {
    T* component = node.TryGet<T>();
    return component && component->isActiveAndEnabled() ? component : nullptr;
}

}  // namespace Platform
