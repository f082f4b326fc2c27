/*
 * Finds the graphics under a screen point and passes pointer events to handlers. Hits are gathered
 * canvas by canvas in the order of drawing, sorted by camera depth and then sorting order, and
 * finally reversed to put the topmost first. Send checks that the target takes taps before it
 * dispatches; Release does not.
 */
#include "platform/ui/event_system.h"

#include "platform/render/camera.h"
#include "platform/scene/active_set.h"
#include "platform/ui/canvas.h"
#include "platform/ui/coordinates.h"
#include "platform/ui/pointer/pointer_dispatch.h"

namespace Platform::EventSystem {
namespace {

struct Hit {
    Graphic* graphic;
    float cameraDepth;
    int sortingOrder;
};

/// Adds the hits in the order of drawing.
void CollectHits(const Node& node, Vec2 point, const Camera& camera, int sortingOrder, std::vector<Hit>& hits) {
    if (const auto* canvas = node.TryGet<Canvas>()) {
        if (!canvas->isEnabled()) return;
        // A nested canvas replaces the inherited order for itself and its branch, instead of
        // adding to it.
        sortingOrder = canvas->sortingOrder();
    }

    bool isReached = true;
    ForEachUiComponent(node, [&](const UiComponent& filter) {
        isReached = isReached && filter.IsRaycastLocationValid(point, camera);
    });
    // One component that refuses the point shuts out the whole branch, not just this node's
    // graphic.
    if (!isReached) return;

    Graphic* graphic = FindLive<Graphic>(node);
    if (graphic && graphic->raycastTarget() &&
        ContainsScreenPoint(*graphic->rectTransform(), point, camera, graphic->raycastMargin())) {
        // Pushed before the children are visited, because parents are drawn beneath them.
        hits.push_back({graphic, camera.depth(), sortingOrder});
    }
    for (const Node* child : node.children()) {
        if (child->activeSelf()) CollectHits(*child, point, camera, sortingOrder, hits);
    }
}

}  // namespace

std::vector<Ref<Graphic>> RaycastAll(Vec2 screenPoint) {
    std::vector<Hit> hits;
    ActiveSet<Canvas>::Get().ForEach([&](const Canvas& canvas) {
        if (!canvas.isRoot() || !FindLive<GraphicRaycaster>(canvas.node())) return;
        const Ref<Camera> camera = canvas.camera();
        // The 0 is only a start: the root's own canvas replaces it at the first node.
        if (camera && camera->isActiveAndEnabled()) CollectHits(canvas.node(), screenPoint, *camera, 0, hits);
    });
    // Must be stable: a parent and child on one canvas compare equal, and only their order of
    // collection tells that the child lies on top.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::pair(a.cameraDepth, a.sortingOrder) < std::pair(b.cameraDepth, b.sortingOrder);
    });

    std::vector<Ref<Graphic>> graphics;
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) graphics.emplace_back(hit->graphic);
    return graphics;
}

Ref<Graphic> Raycast(Vec2 screenPoint) {
    const std::vector<Ref<Graphic>> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool TakesTaps(const Node& node) {
    // Climbs past the nearest raycaster, so one that refuses taps anywhere above is enough.
    for (const Node* above = &node; above; above = above->parentPointer()) {
        const auto* raycaster = above->TryGet<GraphicRaycaster>();
        if (raycaster && !raycaster->takesTaps()) return false;
    }
    return true;
}

Ref<Node> FindHandler(Ref<Node> node) {
    return NearestNodeWith<PointerHandler>(node.get());
}

bool Send(Ref<Node> target, PointerFunction function, const PointerEvent& event) {
    if (target && !TakesTaps(*target)) return false;
    return Dispatch(target, function, event);
}

bool Release(Ref<Node> target, const PointerEvent& event) {
    return Dispatch(target, &PointerHandler::OnPointerUp, event);
}

}  // namespace Platform::EventSystem
