#pragma once

#include "platform/render/drawable.h"

namespace Platform {

/// A soft shadow in its node's xz plane: an oval, or a box with rounded corners. All in view make one draw call.
class BlobShadow : public Drawable {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnAttach() override;
    Bounds localBounds() const override;
    void Draw(RenderQueue& queue) const override;

private:
    Vec2 _size{1};
    Vec3 _offset{0, 0.03f, 0};  ///< Clear of the ground by default.
    bool _isBox = false;
};

}  // namespace Platform
