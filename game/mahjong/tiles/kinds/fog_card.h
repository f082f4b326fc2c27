#pragma once

#include "game/mahjong/tiles/i_card.h"

namespace Menagerie::MahjPlayGameLogic {

/// A tile under fog, which is locked until a sunshine pair or the clean booster lifts that.
class FogCard : public ICard {
public:
    using ICard::ICard;

    void ChangeCardType(ECardType newType, bool isShowEffect) override;
    /// Also lifts the fog's lock, which after a sunshine pair the board does.
    void RemoveObstacle(bool isShowEffect) override;
    void DoDestroy() override;

private:
    void InitGameObject() override;
    bool flipsAtStart() const override { return false; }

    void ShowIceState();
    void HideIceState();

    Ref<Node> _fogEffect;
};

}  // namespace Menagerie::MahjPlayGameLogic
