#pragma once

#include "game/mahjong/tiles/i_card.h"

namespace Menagerie::MahjPlayGameLogic {

/// A face-down tile. It shows its face while it is selected, and for good once it is matched or cleaned.
class BackCard : public ICard {
public:
    using ICard::ICard;

    void ShowClickedEffect(bool state, int effectKey) override;
    void ShowCollisionState() override;
    void ChangeCardType(ECardType newType, bool isShowEffect) override;

private:
    void InitGameObject() override;
    void PlayClickedAudio() const override;
    bool flipsAtStart() const override { return false; }

    void CricleShow(bool state);
    /// Sets how far it is turned over.
    void circle(float angle);

    bool _isDeading = false;
    bool _isShowingFront = false;
    float _turn = 0;
    Tween _circleTween;
};

}  // namespace Menagerie::MahjPlayGameLogic
