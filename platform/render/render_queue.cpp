/*
 * Builds the sorted list of what one camera draws. Collect stores the camera's view and planes
 * before it asks the sources to submit, because they call back into Sees, AddFlat and AddMesh,
 * which read that state. Clips are applied only after all sources have submitted, so a source may
 * register one after the items that it affects. Sorting comes last and also brings together the
 * meshes that may share a draw call.
 */
#include "platform/render/render_queue.h"

#include <glm/gtc/matrix_access.hpp>
#include <map>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/active_set.h"

namespace Platform {
namespace {

using Item = RenderQueue::Item;

bool IsSolid(const Item& item) {
    return item.queue < kCanvasQueue;
}

/// Items of the same rank are ordered by distance alone.
auto RankOf(const Item& item) {
    // False sorts before true, so solids come first whatever their sorting order.
    return std::tuple(!IsSolid(item), item.sortingOrder, item.queue);
}

/// Solids go near to far, so that what is hidden is not shaded, and shadows look the same in any order.
float OrderInRank(const Item& item) {
    if (item.queue == kShadowQueue) return 0;
    // The sign turns the order around: distances 2 and 9 become -2 and -9, so the one at 9 is
    // drawn first.
    return IsSolid(item) ? item.distance : -item.distance;
}

// A blend set on the material wins. An opaque material still blends when its piece, tint or shader
// is see-through, so a tint alpha of 0.5 is enough to give Alpha.
Blend BlendFor(const MeshDraw& draw, const Mesh::Piece& piece) {
    const Material& material = *draw.material;
    if (material.blend != Blend::Opaque) return material.blend;
    const bool isSeeThrough = piece.isTranslucent || draw.tint.a < 1 || material.shader == Shader::Ghost;
    return isSeeThrough ? Blend::Alpha : Blend::Opaque;
}

// The order of the tests is their precedence: a translucent piece of an opaque material goes to
// the shadow queue even if the material names a queue of its own.
int QueueFor(const Material& material, const Mesh::Piece& piece, Blend blend) {
    if (piece.isTranslucent && material.blend == Blend::Opaque) return kShadowQueue;
    if (material.queue != Material::kAutomaticQueue) return material.queue;
    if (blend != Blend::Opaque) return kTransparentQueue;
    if (material.outlineWidth() > 0) return kOutlinedQueue;
    // Pictures wait for the plain surfaces, which are cheaper and hide many of them.
    return piece.hasUv ? kOpaqueQueue + 1 : kOpaqueQueue;
}

}  // namespace

bool Item::BatchesWith(const Item& other) const {
    // Flat items have no piece and so never batch, and neither does a clipped item, even with an
    // equal clip. Tint and pull are not compared and may differ within a batch.
    return piece && piece == other.piece && draw.material == other.draw.material && blend == other.blend &&
           isMirrored == other.isMirrored && isOutline == other.isOutline && !clip && !other.clip;
}

void RenderQueue::Collect(const Camera& camera) {
    Clear();
    _camera = &camera;
    _viewProjection = camera.viewProjection();
    _eye = camera.node().position();
    _forward = camera.node().forward();
    for (int axis = 0; axis < 3; ++axis) {
        // A point is in view when each clip coordinate lies between -w and w, which gives two
        // planes per axis with their positive side inwards. They are not normalized, since Sees
        // needs only the sign.
        _planes[2 * axis] = glm::row(_viewProjection, 3) + glm::row(_viewProjection, axis);
        _planes[2 * axis + 1] = glm::row(_viewProjection, 3) - glm::row(_viewProjection, axis);
    }

    ActiveSet<DrawSource>::Get().ForEach([this](DrawSource& source) { source.Submit(*this); });
    // Sources fill their lists after AddFlat has returned them, so empty ones can be told only
    // now. A replacement material applies to meshes, and flat items are left out altogether.
    std::erase_if(
        _items, [&](const Item& item) { return item.flat && (camera.replacement() || item.flat->indices().empty()); });
    ApplyClips();
    Sort();
}

void RenderQueue::Clear() {
    _items.clear();
    _clips.clear();
    while (_listsInUse > 0) _lists[--_listsInUse].Clear();
}

bool RenderQueue::Sees(const Bounds& worldBounds) const {
    const Vec3 center = worldBounds.center();
    const Vec3 reach = worldBounds.size() * 0.5f;
    return std::all_of(_planes.begin(), _planes.end(), [&](const Vec4& plane) {
        // Tests the corner that lies farthest along the plane's normal: with the center 1 behind
        // the plane and a reach of 2 along it, the sum is 1 and the box counts as seen. A box near
        // a corner of the view can pass while it is just outside.
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), reach) + plane.w >= 0;
    });
}

DrawList& RenderQueue::AddFlat(const Node& node, int sortingOrder, int queue) {
    // The deque keeps earlier lists in place as it grows, which the pointers in the items and the
    // references held by sources rely on.
    if (_listsInUse == _lists.size()) _lists.emplace_back();
    DrawList& list = _lists[_listsInUse++];
    _items.push_back({.node = &node,
                      .sortingOrder = sortingOrder,
                      .queue = queue,
                      .distance = glm::dot(node.position() - _eye, _forward),
                      .flat = &list});
    return list;
}

void RenderQueue::AddMesh(const Node& node, int sortingOrder, const MeshDraw& draw) {
    const Mat4& matrix = node.worldMatrix();
    const Material* replacement = _camera->replacement().get();
    // The material may be null only when the camera has a replacement, which is tested first here
    // and below.
    const bool wantsSolidsOnly = replacement || draw.material->shader == Shader::Ghost;

    for (const Mesh::Piece& piece : draw.mesh->pieces()) {
        if (piece.isTranslucent && wantsSolidsOnly) continue;
        const Bounds bounds = piece.bounds.Transformed(matrix);
        if (!Sees(bounds)) continue;

        Item item{.node = &node, .sortingOrder = sortingOrder, .draw = draw, .piece = &piece};
        // The replacement brings its own color as the tint, and the pull falls back to 0.
        if (replacement) item.draw = {.mesh = draw.mesh, .material = replacement, .tint = replacement->color};
        item.distance = glm::dot(bounds.center() - _eye, _forward);
        item.blend = BlendFor(item.draw, piece);
        item.queue = QueueFor(*item.draw.material, piece, item.blend);
        // A negative determinant, as from a scale of (-1, 1, 1), turns the winding of the
        // triangles around.
        item.isMirrored = glm::determinant(glm::mat3(matrix)) < 0;
        _items.push_back(item);
        if (replacement || piece.isTranslucent || draw.material->outlineWidth() <= 0) continue;

        // The lines of all the pieces go under all their surfaces.
        item.isOutline = true;
        // The queue is part of the rank, so one less puts the line before the surfaces without a
        // look at distance.
        --item.queue;
        _items.push_back(std::move(item));
    }
}

void RenderQueue::ClipBelow(const Node& node, const Bounds& clip) {
    _clips.emplace_back(&node, clip);
}

void RenderQueue::ApplyClips() {
    if (_clips.empty()) return;
    for (Item& item : _items) {
        if (item.queue == kCanvasQueue) continue;  // A canvas clips its own graphics.
        // Climbs from the item's own node and stops at the first node with a clip. If one node has
        // several, the last registered counts.
        for (const Node* node = item.node; node && !item.clip; node = node->parentPointer()) {
            for (const auto& [clipNode, clip] : _clips) {
                if (clipNode == node) item.clip = clip;
            }
        }
    }
}

void RenderQueue::Sort() {
    // The sort is stable, so shadows and items at equal distance keep the order of submission.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        return std::pair(RankOf(a), OrderInRank(a)) < std::pair(RankOf(b), OrderInRank(b));
    });
    for (auto first = _items.begin(); first != _items.end();) {
        const auto last =
            std::find_if(first, _items.end(), [&](const Item& item) { return RankOf(item) != RankOf(*first); });
        // Items are regrouped only within one rank, and only where order does not change the
        // picture. The others must stay far to near.
        if (IsSolid(*first) || first->queue == kShadowQueue) GatherInstances({first, last});
        first = last;
    }
}

/// Moves each item up behind the first one that it can share a draw call with.
void RenderQueue::GatherInstances(std::span<Item> run) {
    std::map<std::tuple<const Mesh::Piece*, const Material*, bool>, std::size_t> groupOfKey;
    std::vector<std::vector<Item>> groups;
    // Groups stand in the order of their first item, so a run A B A C B becomes A A B B C and the
    // nearest still leads. The key leaves out blend and clip, so neighbors must still pass
    // BatchesWith.
    for (Item& item : run) {
        const auto [entry, isNew] =
            groupOfKey.try_emplace({item.piece, item.draw.material, item.isMirrored}, groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].push_back(std::move(item));
    }
    // Every item was moved into exactly one group, so writing the groups back fills the run
    // exactly.
    auto next = run.begin();
    for (std::vector<Item>& group : groups) next = std::move(group.begin(), group.end(), next);
}

}  // namespace Platform
