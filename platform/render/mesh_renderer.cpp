/*
 * Queues the mesh with its shade, unless there is no mesh or the shade is wholly transparent.
 */
#include "platform/render/mesh_renderer.h"

namespace Platform {
namespace {

const ComponentType<MeshRenderer> kMeshRendererType("MeshRenderer");

}  // namespace

void MeshRenderer::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("mesh", _mesh);
}

void MeshRenderer::Draw(RenderQueue& queue) const {
    // At the default strength of 1 the tint replaces the material's colour; at 0.5 they mix
    // evenly.
    const Color shade = Lerp(material().color, tint(), material().values.GetFloat("_TintStrength", 1));
    if (!_mesh || shade.a <= 0) return;

    const float pull = Clamp01(ValuesWith("_WriteZ").GetFloat("_WriteZ"));
    queue.AddMesh(node(), sortingOrder(), {.mesh = _mesh, .material = &material(), .tint = shade, .pull = pull});
}

}  // namespace Platform
