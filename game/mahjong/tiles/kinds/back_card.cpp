/*
 * Turns a tile between back and face by rotating its instance about z. Selection, match and change
 * of type all go through CricleShow, which picks the side and tweens towards it.
 */
#include "game/mahjong/tiles/kinds/back_card.h"

#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/tools/m_tools.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr float kTurnSeconds = 0.3f;

}  // namespace

void BackCard::InitGameObject() {
    ICard::InitGameObject();
    // The type may have become ordinary before the instance arrived, so the side is read here and
    // set without a tween.
    _isShowingFront = cardType() == ECardType::Normal;
    circle(_isShowingFront ? 0 : kFaceDownAngle);
}

void BackCard::ShowClickedEffect(bool state, int effectKey) {
    ICard::ShowClickedEffect(state, effectKey);
    // A matched tile stays face up even when its selection ends.
    CricleShow(state || _isDeading);
}

void BackCard::ShowCollisionState() {
    ICard::ShowCollisionState();
    _isDeading = true;
    CricleShow(true);
}

void BackCard::ChangeCardType(ECardType newType, bool isShowEffect) {
    if (newType != ECardType::Normal) return;
    ICard::ChangeCardType(newType, isShowEffect);
    CricleShow(true);
}

void BackCard::PlayClickedAudio() const {
    MTools::PlaySound(cardType() == ECardType::Back ? CAudioID::Mahjong_BackCardReversal : CAudioID::Mahjong_Click);
}

void BackCard::CricleShow(bool state) {
    const bool showsFront = state || cardType() == ECardType::Normal;
    if (!asyncGameObject() || showsFront == _isShowingFront) return;

    _isShowingFront = showsFront;
    // The old turn must not go on writing the angle. The new one starts from the current angle, so
    // a tile caught at 90 turns back from there.
    _circleTween.Kill();
    const float end = showsFront ? 0 : kFaceDownAngle;
    _circleTween = TweenValue(*this, _turn, end, kTurnSeconds, [this](float angle) { circle(angle); });
}

void BackCard::circle(float angle) {
    _turn = angle;
    if (asyncGameObject()) asyncGameObject()->SetLocalEulerAngles({0, 0, angle});
}

}  // namespace Menagerie::MahjPlayGameLogic
