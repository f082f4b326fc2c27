#pragma once

#include "platform/render/gl/programs.h"
#include "platform/render/gl/resource_cache.h"
#include "platform/render/render_queue.h"
#include "platform/render/renderer.h"
#include "platform/render/sun_light.h"

namespace Platform {

/// Turns what a camera sees into draw calls on the bound surface.
class Painter {
public:
    Painter();

    ResourceCache& resources() { return _resources; }
    const RenderStats& stats() const { return _stats; }

    void BeginFrame(glm::ivec2 surfaceSize);
    /// A newly bound surface holds anything until this is called.
    void Clear(const Color& color);
    /// Depth is cleared only when a mesh is about to need it, which the cameras of most panels never do.
    void ForgetDepth() { _hasDepth = false; }
    void Paint(const Camera& camera);

private:
    using Items = std::span<const RenderQueue::Item>;

    struct Instance {
        std::array<Vec4, 3> modelRows;
        Color tint;
        float pull;
    };

    void PaintItems(Items items);
    void PaintFlats(Items items);
    void PaintMeshes(Items instances);
    void PaintSurfaces(Items instances);
    void PaintLineAround(Items instances);
    void PaintHollowOutlines(Items items, const Material& material);
    void PaintOverlay(const Material& material);
    void PaintFlatList(const Mat4& viewProjection);

    void BindInstances(Items instances);
    void DrawInstances(Items instances);
    const Program& Use(ProgramId id, const Mat4& viewProjection);
    void SetClip(const std::optional<Bounds>& clip);
    void SetStencil(Stencil stencil, int reference);

    Programs _programs;
    ResourceCache _resources;
    GlVertexArray _flatInputs;
    GlBuffer _flatVertices, _flatIndices, _instanceBuffer;

    RenderQueue _queue;
    DrawList _flatList;
    std::vector<Instance> _instances;
    Lighting _lighting;
    glm::ivec2 _surfaceSize{1};
    bool _hasDepth = false;
    bool _hasStencil = false;
    RenderStats _stats;
};

}  // namespace Platform
