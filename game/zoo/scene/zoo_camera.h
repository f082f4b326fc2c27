#pragma once

#include <optional>

#include "game/foundation/menagerie.h"
#include "platform/anim/tween.h"
#include "platform/core/callback.h"
#include "platform/physics/physics.h"

namespace Platform {
class Camera;
class CharacterController;
class VirtualCamera;
}  // namespace Platform

namespace Menagerie {

/// The park's camera rig: a body that moves over the ground, and a camera that follows it at a distance, the zoom.
class ZooCamera : public Owner {
public:
    static constexpr Vec2 camera_distance_range{16, 50};
    static constexpr float kNearest = camera_distance_range.x;
    static constexpr float kFarthest = camera_distance_range.y;

    /// How an animated move behaves. Exactly one of its callbacks runs.
    struct Move {
        bool locksTouch = false;
        Callback<> onArrived;
        Callback<> onSuperseded;  ///< A newer move of the same kind, or a pinch, has ended it.
    };

    /// Takes its parts from the loaded scene. Throws when one is missing.
    void Bind();

    const Ref<Camera>& camera() const { return _camera; }
    /// The point that the camera looks at.
    Vec3 focus() const;
    float distance() const;
    bool locksTouch() const { return _focusMove.move.locksTouch || _distanceMove.move.locksTouch; }
    Vec2 ScreenPointOf(Vec3 worldPoint) const;
    /// What lies on those layers behind a point of the screen.
    std::optional<RaycastHit> Pick(Vec2 screenPoint, LayerMask layers) const;

    /// A hidden rig neither draws nor picks.
    void SetShown(bool shown);
    /// Follows a pinch, and eases the distance towards what that asks for. Once a frame.
    void UpdateZoom();
    /// Makes the ground follow a finger that has moved so far in this frame, as far as the walls allow.
    void Pan(Vec2 pixels);

    void JumpTo(Vec3 point);
    void MoveFocus(Vec3 point, float offsetDistance, Move move);
    void MoveDistance(float distance, float seconds, float delay, Move move);
    /// Sinks towards the park from as far away as it goes.
    void PlayFirstAnimation();

private:
    struct RunningMove {
        Tween tween;
        Move move;
    };

    static void Replace(RunningMove& running, RunningMove next);
    static void Arrive(RunningMove& running);

    void FollowPinch();
    Vec3 groundForward() const;

    Ref<Camera> _camera;
    Ref<VirtualCamera> _follow;
    Ref<CharacterController> _ctl;

    RunningMove _focusMove;
    RunningMove _distanceMove;
    float _targetDistance = kFarthest;
    std::optional<float> _preTwoFingerDistance;
};

}  // namespace Menagerie
