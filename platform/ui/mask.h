#pragma once

#include "platform/ui/ui_component.h"

namespace Platform {

/// Cuts everything below it to its rectangle, meshes and particles included. "Clip" in templates.
class RectMask : public UiComponent {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) const override;
    void ModifyPaint(PaintState& state) const override;
};

/// Cuts the graphics below it to the shape of the graphic on its own node. Rays are cut to its rectangle.
/// A mask inside another adds its shape to the outer one's.
class Mask : public UiComponent {
public:
    /// Whether the graphic that gives the shape is also seen.
    bool showsGraphic() const { return _showsGraphic; }

    bool IsRaycastLocationValid(Vec2 screenPoint, const Camera& camera) const override;
    void Fields(FieldVisitor& field) override;

private:
    bool _showsGraphic = false;
};

}  // namespace Platform
