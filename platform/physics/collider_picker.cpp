/*
 * Turns the pointer's state into listener events, once a frame for each active picker. A ray
 * through the camera beside it finds the target, and the events go out in the order exit, down or
 * up, over. The hovered and pressed nodes are kept between frames, so exit and release reach the
 * object that had the pointer before.
 */
#include "platform/physics/collider_picker.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/host/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/active_set.h"

namespace Platform {
namespace {

const ComponentType<ColliderPicker> kColliderPickerType("ColliderPicker");

void Send(const Ref<Node>& target, void (ColliderListener::*event)()) {
    if (!target) return;
    // Listeners may change the node's components, so the loop runs over its own list of
    // references.
    std::vector<Ref<Component>> components;
    for (const auto& component : target->components()) components.emplace_back(*component);

    for (const Ref<Component>& component : components) {
        auto* listener = dynamic_cast<ColliderListener*>(component.get());
        // Asked just before the call, so a listener that an earlier one has disabled is passed
        // over.
        if (listener && component->isActiveAndEnabled()) Guarded([&] { (listener->*event)(); });
    }
}

}  // namespace

struct ColliderPicker::System : Owner {
    System() {
        Runtime::Current().EachFrame(Phase::ColliderEvents, *this, [] {
            ActiveSet<ColliderPicker>::Get().ForEach([](ColliderPicker& picker) { picker.SendEvents(); });
        });
    }
};

void ColliderPicker::SendEvents() {
    const bool isWheelTurning = std::ranges::any_of(Input::touches(), &Touch::isWheel);
    // Without a press, a turning wheel holds back all events and leaves the hovered node as it is;
    // with one, the release must still get through.
    if (isWheelTurning && !_pressed) return;

    const Ref<Node> target = Pick();
    // The new target is stored before the old one's listeners run.
    if (target != _hovered) Send(std::exchange(_hovered, target), &ColliderListener::OnMouseExit);

    if (Input::wasButtonPressed()) {
        _pressed = target;
        Send(target, &ColliderListener::OnMouseDown);
    } else if (!Input::isButtonHeld()) {
        // Emptying the pressed node sends the release once; in later idle frames there is no
        // target and nothing happens.
        Send(std::exchange(_pressed, nullptr), &ColliderListener::OnMouseUp);
    }
    Send(target, &ColliderListener::OnMouseOver);
}

Ref<Node> ColliderPicker::Pick() const {
    const Camera* camera = node().TryGet<Camera>();
    // With no target, the object hovered so far still gets its exit.
    if (!camera || !camera->isActiveAndEnabled()) return nullptr;
    const auto hit =
        Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), camera->farClipPlane(), ~ignoredLayers);
    return hit ? hit->node : nullptr;
}

void ColliderPicker::Fields(FieldVisitor& field) {
    field("ignoredLayers", ignoredLayers);
}

void ColliderPicker::OnEnable() {
    Runtime::Get<System>();
    ActiveSet<ColliderPicker>::Get().Add(*this);
}

// A press under way is remembered, so that its object hears of the release once picking goes on.
void ColliderPicker::OnDisable() {
    ActiveSet<ColliderPicker>::Get().Remove(*this);
}

}  // namespace Platform
