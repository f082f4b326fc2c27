/*
 * Plays a cleaning animation with its sounds and announces partway through which kinds of tile are
 * to go. The sounds are set off when the instance arrives; after that, the progress of the
 * animator decides when to announce and when to end.
 */
#include "game/mahjong/tiles/effects/clean_effect.h"

#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/tools/m_tools.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr float kWaterSoundDelay = 1.2f;
/// The share of the clip after which the wave hides the board.
constexpr float kShowTime = 0.5f;

}  // namespace

CleanEffect::CleanEffect(int key, std::vector<ECardType> removeTypeList)
    : BoardEffect(key, ELayer::MahjongEffect), _removeTypeList(std::move(removeTypeList)) {}

void CleanEffect::InitGameObject() {
    BoardEffect::InitGameObject();
    asyncGameObject()->SetActive(true);
    _animator = asyncGameObject()->Get<Animator>();
    MTools::PlaySound(CAudioID::Mahjong_CleanBubble);
    Delay(*this, kWaterSoundDelay, [] { MTools::PlaySound(CAudioID::Mahjong_CleanWater); });
}

bool CleanEffect::isComplete() const {
    // Without a controller there is no progress to follow, so the base class skips the show.
    return _animator && _animator->controller();
}

void CleanEffect::Play() {
    const float progress = _animator->currentState().normalizedTime;
    // Tested before the end: if a long frame jumps from 0.4 to 1.1, the tiles are still announced
    // before the effect goes.
    if (progress > kShowTime) Show();
    if (progress >= 1) Destroy();
}

void CleanEffect::Show() {
    if (!std::exchange(_hasShown, true)) onShow.Raise(_removeTypeList);
}

}  // namespace Menagerie::MahjPlayGameLogic
