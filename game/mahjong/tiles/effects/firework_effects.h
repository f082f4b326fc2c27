#pragma once

#include <optional>

#include "framework/core/v_timer.h"
#include "game/mahjong/tiles/effects/board_effect.h"

namespace Menagerie::MahjPlayGameLogic {

// The firework booster has three stages: a cannon, a rocket for each tile, and a burst on that tile. Cannon and rockets
// stand before the in-level panel's camera, whose view is 10 units high.

class ICard;
class MCardLayout;

class MCannonEffect : public BoardEffect {
public:
    /// Raised once, when the rockets are to be made.
    Event<> onLoaded;

    MCannonEffect();

private:
    void InitGameObject() override;
    void Skip() override { onLoaded.Raise(); }
};

class MRocketEffect : public BoardEffect {
public:
    /// Raised once, at the launch, with the seconds of the flight.
    Event<float> onLoaded;

    /// Waits `delayTime` seconds in the cannon, and then flies to the x and y of `endValue`.
    MRocketEffect(Vec3 endValue, float delayTime);

private:
    void InitGameObject() override;
    void Play() override;
    void Skip() override { onLoaded.Raise(0); }
    void Launch();
    void PointAlongFlight();

    Vec3 _endValue;
    VTimer _delayTimer;
    bool _isLaunched = false;
    std::optional<Vec2> _lastPosition;
    float _Xangle = 0;  ///< It tips over towards the board at the end.
};

class MFireWorkEffect : public BoardEffect {
public:
    /// Bursts after `delayTime` seconds, and has the board remove the tile then.
    MFireWorkEffect(float delayTime, ICard& destoryICard, MCardLayout& cardLayout);

    void DoDestroy() override;

private:
    void InitGameObject() override;
    void Play() override;
    void Skip() override { RemoveCard(); }
    void RemoveCard();

    Ref<MCardLayout> _cardLayout;
    std::shared_ptr<ICard> _destoryICard;
    VTimer _delayTimer;
    std::optional<VTimer> _destroyTimer;
};

}  // namespace Menagerie::MahjPlayGameLogic
