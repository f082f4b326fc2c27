/*
 * Plays the opening of a caged tile by a key tile, then takes both off the board. PlayUnLockAnim
 * pauses the board and sends the key, rorate turns it in the lock, PlayUnLockAnim2 starts the
 * clip, and DoUpdate waits for its end. Each step starts the next, and the board stays paused
 * until FinishOpening.
 */
#include "game/mahjong/tiles/kinds/longzi_card.h"

#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/constants/e_layer.h"
#include "game/foundation/tools/m_tools.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr char kOpeningState[] = "mahjong_longzi";
/// How far the bars stand above a plain tile.
constexpr float kCageHeight = 0.2f;

constexpr float kShrinkSeconds = 0.2f;
constexpr float kKeyLift = 0.8f;
/// As it lies in the picture on the key tile.
constexpr Vec3 kKeyRestAngles{0, 25, 0};
constexpr float kAimSeconds = 0.2f;
constexpr float KeyTime = 0.5f;
constexpr float kApproachStart = 0.3f;
constexpr Vec3 kKeyhole{0, 0.4f, -0.2f};
constexpr Vec3 kKeyInLockAngles{-90, 90, 0};
constexpr float kSinkSeconds = 0.2f;
constexpr float kTurnSeconds = 0.4f;

/// The angles at which a key that lies there points its tip at the origin, with its teeth down the screen.
Vec3 AimAtOrigin(Vec3 from) {
    // Only x and z count. A key at x 2, z 0 has heading 90 and no roll; at x -2 the heading is
    // -90, which becomes 270 and gets the roll of 179.
    float heading = glm::degrees(std::atan2(from.x, from.z));
    if (heading < 0) heading += 360;
    return {0, heading, heading > 180 ? 179 : 0};
}

}  // namespace

Vec3 LongziCard::clickEffectPosition() const {
    return {0, 0.3f, -0.02f};
}

Vec3 LongziCard::findTipPosition() const {
    return ICard::findTipPosition() + kUp * kCageHeight;
}

void LongziCard::InitGameObject() {
    ICard::InitGameObject();
    const Node& instance = *asyncGameObject();
    _cageAnimator = instance.Get<Animator>();
    _keyTransform = instance.Find("MoveKey");
    _rot = instance.Find("rot");
    _lockObj = instance.Find("rot/lock");
    _keyTransform->SetActive(false);
    // A change of state before loading found no cage to tint, so the current tint is applied now.
    TintCage(tint());
}

void LongziCard::OnClickStateChanged() {
    // The tile's own model also lies under "rot", so this covers it and the base version need not
    // be called.
    TintCage(tint());
}

void LongziCard::TintCage(const Color& color) {
    if (!_rot) return;
    for (const Ref<Drawable>& part : _rot->GetAllInChildren<Drawable>(Search::IncludeInactive)) part->SetColor(color);
}

void LongziCard::ShowClickedEffect(bool state, int effectKey) {
    ICard::ShowClickedEffect(state, effectKey);
    // The selection ends as the key sets out, and must not take that down among the tiles.
    if (_keyTransform) _keyTransform->SetLayerOfTree(ELayer::MahjongEffect);
}

void LongziCard::PlayUnLockAnim(ICard& keyCard) {
    // Kept for FinishOpening, which removes the key tile from the layout, and for DoDestroy, which
    // destroys it.
    _contactKeyCard = keyCard;
    MGamePlaySingle::Current().PauseBoard(true);
    MTools::PlaySound(CAudioID::Mahjong_ShowKey);

    TweenScale(keyCard, keyCard.asyncGameObject(), 0, kShrinkSeconds);
    // Only the model shrinks, and the cage stays for the clip. DoDestroy sets this scale back to
    // 1.
    TweenScale(*this, _baseRenderer->node(), 0, kShrinkSeconds);
    FlyKeyFrom(keyCard.gameobject()->position());
}

void LongziCard::FlyKeyFrom(Vec3 worldPosition) {
    _keyTransform->SetActive(true);
    _keyTransform->SetLayerOfTree(ELayer::MahjongEffect);
    // Placed in world space over the key tile. This must come before the sequence is built, which
    // reads the resulting local position to aim the key.
    _keyTransform->SetPosition(worldPosition + kUp * kKeyLift);
    _keyTransform->SetLocalEulerAngles(kKeyRestAngles);

    // The aim takes 0 to 0.2 seconds, x runs from 0.2 to 0.7 and z from 0.3 to 0.8. The overlap
    // bends the path, and rorate follows at 0.8.
    Sequence(*this)
        .Append(TweenLocalRotate(*this, _keyTransform, AimAtOrigin(_keyTransform->localPosition()), kAimSeconds))
        .Append(TweenLocalMoveX(*this, _keyTransform, kKeyhole.x, KeyTime))
        .Insert(kApproachStart, TweenLocalMoveZ(*this, _keyTransform, kKeyhole.z, KeyTime))
        .OnComplete([this] { rorate(); });
}

void LongziCard::rorate() {
    const Vec3 angles = _keyTransform->localEulerAngles();
    // Drops the roll that AimAtOrigin may have given, so that the turn into the lock starts
    // without it.
    _keyTransform->SetLocalEulerAngles({angles.x, angles.y, 0});
    TweenLocalMoveY(*this, _keyTransform, kKeyhole.y, kSinkSeconds);
    // The turn outlasts the sinking, 0.4 seconds against 0.2, so the chain goes on from the turn.
    TweenLocalRotate(*this, _keyTransform, kKeyInLockAngles, kTurnSeconds).OnComplete([this] { PlayUnLockAnim2(); });
}

void LongziCard::PlayUnLockAnim2() {
    MTools::PlaySound(CAudioID::Mahjong_UnlockLongZi);
    // Without the clip nothing would hide the cage, and DoUpdate would wait for ever with the
    // board paused. The tiles are therefore removed at once.
    if (!_cageAnimator || !_cageAnimator->HasState(kOpeningState)) {
        Log::Error("The cage tile has no animator with the state \"{}\"", kOpeningState);
        FinishOpening();
        return;
    }
    _keyTransform->SetActive(false);
    _cageAnimator->Play(kOpeningState);
    _isPlayAniming = true;
}

void LongziCard::DoUpdate() {
    ICard::DoUpdate();
    // The clip hides both at its end.
    if (_isPlayAniming && !_rot->activeSelf() && !_lockObj->activeSelf()) FinishOpening();
}

void LongziCard::FinishOpening() {
    _isPlayAniming = false;
    // Both tiles leave the layout before CheckIsAlive, so that the check does not count them.
    // Destroy comes last and takes the key tile along through DoDestroy.
    _fatherLayOut->RemoveMahjCard(*this);
    if (_contactKeyCard) {
        _fatherLayOut->RemoveMahjCard(*_contactKeyCard);
    } else {
        Log::Error("_contactKeyCard == null 不合理");
    }
    MGamePlaySingle::Current().PauseBoard(false);
    MGamePlaySingle::Current().CheckIsAlive();
    Destroy();
}

void LongziCard::DoDestroy() {
    _isPlayAniming = false;
    if (_contactKeyCard) _contactKeyCard->Destroy();
    // Null if the instance never arrived. Otherwise the clip may have hidden both nodes and the
    // unlocking may have shrunk the model, which the next tile must not inherit.
    if (_rot) {
        TintCage(kWhite);
        _rot->SetActive(true);
        _lockObj->SetActive(true);
        _baseRenderer->node().SetLocalScale(1);
    }
    // Later calls to TintCage and ShowClickedEffect test these and leave the returned instance
    // alone.
    _rot = _keyTransform = nullptr;
    ICard::DoDestroy();
}

}  // namespace Menagerie::MahjPlayGameLogic
