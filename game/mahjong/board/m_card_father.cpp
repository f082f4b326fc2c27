/*
 * Loads the root that holds a level's boards, wires up its cameras and background, and does the
 * arithmetic between a camera's distance, its angle and what it takes in. The constructor starts
 * the load, `InitGameObject` fills the references and raises the event, and the setters do nothing
 * until then. The `GLTools` functions need no root and build on `CauculateCameraHeight`.
 */
#include "game/mahjong/board/m_card_father.h"

#include "game/foundation/constants/e_layer.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/virtual_camera.h"
#include "platform/ui/image.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

/// The distance at which the focus lies in the boards' plane.
constexpr float kRestDistance = 15;

}  // namespace

MCardFather::MCardFather() {
    _gameobject->SetLayer(ELayer::MahjongCard);
    LoadGameObject(MahjongAssetDefine::CARD_FATHER_PATH);
}

void MCardFather::InitGameObject() {
    VAsyncGameObject::InitGameObject();
    const Node& root = *asyncGameObject();

    _iCardCamera = root.Find("mahjongcamera")->Get<Camera>();
    for (const Ref<Camera>& camera : _iCardCamera->node().GetAllInChildren<Camera>()) {
        camera->SetAllowMSAA(Renderer::antiAliasing() > 0);
    }

    _bgRawImage = root.Find("Canvas/bgrawimage")->Get<RawImage>();
    _bgRawImage->SetTexture(M::GLogicAssetModule().GetGameBGTexture());

    _virtualCamera = root.Find("virtualcamera")->Get<VirtualCamera>();
    _focusTf = root.Find("visualfocus");
    // This is where `SetFocusTransform(16)` would put it, and it holds until a distance is set.
    _focusTf->SetLocalPosition(kUp);
    // Raised last, so that listeners find the cameras and the background in place.
    onEntityLoadFinish.Raise();
}

void MCardFather::SetCameraPriority(int priority) {
    // A priority set before the load is dropped, not remembered, so set it after
    // `onEntityLoadFinish`.
    if (_virtualCamera) _virtualCamera->SetPriority(priority);
}

void MCardFather::SetFocusTransform(float distance) {
    // A distance of 15 puts the focus at the origin, 20 puts it 5 up, and anything shorter puts it
    // below.
    if (_focusTf) _focusTf->SetLocalPosition(kUp * (distance - kRestDistance));
}

void MCardFather::DoDestroy() {
    if (_bgRawImage) _bgRawImage->SetTexture(nullptr);
    _iCardCamera = nullptr;
    VAsyncGameObject::DoDestroy();
}

float GLTools::CauculateCameraDistanceByWidth(const Camera& camera, float width, float fov) {
    return CauculateCameraDistanceByHeight(width / camera.aspect(), fov);
}

float GLTools::CauculateCameraDistanceByHeight(float height, float fov) {
    // The height seen grows in step with the distance, so dividing by the height at distance 1 is
    // enough. An angle of 0 sees no height and gives no finite distance.
    return height / CauculateCameraHeight(1, fov);
}

float GLTools::CauculateCameraHeight(float distance, float fov) {
    // Half the height is the distance times the tangent of half the angle: at distance 10 and 90
    // degrees, 2 * 10 * 1 = 20.
    return 2 * distance * std::tan(glm::radians(fov / 2));
}

float GLTools::CauculateCameraWidth(const Camera& camera, float distance, float fov) {
    return CauculateCameraHeight(distance, fov) * camera.aspect();
}

float GLTools::CauculateCameraFOV(const Camera& camera, float width, float height, float distance) {
    // With width 4, height 10 and aspect 0.5, the width allows 4 / 0.5 = 8, which is less than 10.
    // At distance 8 that gives 2 * atan(1) = 90 degrees.
    return 2 * glm::degrees(std::atan(std::min(height, width / camera.aspect()) / distance));
}

float GLTools::CauculateCameraDistance(const Camera& camera, float width, float height, float fov) {
    // Doubled because `CauculateCameraDistanceByHeight` takes the whole height, while these count
    // from the middle.
    return CauculateCameraDistanceByHeight(2 * std::min(height, width / camera.aspect()), fov);
}

}  // namespace Menagerie::MahjPlayGameLogic
