#pragma once

#include "platform/render/drawable.h"

namespace Platform {

/// Shows a mesh. Renderers with the same mesh and material make one draw call, whatever their tints.
class MeshRenderer : public Drawable {
public:
    void Fields(FieldVisitor& field) override;

    /// Null shows nothing.
    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

protected:
    Bounds localBounds() const override { return _mesh ? _mesh->bounds() : Bounds{}; }
    void Draw(RenderQueue& queue) const override;

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Platform
