#pragma once

#include "framework/assets/objects/v_async_game_object.h"
#include "game/foundation/constants/e_layer.h"
#include "game/foundation/menagerie.h"

namespace Menagerie::MahjPlayGameLogic {

/// A booster's effect: the template of an Effect row, on one layer. The level waits for these, so one that cannot be
/// shown logs that, does its work on the board at once and destroys itself.
class BoardEffect : public VAsyncGameObject {
public:
    void DoUpdate() final;

protected:
    BoardEffect(int effectKey, int layer);

    /// Each frame once the instance has arrived.
    virtual void Play() {}
    /// Does without the show whatever the board waits for.
    virtual void Skip() = 0;
    /// False for an instance that lacks what the effect needs.
    virtual bool isComplete() const { return true; }

private:
    int _effectKey;
    bool _hasTemplate = false;
};

}  // namespace Menagerie::MahjPlayGameLogic
