#pragma once

#include "game/mahjong/tiles/i_card.h"

namespace Menagerie::MahjPlayGameLogic {

/// A slanted front that crosses the board and starts one animation on each tile that it reaches. Its board drives it.
class CardSweep : public VLogic {
public:
    /// Raised once, when the front is through. The last tiles may still be moving.
    Event<> onFinished;

    void PlayAnimation(const CardList& cards);
    void DoUpdate() override;

protected:
    struct Course {
        float begin = 0;
        float end = 0;
    };

    CardSweep(ECardAnim animation, float speed) : _animation(animation), _speed(speed) {}

    /// How far the front must have come to reach that place.
    virtual float DistanceTo(const MCardPos& position) const = 0;
    virtual Course FindCourse(const CardList& cards) const = 0;

private:
    /// Starts the tiles that the front has passed.
    void FindInLineCard();

    ECardAnim _animation;
    float _speed;
    CardList _waitingCards;
    float _front = 0;
    float _end = 0;
    bool _isBegin = false;
};

/// Drops the tiles of a new board from the bottom left, each layer a little after the one below. It waits until every
/// tile is loaded.
class MICardStartAnimatior : public CardSweep {
public:
    MICardStartAnimatior();

private:
    float DistanceTo(const MCardPos& position) const override;
    Course FindCourse(const CardList& cards) const override;
};

/// Shrinks the tiles away before a shuffle, from the bottom right and the upper layers first.
class MICardLeaveAnimator : public CardSweep {
public:
    MICardLeaveAnimator();

private:
    float DistanceTo(const MCardPos& position) const override;
    Course FindCourse(const CardList& cards) const override;
};

}  // namespace Menagerie::MahjPlayGameLogic
