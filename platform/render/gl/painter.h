#pragma once

#include <deque>
#include <span>
#include <unordered_set>

#include "platform/render/gl/programs.h"
#include "platform/render/gl/resource_cache.h"
#include "platform/render/render_queue.h"
#include "platform/render/renderer.h"
#include "platform/render/sun_light.h"

namespace Platform {

/// Turns what a camera sees into draw calls on the bound surface.
class GlPainter {
public:
    GlPainter();

    ResourceCache& resources() { return _resources; }
    const RenderStats& stats() const { return _stats; }

    void BeginFrame(glm::ivec2 surfaceSize);
    /// A newly bound surface holds anything until this is called.
    void Clear(const Color& color);
    /// Depth is cleared only when a mesh is about to need it, which the cameras of most panels never do.
    void ForgetDepth() { _hasDepth = false; }
    /// Asks each camera of a stack, lowest first, what it sees. Returns the place of the first that needs painting: the
    /// last one that hides the whole view behind an opaque picture, or 0. A camera that was never painted is painted
    /// once even when hidden, and what the hidden ones show is uploaded, so that nothing stalls when they come to
    /// light.
    std::size_t Collect(std::span<Camera* const> stack);
    /// Paints what the camera at that place in the collected stack sees.
    void Paint(std::size_t place);

private:
    using Items = std::span<const RenderQueue::Item>;

    struct Instance {
        std::array<Vec4, 3> modelRows;
        Color tint;
        float pull;
    };

    /// Makes the GL copies of what the items show, without drawing them.
    void Upload(Items items);
    bool HidesAllBelow(const RenderQueue& queue) const;
    bool CoversTheView(const DrawList& list, const DrawList::Batch& batch, const Mat4& viewProjection) const;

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

    std::deque<RenderQueue> _queues;  ///< One for each camera of a stack.
    RenderQueue* _queue = nullptr;    ///< The one being painted.
    std::unordered_set<int> _paintedCameras;
    DrawList _flatList;
    std::vector<Instance> _instances;
    Lighting _lighting;
    glm::ivec2 _surfaceSize{1};
    bool _hasDepth = false;
    bool _hasStencil = false;
    RenderStats _stats;
};

}  // namespace Platform
