#pragma once

#include "framework/assets/objects/v_async_game_object.h"
#include "game/foundation/menagerie.h"

namespace Platform {
class Camera;
class RawImage;
class VirtualCamera;
}  // namespace Platform

namespace Menagerie::MahjPlayGameLogic {

/// The root of a level's boards, with the board camera, the view of all boards together, and the background.
class MCardFather : public VAsyncGameObject {
public:
    /// Raised once, when the root is set up. If its template is missing, `hasLoadFailed` turns true instead.
    Event<> onEntityLoadFinish;

    MCardFather();

    // Both are empty until it is loaded.
    /// What the boards are put under.
    const Ref<Node>& layoutFather() const { return asyncGameObject(); }
    const Ref<Camera>& iCardCamera() const { return _iCardCamera; }

    void SetCameraPriority(int priority);
    /// Puts the view of all boards at that distance from them.
    void SetFocusTransform(float distance);

    void DoDestroy() override;

private:
    void InitGameObject() override;

    Ref<Camera> _iCardCamera;
    Ref<VirtualCamera> _virtualCamera;
    Ref<Node> _focusTf;
    Ref<RawImage> _bgRawImage;
};

namespace GLTools {

// The distance from which a view of `fov` degrees, bottom to top, takes in that much.
float CauculateCameraDistanceByWidth(const Camera& camera, float width, float fov);
float CauculateCameraDistanceByHeight(float height, float fov);

// How much such a view takes in at that distance.
float CauculateCameraHeight(float distance, float fov);
float CauculateCameraWidth(const Camera& camera, float distance, float fov);

// Each other's inverse. Here `width` and `height` count from the middle of the view, and the nearer edge decides.
float CauculateCameraFOV(const Camera& camera, float width, float height, float distance);
float CauculateCameraDistance(const Camera& camera, float width, float height, float fov);

}  // namespace GLTools

}  // namespace Menagerie::MahjPlayGameLogic
