/*
 * Shakes a node with one looping tween at a time and remembers whether another shake was asked for
 * meanwhile.
 */
#include "game/mahjong/tiles/animation/i_card_animation.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr float kShakeStrength = 0.1f;
constexpr float kShakeSeconds = 0.08f;
// Four loops of 0.08 seconds make a shake of about 0.32 seconds.
constexpr int kShakeRepeats = 4;

}  // namespace

void ICardAnimation::Shake(Ref<Node> go) {
    _go = std::move(go);
    if (_shake) {
        _hasNextShake = true;
        return;
    }
    _shake = TweenShakePosition(*this, _go, kShakeStrength, kShakeSeconds).SetLoops(kShakeRepeats);
    _shake.OnComplete([this] { ShakeCompleted(); });
}

void ICardAnimation::ShakeCompleted() {
    // Emptied first, because Shake would otherwise take the finished tween for a running one and
    // merely queue again.
    _shake = {};
    if (std::exchange(_hasNextShake, false)) Shake(_go);
}

void ICardAnimation::Stop() {
    _shake.Kill();
    _hasNextShake = false;
}

}  // namespace Menagerie::MahjPlayGameLogic
