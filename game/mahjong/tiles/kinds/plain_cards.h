#pragma once

#include "game/mahjong/tiles/i_card.h"

namespace Menagerie::MahjPlayGameLogic {

// The kinds that differ from an ordinary tile in little but their face.

class NormalCard : public ICard {
public:
    using ICard::ICard;
};

class KeyCard : public ICard {
public:
    using ICard::ICard;
};

class SunShineCard : public ICard {
public:
    using ICard::ICard;

    /// Without its effect it leaves the fog where it is.
    void RemoveObstacle(bool isShowEffect) override {
        _isAffecter = isShowEffect;
        ICard::RemoveObstacle(isShowEffect);
    }
};

}  // namespace Menagerie::MahjPlayGameLogic
