/*
 * Gives the rules of CardState a body on the board. The constructor places the holder, LoadEntity
 * requests the pooled instance, and InitGameObject finds its parts and keeps it hidden until the
 * start animation. Until then tinting and outlining find no renderer and do nothing. The ways of
 * leaving end in Destroy, and DoDestroy restores the instance for its next user.
 */
#include "game/mahjong/tiles/i_card.h"

#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/constants/e_layer.h"
#include "game/foundation/tools/m_tools.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "game/mahjong/tiles/card_factory.h"
#include "game/mahjong/tiles/effects/glow_effects.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr Color kGreyColor{120 / 255.f, 120 / 255.f, 120 / 255.f, 1};
/// Pulls a matched tile's depth so far towards the camera that it never flies through a stack.
constexpr float kMatchedWriteZ = 0.9f;

constexpr float kDropHeight = 3;
constexpr float kDropSeconds = 0.8f;
constexpr float kFlipSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kPopScale = 1.2f;
constexpr float kSwellSeconds = 0.1f;

}  // namespace

ICard::ICard(MCardLayout& fatherLayOut, const CardState& dealt, Ref<Node> parent)
    : CardState(dealt), _fatherLayOut(fatherLayOut) {
    _gameobject->SetLayer(ELayer::MahjongCard);
    _gameobject->SetParent(parent);
    // Only the holder knows the cell. Animations of the instance run in the holder's space, where
    // zero is the place of rest.
    _gameobject->SetLocalPosition(cardPos().localPosition());
}

void ICard::LoadEntity() {
    LoadGameObject(CardFactory::GetTemplatePath(cardType()));
}

void ICard::InitGameObject() {
    VAsyncGameObject::InitGameObject();
    Node& instance = *asyncGameObject();
    instance.SetActive(false);

    // The instance has just been switched off, so the search must include inactive nodes.
    _collider = instance.GetInChildren<BoxCollider>(Search::IncludeInactive);
    _baseRenderer = instance.Find("rot/model")->Get<MeshRenderer>();
    // Kept before any outline can replace it, since both deselecting and DoDestroy go back to it.
    _baseNormalMaterial = _baseRenderer->sharedMaterial();
    SetMeshBySign();
    _isLoaded = true;
}

int ICard::GetColliderInstanceID() const {
    return _collider ? _collider->node().id() : 0;
}

void ICard::CloseBoxCollider() {
    if (_collider) _collider->SetEnabled(false);
}

// The look.

void ICard::SetMeshBySign() {
    // Without a row the mesh and the colour stay as they are.
    if (const CardsignRowData* row = GetMatSign(LogLevel::Warning)) {
        _baseRenderer->SetMesh(M::GLogicAssetModule().GetNormalMahjongMesh(row->index));
        SetMaterialColor();
    }
}

const CardsignRowData* ICard::GetMatSign(LogLevel whenMissing) const {
    const CardsignRowData* row = Tables::GetRow<CardsignRowData>(cardSign(), {});
    if (!row) Log::Write(whenMissing, fmt::format("花色表无法读取 = {}", cardSign()));
    return row;
}

void ICard::OnClickStateChanged() {
    SetMaterialColor();
}

Color ICard::tint() const {
    return isCanClick() ? kWhite : kGreyColor;
}

void ICard::SetMaterialColor() {
    if (const Ref<MeshRenderer> renderer = GetPreRenderer()) renderer->SetColor(tint());
}

std::shared_ptr<Material> ICard::GetClickedStateMat() const {
    return M::GLogicAssetModule().GetOutLineMat(EMahjongAsset::OUTLINE_NORMAL);
}

void ICard::SetMahjongOutLine(bool state) {
    const Ref<MeshRenderer> renderer = GetPreRenderer();
    if (!renderer) return;
    // If no material is found the renderer keeps the one it has.
    if (std::shared_ptr<Material> material = state ? GetClickedStateMat() : GetNormalMaterial()) {
        renderer->SetSharedMaterial(std::move(material));
    }
}

void ICard::ShowCollisionState() {
    if (_baseRenderer) _baseRenderer->values().SetFloat("_WriteZ", kMatchedWriteZ);
}

// The selection and the hint.

void ICard::ShowClickedEffect(bool state, int effectKey) {
    // The glow itself records whether the tile is selected, so a repeated call makes no second
    // glow and plays no second sound.
    if (isDestroyed() || state == (_clickedEffect != nullptr)) return;

    if (state) {
        _clickedEffect = MakeChild<MClickedEffect>(effectKey, ELayer::MahjongEffect);
        AttachGlow(*_clickedEffect, clickEffectPosition());
        PlayClickedAudio();
    } else {
        std::exchange(_clickedEffect, nullptr)->Destroy();
    }
    SetMahjongOutLine(state);
    MoveInstanceToLayer(state ? ELayer::MahjongEffect : ELayer::MahjongCard);
}

void ICard::ShowFindTipEffect(bool state, bool isGuide, int effectKey) {
    if (isDestroyed() || state == (_findTipsEffect != nullptr)) return;

    if (state) {
        _findTipsEffect = MakeChild<MTipsEffect>(effectKey, isGuide ? ELayer::MahjongEffect : ELayer::MahjongCard);
        AttachGlow(*_findTipsEffect, findTipPosition());
        if (isGuide) MoveInstanceToLayer(ELayer::MahjongEffect);
    } else {
        std::exchange(_findTipsEffect, nullptr)->Destroy();
        // A tile that is still selected stays on the raised layer when its hint ends.
        if (!_clickedEffect) MoveInstanceToLayer(ELayer::MahjongCard);
    }
}

void ICard::PlayClickedAudio() const {
    MTools::PlaySound(CAudioID::Mahjong_Click);
}

Vec3 ICard::clickEffectPosition() const {
    return {0, 0.05f, 0};
}

Vec3 ICard::findTipPosition() const {
    return {0, SizeY / 2, 0};
}

void ICard::AttachGlow(const VGameObject& glow, Vec3 position) {
    glow.gameobject()->SetParent(_gameobject);
    glow.gameobject()->SetLocalPosition(position);
}

void ICard::MoveInstanceToLayer(int layer) {
    if (asyncGameObject()) asyncGameObject()->SetLayerOfTree(layer);
}

// Animations.

void ICard::PlayAnimation(ECardAnim eCardAnim) {
    if (!asyncGameObject()) return;

    switch (eCardAnim) {
        case ECardAnim::Start: PlayStartAnimation(); break;
        case ECardAnim::Leave: PlayLeaveAniamtion(0); break;
        case ECardAnim::Shake:
            // A shake ends where it began, which must not be in mid-air.
            _drop.Complete();
            _cardAnim.Shake(asyncGameObject());
            break;
    }
}

void ICard::PlayStartAnimation() {
    MTools::PlaySound(CAudioID::Mahjong_Appear);
    const Ref<Node>& instance = asyncGameObject();
    instance->SetActive(true);
    // Starts 3 units above the cell and lands after 0.8 seconds. The tween is kept so that a shake
    // can finish it early.
    _drop = TweenLocalMove(*this, instance, kZero, kDropSeconds).From(kUp * kDropHeight);
    if (!flipsAtStart()) return;

    // Starts at 180 degrees and turns by another 180, so it is face up after 0.5 seconds, before
    // it lands.
    instance->SetLocalEulerAngles({0, 0, kFaceDownAngle});
    TweenLocalRotateBy(*this, instance, {0, 0, kFaceDownAngle}, kFlipSeconds);
}

void ICard::PlayLeaveAniamtion(float delay) {
    TweenScale(*this, asyncGameObject(), 0, kShrinkSeconds).SetDelay(delay).OnComplete([this] { Destroy(); });
}

void ICard::PlayPopAnimation(float shrinkSeconds) {
    if (isDestroyed()) return;
    // Scales the holder, so the glows attached to it shrink too. With a shrinkSeconds of 0.3 the
    // tile is gone after 0.4 seconds.
    Sequence(*this)
        .Append(TweenScale(*this, _gameobject, kPopScale, kSwellSeconds))
        .Append(TweenScale(*this, _gameobject, 0, shrinkSeconds))
        .Unscaled()
        .OnComplete([this] { Destroy(); });
}

// Leaving.

void ICard::RemoveObstacle(bool isShowEffect) {
    // A tile of this sort stays on the board as an ordinary one, and kinds with a look of their
    // own react in ChangeCardType. Other obstacles are taken out of the layout before they are
    // destroyed.
    if (RemoveType() == ObstacleRemoveType::SelfDeal) {
        ChangeCardType(ECardType::Normal, isShowEffect);
    } else if (IsObstacle()) {
        if (_fatherLayOut) _fatherLayOut->RemoveMahjCard(*this);
        Destroy();
    }
}

void ICard::DelayDestroy(int frameCount, float delaySeconds) {
    // The delay counts from this call, and a second call replaces both limits.
    _framesToDestroy = frameCount;
    _destroyedTime = Time::preciseTime() + delaySeconds;
    _isDelayDestroying = true;
}

void ICard::DoUpdate() {
    VAsyncGameObject::DoUpdate();
    DestroyByUpdate();
}

void ICard::DestroyByUpdate() {
    // The order of the tests matters: frames are counted only while a delay is running. A
    // frameCount of 2 goes to 1, 0 and then -1, so the third update is the first that can destroy
    // the tile, and only if the time has passed as well.
    if (!_isDelayDestroying || --_framesToDestroy >= 0 || Time::preciseTime() <= _destroyedTime) return;
    _isDelayDestroying = false;
    Destroy();
}

// The counterpart of SetMaterialColor, SetMahjongOutLine and ShowCollisionState. Whatever else a
// tile comes to change on a renderer has to be undone here, or it shows on the next tile that gets
// the instance.
void ICard::RestoreRenderer(const Ref<MeshRenderer>& renderer, const std::shared_ptr<Material>& material) {
    if (!renderer) return;
    renderer->SetSharedMaterial(material);
    renderer->SetColor(kWhite);
    renderer->values().SetFloat("_WriteZ", 0);
}

void ICard::DoDestroy() {
    // The shake is stopped before the pose is reset, so that it cannot move the instance
    // afterwards.
    _cardAnim.Stop();
    // CloseBoxCollider may have switched it off, and the next tile would then miss its taps.
    if (_collider) _collider->SetEnabled(true);
    RestoreRenderer(_baseRenderer, _baseNormalMaterial);
    if (_baseRenderer) _baseRenderer->SetMesh(nullptr);
    if (const Ref<Node>& instance = asyncGameObject()) {
        instance->ResetLocalPose();
        instance->SetActive(true);
    }

    // The instance may serve another tile before anyone has stopped reading this one.
    _collider = nullptr;
    _baseRenderer = nullptr;
    // Comes last, because the steps above still need the instance that this hands back.
    VAsyncGameObject::DoDestroy();
}

}  // namespace Menagerie::MahjPlayGameLogic
