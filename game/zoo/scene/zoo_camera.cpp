/*
 * Moves the park camera by moving a character body over the ground and changing the distance at
 * which the virtual camera follows it. Bind has to run first, since the other methods use the
 * parts it finds. Focus and distance each have a slot for one animated move with its callbacks,
 * which Replace fills and Arrive empties. When no distance move runs, UpdateZoom eases towards
 * _targetDistance, which pinches change.
 */
#include "game/zoo/scene/zoo_camera.h"

#include "framework/core/v.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/e_layer.h"
#include "game/foundation/constants/m_define.h"
#include "platform/core/time.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/scene.h"

namespace Menagerie {
namespace {

/// Of a focus move, in units a second.
constexpr float CTL_MOVE_SPEED = 10;
/// The share of the remaining zoom that is made up in a second, were it to keep its pace.
constexpr float kZoomEasing = 0.3f * 60;
constexpr float kGroundPerPixel = 1.0f / 60;
constexpr float kZoomTolerance = 0.01f;
constexpr float kFirstAnimationSeconds = 5;

}  // namespace

void ZooCamera::Bind() {
    _camera = Scene::Current().Find(MDefine::CameraSystem)->GetInChildren<Camera>(Search::IncludeInactive);
    _camera->SetAllowMSAA(true);
    _follow = _camera->node().Get<CameraBrain>()->activeCamera();
    // Matches the initial _targetDistance, so UpdateZoom has nothing to make up at first.
    _follow->SetDistance(kFarthest);

    _ctl = Scene::Current().Find(MDefine::VirtualCharacter)->Get<CharacterController>();
    _ctl->node().SetLayerOfTree(ELayer::CameraBody);
}

Vec3 ZooCamera::focus() const {
    return _ctl->node().position();
}

float ZooCamera::distance() const {
    return _follow->distance();
}

Vec2 ZooCamera::ScreenPointOf(Vec3 worldPoint) const {
    return _camera->WorldToScreenPoint(worldPoint);
}

std::optional<RaycastHit> ZooCamera::Pick(Vec2 screenPoint, LayerMask layers) const {
    return Physics::Raycast(_camera->ScreenPointToRay(screenPoint), MDefine::RAYCAST_DISTANCE, layers);
}

Vec3 ZooCamera::groundForward() const {
    // Flattened, so that looking down does not shorten the way. A camera facing straight down
    // would leave no direction to normalise.
    return Normalized(_follow->node().forward() * Vec3(1, 0, 1));
}

void ZooCamera::SetShown(bool shown) {
    _camera->node().parent()->SetActive(shown);
}

void ZooCamera::UpdateZoom() {
    FollowPinch();
    // A running move owns the distance, so easing must not work against it.
    if (_distanceMove.tween || std::abs(distance() - _targetDistance) <= kZoomTolerance) return;
    // At 60 frames a second each frame makes up 0.3 of the gap: from 50 towards 20, the first goes
    // to 41.
    _follow->SetDistance(Lerp(distance(), _targetDistance, Time::deltaTime() * kZoomEasing));
}

void ZooCamera::FollowPinch() {
    const std::vector<Touch>& touches = Input::touches();
    if (touches.size() < 2 || V::UIModule().AnyTouchOrMouseOnUI()) {
        // Forgotten here so that the next pinch starts with a spread of zero instead of a jump.
        _preTwoFingerDistance.reset();
        return;
    }

    const float span = glm::distance(touches[0].position, touches[1].position);
    const float spread = span - std::exchange(_preTwoFingerDistance, span).value_or(span);
    // Half the screen's height takes the camera through its whole range.
    const float closer = spread * (kFarthest - kNearest) * 2 / static_cast<float>(Screen::height());
    // Fingers moving apart bring the camera closer: 108 pixels on a screen 1080 high take 6.8 off
    // the distance.
    _targetDistance = std::clamp(_targetDistance - closer, kNearest, kFarthest);

    if (_distanceMove.tween && !_distanceMove.move.locksTouch) {
        // The zoom halts where the move had got to, and later frames of the pinch go on from
        // there. A move that locks touch runs on instead, and its arrival overwrites what the
        // pinch asked for.
        _targetDistance = distance();
        Replace(_distanceMove, {});
    }
}

void ZooCamera::Pan(Vec2 pixels) {
    // The division below needs a frame that took time.
    if (Time::deltaTime() <= 0) return;

    // A way rather than a speed, so that slow frames do not make the ground outrun the finger.
    const Vec3 way = (_follow->node().right() * pixels.x + groundForward() * pixels.y) * kGroundPerPixel;
    // The body goes against the finger, and SimpleMove wants a speed: 60 pixels are one unit,
    // which in a frame of 1/30 second makes 30 units a second.
    _ctl->SimpleMove(-way / Time::deltaTime());
}

void ZooCamera::JumpTo(Vec3 point) {
    _ctl->node().SetPosition({point.x, focus().y, point.z});
}

void ZooCamera::MoveFocus(Vec3 point, float offsetDistance, Move move) {
    Vec3 goal = point + groundForward() * offsetDistance;
    // Keeps the body at its own height, whatever the height of the point.
    goal.y = focus().y;

    const Tween tween = TweenMove(*this, _ctl->node(), goal, glm::distance(focus(), goal) / CTL_MOVE_SPEED);
    tween.SetEase(Ease::InOutCubic).OnComplete([this] { Arrive(_focusMove); });
    Replace(_focusMove, {tween, std::move(move)});
}

void ZooCamera::MoveDistance(float toDistance, float seconds, float delay, Move move) {
    // Drops whatever easing an earlier pinch had left over.
    _targetDistance = distance();

    const float end = std::clamp(toDistance, kNearest, kFarthest);
    const Tween tween =
        TweenValue(*this, distance(), end, seconds, [this](float value) { _follow->SetDistance(value); });
    tween.SetTarget(_follow->node()).SetDelay(delay).OnComplete([this] {
        // Set before the callback, or UpdateZoom would afterwards pull the distance back to the
        // old target.
        _targetDistance = distance();
        Arrive(_distanceMove);
    });
    Replace(_distanceMove, {tween, std::move(move)});
}

void ZooCamera::PlayFirstAnimation() {
    _follow->SetDistance(kFarthest);
    // Ends halfway, at 33. The empty move does not lock touch, so a pinch can take over.
    MoveDistance(Lerp(kNearest, kFarthest, 0.5f), kFirstAnimationSeconds, 0, {});
}

// Both take the old move out before they call back, since the callback may start the next one.

void ZooCamera::Replace(RunningMove& running, RunningMove next) {
    const RunningMove old = std::exchange(running, std::move(next));
    old.tween.Kill();
    old.move.onSuperseded();
}

void ZooCamera::Arrive(RunningMove& running) {
    // The slot is already empty when onArrived runs, so locksTouch no longer counts this move.
    std::exchange(running, {}).move.onArrived();
}

}  // namespace Menagerie
