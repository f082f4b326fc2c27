/*
 * Moves a real camera to the view of the best virtual camera. Both kinds of component register in
 * active sets; each frame the System steers every enabled brain, which picks a camera, blends if
 * the choice changed, and writes position, rotation and field of view to its node and camera.
 */
#include "platform/render/virtual_camera.h"

#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/active_set.h"
#include "platform/scene/ref_fields.h"

namespace Platform {
namespace {

const ComponentType<VirtualCamera> kVirtualCameraType("VirtualCamera");
const ComponentType<CameraBrain> kCameraBrainType("CameraBrain");

VirtualCamera::View Between(const VirtualCamera::View& from, const VirtualCamera::View& to, float share) {
    return {Lerp(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share),
            Lerp(from.fieldOfView, to.fieldOfView, share)};
}

}  // namespace

VirtualCamera::View VirtualCamera::view() const {
    // Stepping back along the node's own forward keeps the followed node in the centre of the
    // view.
    const Vec3 position = _follow ? _follow->position() - node().forward() * _distance : node().position();
    return {position, node().rotation(), _fieldOfView};
}

void VirtualCamera::Fields(FieldVisitor& field) {
    field("priority", _priority);
    field("follow", _follow);
    field("distance", _distance);
    field("fieldOfView", _fieldOfView);
}

void VirtualCamera::OnEnable() {
    ActiveSet<VirtualCamera>::Get().Add(*this);
}

void VirtualCamera::OnDisable() {
    ActiveSet<VirtualCamera>::Get().Remove(*this);
}

struct CameraBrain::System : Owner {
    System() {
        Runtime::Current().EachFrame(Phase::Cameras, *this, [] {
            ActiveSet<CameraBrain>::Get().ForEach([](CameraBrain& brain) { brain.Steer(Time::unscaledDeltaTime()); });
        });
    }
};

Ref<VirtualCamera> CameraBrain::activeCamera() const {
    const Camera* camera = node().TryGet<Camera>();
    if (!camera) return nullptr;

    VirtualCamera* best = nullptr;
    // Pairs compare priority first, then whether it is the current one: at 10 against 10 the
    // current camera wins. If neither is current, the earlier in the set stays, as only a greater
    // rank replaces it.
    const auto rank = [&](const VirtualCamera& each) { return std::pair(each.priority(), _current == &each); };
    ActiveSet<VirtualCamera>::Get().ForEach([&](VirtualCamera& each) {
        if (each.node().IsOnLayers(camera->cullingMask()) && (!best || rank(each) > rank(*best))) best = &each;
    });
    return best;
}

void CameraBrain::Steer(float seconds) {
    const Ref<VirtualCamera> best = activeCamera();
    if (!best) return;
    if (best != _current) {
        _current = best;
        // Starts from what was last shown, so a change in mid-blend does not jump. It is empty the
        // first time, which gives a cut.
        _blendStart = _shown;
        _blendElapsed = 0;
    }

    _blendElapsed += seconds;
    // Also ends the blend at once when blendSeconds is 0, before smoothstep could divide by it.
    if (_blendElapsed >= blendSeconds) _blendStart.reset();
    _shown = best->view();
    // The target is read anew each frame, so a moving one is still met. At 0.5 of 2 seconds the
    // share is about 0.16.
    if (_blendStart) _shown = Between(*_blendStart, *_shown, glm::smoothstep(0.f, blendSeconds, _blendElapsed));

    node().SetPosition(_shown->position);
    node().SetRotation(_shown->rotation);
    node().Get<Camera>()->SetFieldOfView(_shown->fieldOfView);
}

void CameraBrain::Fields(FieldVisitor& field) {
    field("blendSeconds", blendSeconds);
}

void CameraBrain::OnEnable() {
    // Asking for the System here is what gets its frame callback registered.
    Runtime::Get<System>();
    ActiveSet<CameraBrain>::Get().Add(*this);
}

void CameraBrain::OnDisable() {
    ActiveSet<CameraBrain>::Get().Remove(*this);
    // Forgetting the shown view makes the brain cut, not blend, when it is enabled again.
    _shown.reset();
    _blendStart.reset();
}

}  // namespace Platform
