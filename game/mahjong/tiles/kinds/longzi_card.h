#pragma once

#include "game/mahjong/tiles/i_card.h"

namespace Platform {
class Animator;
}

namespace Menagerie::MahjPlayGameLogic {

/// A cage. It locks the tiles around it until a key opens it.
class LongziCard : public ICard {
public:
    using ICard::ICard;

    /// Pauses the level while the key flies in and the cage opens. Then both tiles leave the board, and the level goes
    /// on and looks for a stalemate.
    void PlayUnLockAnim(ICard& keyCard);

    void ShowClickedEffect(bool state, int effectKey) override;
    void DoUpdate() override;
    void DoDestroy() override;

protected:
    void InitGameObject() override;
    void OnClickStateChanged() override;
    Vec3 clickEffectPosition() const override;
    Vec3 findTipPosition() const override;

private:
    void TintCage(const Color& color);
    void FlyKeyFrom(Vec3 worldPosition);
    /// Turns the key in the lock.
    void rorate();
    void PlayUnLockAnim2();
    void FinishOpening();

    Ref<Node> _keyTransform;
    Ref<Animator> _cageAnimator;
    Ref<Node> _rot;
    Ref<Node> _lockObj;
    Ref<ICard> _contactKeyCard;
    bool _isPlayAniming = false;
};

}  // namespace Menagerie::MahjPlayGameLogic
