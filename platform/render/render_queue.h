#pragma once

#include <deque>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"

namespace Platform {

class Camera;
class Material;
class Node;
class RenderQueue;

/// Anything that cameras draw. It is in `ActiveSet<DrawSource>` for as long as it is to be seen.
class DrawSource {
public:
    /// Called once for each camera, and only in frames that are drawn. It must not change the scene.
    virtual void Submit(RenderQueue& queue) = 0;

protected:
    ~DrawSource() = default;
};

/// A mesh as one renderer shows it.
struct MeshDraw {
    std::shared_ptr<Mesh> mesh;
    const Material* material = nullptr;
    Color tint = kWhite;
    float pull = 0;  ///< How far its depth is drawn towards the camera, 0..1.
};

/// What one camera sees in one frame, in the order of drawing: solid meshes first, then the rest by sorting order, by
/// queue and from far to near.
class RenderQueue {
public:
    struct Item {
        const Node* node = nullptr;
        int sortingOrder = 0;
        int queue = 0;
        float distance = 0;
        std::optional<Bounds> clip;

        const DrawList* flat = nullptr;  ///< Either this, or the rest.
        MeshDraw draw;
        const Mesh::Piece* piece = nullptr;
        Blend blend = Blend::Opaque;
        bool isMirrored = false;
        bool isOutline = false;  ///< The line around the piece, and not its surface.

        /// Whether both can be instances of one draw call.
        bool BatchesWith(const Item& other) const;
    };

    /// Asks every source what this camera sees of it, forgetting the last camera.
    void Collect(const Camera& camera);
    /// Lets go of the assets that the items hold.
    void Clear();

    // For the sources.

    const Camera& camera() const { return *_camera; }
    const Mat4& viewProjection() const { return _viewProjection; }
    bool Sees(const Bounds& worldBounds) const;

    /// An empty list to fill at once. The node's position gives its distance. Canvases use `kCanvasQueue`.
    DrawList& AddFlat(const Node& node, int sortingOrder, int queue);
    /// Adds the pieces that are in view.
    void AddMesh(const Node& node, int sortingOrder, const MeshDraw& draw);
    /// Clips the meshes, sprites and particles below a node, as `DrawState::clip` does. The nearest such node counts.
    void ClipBelow(const Node& node, const Bounds& clip);

    const std::vector<Item>& items() const { return _items; }

private:
    void ApplyClips();
    void Sort();
    void GatherInstances(std::span<Item> run);

    const Camera* _camera = nullptr;
    Mat4 _viewProjection{1};
    std::array<Vec4, 6> _planes{};
    Vec3 _eye{0}, _forward{0};

    std::vector<Item> _items;
    std::vector<std::pair<const Node*, Bounds>> _clips;
    std::deque<DrawList> _lists;  ///< Kept from frame to frame for their memory.
    std::size_t _listsInUse = 0;
};

}  // namespace Platform
