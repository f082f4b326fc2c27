/*
 * Turns a frame's touches and mouse position into enter, exit, down, up, click, select and drag
 * events on nodes. A pointer is moved first, which casts a ray and settles what it hovers over,
 * and only then pressed, dragged or released, because a press takes its target from the hovered
 * node. State is kept per finger, while the selected node is shared by all pointers.
 */
#include "platform/ui/pointer/pointer_tracker.h"

#include "platform/ui/event_system.h"
#include "platform/ui/pointer/pointer_dispatch.h"

namespace Platform {
namespace {

constexpr int kMouse = 0;
/// How far a press must travel, in screen units, to become a drag.
constexpr float kDragThreshold = 14;

}  // namespace

void PointerTracker::Update() {
    bool isMouseTouching = false;
    // The copy keeps this loop valid should a handler change the list of touches.
    for (const Touch& touch : std::vector(Input::touches())) {
        if (touch.isWheel) continue;
        isMouseTouching = isMouseTouching || touch.fingerId == kMouse;
        Follow(touch);
    }

    Pointer& mouse = _pointers[kMouse];
    // Without a touch the mouse only hovers, and while it rests no new ray is cast.
    if (!isMouseTouching && Input::mousePosition() != mouse.event.position) MoveTo(mouse, Input::mousePosition());
    Dispatch(_selected, &PointerHandler::OnUpdateSelected, mouse.event);
}

void PointerTracker::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Stationary) return;

    Pointer& pointer = _pointers[touch.fingerId];
    pointer.event.pointerId = touch.fingerId;
    const Ref<Node> hit = MoveTo(pointer, touch.position);
    if (touch.phase == TouchPhase::Began) return Press(pointer, hit);

    Drag(pointer);
    if (!touch.isOver()) return;
    // A touch that is over without having ended, such as a cancelled one, still sends its up but
    // never a click.
    Release(pointer, touch.phase == TouchPhase::Ended);
    // The mouse goes on hovering after its release. A lifted finger is nowhere, so it leaves its
    // node, and its entry goes last because `pointer` refers to it.
    if (touch.fingerId == kMouse) return;
    Hover(pointer, nullptr);
    _pointers.erase(touch.fingerId);
}

Ref<Node> PointerTracker::MoveTo(Pointer& pointer, Vec2 position) {
    pointer.event.position = position;
    const Ref<Graphic> graphic = EventSystem::Raycast(position);
    // A canvas that takes no taps answers none, and still covers what lies beneath it.
    const Ref<Node> hit = graphic && EventSystem::TakesTaps(graphic->node()) ? &graphic->node() : nullptr;
    Hover(pointer, EventSystem::FindHandler(hit));
    return hit;
}

void PointerTracker::Hover(Pointer& pointer, Ref<Node> node) {
    if (node == pointer.hovered) return;
    Dispatch(std::exchange(pointer.hovered, node), &PointerHandler::OnPointerExit, pointer.event);
    Dispatch(node, &PointerHandler::OnPointerEnter, pointer.event);
}

void PointerTracker::Press(Pointer& pointer, Ref<Node> hit) {
    pointer.event.pressPosition = pointer.event.position;
    pointer.pressed = pointer.hovered;
    // Searched from the hit, not from the hovered node, which may lie further up than the nearest
    // drag handler.
    pointer.dragged = NearestNodeWith<DragHandler>(hit.get());
    pointer.isDragging = false;

    // Pressing the selected node again sends no second select, and a press on nothing clears the
    // selection.
    if (std::exchange(_selected, pointer.pressed) != pointer.pressed) {
        Dispatch(_selected, &PointerHandler::OnSelect, pointer.event);
    }
    Dispatch(pointer.pressed, &PointerHandler::OnPointerDown, pointer.event);
    Dispatch(pointer.dragged, &DragHandler::OnPotentialDrag, pointer.event);
}

void PointerTracker::Drag(Pointer& pointer) {
    if (!pointer.dragged) return;
    if (!pointer.isDragging) {
        // Measured from the press, not from the last frame: 10 units across and 10 up make 14.1
        // and start a drag. Once begun, it stays a drag even if the pointer returns.
        if (glm::distance(pointer.event.position, pointer.event.pressPosition) < kDragThreshold) return;
        pointer.isDragging = true;
        // The drag takes the press away from a button that it started on.
        if (pointer.pressed != pointer.dragged) {
            Dispatch(std::exchange(pointer.pressed, nullptr), &PointerHandler::OnPointerUp, pointer.event);
        }
        Dispatch(pointer.dragged, &DragHandler::OnBeginDrag, pointer.event);
    }
    Dispatch(pointer.dragged, &DragHandler::OnDrag, pointer.event);
}

void PointerTracker::Release(Pointer& pointer, bool mayClick) {
    // All three are cleared before any event goes out, so the entry is ready for the next press
    // whatever the handlers do.
    const Ref<Node> pressed = std::exchange(pointer.pressed, nullptr);
    const Ref<Node> dragged = std::exchange(pointer.dragged, nullptr);
    const bool wasDragging = std::exchange(pointer.isDragging, false);

    Dispatch(pressed, &PointerHandler::OnPointerUp, pointer.event);
    if (wasDragging) {
        Dispatch(dragged, &DragHandler::OnEndDrag, pointer.event);
    } else if (mayClick && pressed == pointer.hovered) {
        Dispatch(pressed, &PointerHandler::OnPointerClick, pointer.event);
    }
}

}  // namespace Platform
