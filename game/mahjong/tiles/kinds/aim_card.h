#pragma once

#include "game/mahjong/tiles/i_card.h"

namespace Menagerie::MahjPlayGameLogic {

/// One of the two targets, which show the level's animal.
class AIMCard : public ICard {
public:
    using ICard::ICard;

private:
    void OnCreate() override;
    std::shared_ptr<Material> GetClickedStateMat() const override;
    void SetMeshBySign() override;
};

}  // namespace Menagerie::MahjPlayGameLogic
