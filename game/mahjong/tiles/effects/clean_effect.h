#pragma once

#include <vector>

#include "game/mahjong/board/rules/e_card_type.h"
#include "game/mahjong/tiles/effects/board_effect.h"

namespace Platform {
class Animator;
}

namespace Menagerie::MahjPlayGameLogic {

/// The wave of the clean booster.
class CleanEffect : public BoardEffect {
public:
    /// Raised once, halfway through, with the kinds to wash away.
    Event<const std::vector<ECardType>&> onShow;

    CleanEffect(int key, std::vector<ECardType> removeTypeList);

private:
    void InitGameObject() override;
    bool isComplete() const override;
    void Play() override;
    void Skip() override { Show(); }
    void Show();

    std::vector<ECardType> _removeTypeList;
    Ref<Animator> _animator;
    bool _hasShown = false;
};

}  // namespace Menagerie::MahjPlayGameLogic
