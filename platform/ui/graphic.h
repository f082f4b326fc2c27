#pragma once

#include "platform/ui/eased_value.h"
#include "platform/ui/ui_component.h"

namespace Platform {

class Painter;

/// Something drawn in a node's rectangle, which rays can hit. A node has at most one.
class Graphic : public UiComponent {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// A second colour that multiplies the first, for passing looks such as being pressed.
    Color tint() const { return _tint.value(); }
    /// Runs on unscaled time; 0 seconds sets it at once.
    void CrossFadeTint(Color tint, float seconds) { _tint.MoveTo(tint, seconds); }

    /// Rays hit the whole rectangle, however transparent the graphic is.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
    /// How far outside its rectangle a ray still hits it.
    float raycastMargin() const { return _raycastMargin; }

    /// When true it is drawn everywhere but in the stencil mask above it.
    virtual bool drawsOutsideMask() const { return false; }
    /// Draws in the node's own space. The painter applies the tint and what the ancestors add.
    virtual void Paint(Painter& painter) const = 0;

    void Fields(FieldVisitor& field) override;

protected:
    void OnAwake() override { rectTransform(); }
    void OnEnable() override { OnContentChanged(); }
    void OnDisable() override { OnContentChanged(); }
    /// Call when the preferred size may have changed.
    void OnContentChanged();

private:
    Color _color = kWhite;
    EasedValue<Color> _tint{kWhite};
    bool _raycastTarget = true;
    float _raycastMargin = 0;
};

}  // namespace Platform
