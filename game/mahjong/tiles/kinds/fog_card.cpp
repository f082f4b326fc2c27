/*
 * Covers a tile with ice and thaws it when its type changes. The ice belongs to the pooled
 * instance, so DoDestroy puts its parts back before the base class returns it.
 */
#include "game/mahjong/tiles/kinds/fog_card.h"

#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/tools/m_tools.h"
#include "game/mahjong/board/m_card_layout.h"
#include "platform/anim/animator.h"

namespace Menagerie::MahjPlayGameLogic {

void FogCard::InitGameObject() {
    ICard::InitGameObject();
    _fogEffect = asyncGameObject()->Find("effect_ice");
    // The type may have changed before the instance arrived, in which case the ice never shows.
    _fogEffect->SetActive(cardType() == ECardType::Fog);
    ShowIceState();
}

void FogCard::ChangeCardType(ECardType newType, bool isShowEffect) {
    if (newType == cardType()) return;

    ICard::ChangeCardType(newType, isShowEffect);
    // Before loading only the type changes, and InitGameObject then acts on it.
    if (!_fogEffect) return;

    if (isShowEffect) {
        HideIceState();
    } else {
        _fogEffect->SetActive(false);
    }
}

void FogCard::RemoveObstacle(bool isShowEffect) {
    ICard::RemoveObstacle(isShowEffect);
    if (_fatherLayOut) _fatherLayOut->ChangeCardClickState(*this, true, positionKey(), ECardType::Fog);
}

void FogCard::ShowIceState() {
    _fogEffect->Find("mahjong (1)")->SetActive(true);
    _fogEffect->Find("Particle System")->SetActive(false);
}

void FogCard::HideIceState() {
    MTools::PlaySound(CAudioID::Mahjong_IceThaw);
    _fogEffect->Get<Animator>()->Play("effect_ice");
}

void FogCard::DoDestroy() {
    // The thaw's clip may have left the ice in another state.
    if (_fogEffect) ShowIceState();
    _fogEffect = nullptr;
    ICard::DoDestroy();
}

}  // namespace Menagerie::MahjPlayGameLogic
