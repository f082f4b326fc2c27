/*
 * Drives the firework's stages with timers and tweens. Cannon and rocket hang from the panel
 * camera's node and report through onLoaded, while the burst hands its tile to the layout. Rocket
 * and burst hide their instance once it is loaded, and Play polls their delay before it shows
 * them. Skip does a stage's duty to the outside, the event or the removal, without the animation.
 */
#include "game/mahjong/tiles/effects/firework_effects.h"

#include "framework/core/v.h"
#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/tools/m_tools.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/tiles/i_card.h"
#include "game/mahjong/ui/m_gaming_panel.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

/// In front of the in-level panel's camera.
constexpr Vec3 kCannonPosition{5.5f, -3.2f, 20};
constexpr Vec3 kCannonAngles{-90, 0, 0};
constexpr float kFocusSoundDelay = 1.1f;
constexpr float kCannonStaySeconds = 2.5f;
constexpr float kCannonSink = 5;
constexpr float kCannonSinkSeconds = 0.5f;

constexpr float kFlightSeconds = 0.5f;
constexpr float kDiveSeconds = 0.1f;
constexpr float kDiveAngle = 65;

constexpr float kBurstSeconds = 2;

void PlaceAtCannon(Node& holder) {
    holder.SetParent(V::Panel<MGamingPanel>()->camera()->node());
    holder.SetLocalPosition(kCannonPosition);
}

}  // namespace

MCannonEffect::MCannonEffect() : BoardEffect(MahjongAssetDefine::EFFECT_ARTILLERY, ELayer::UI) {
    PlaceAtCannon(*_gameobject);
    _gameobject->SetLocalEulerAngles(kCannonAngles);
}

void MCannonEffect::InitGameObject() {
    BoardEffect::InitGameObject();
    asyncGameObject()->SetActive(true);
    // Sinks from y -3.2 to -8.2, out of a view 10 units high. The delay and the sinking together
    // give the cannon a life of 3 seconds after loading.
    TweenLocalMoveY(*this, _gameobject, kCannonPosition.y - kCannonSink, kCannonSinkSeconds)
        .SetDelay(kCannonStaySeconds)
        .OnComplete([this] { Destroy(); });
    MTools::PlaySound(CAudioID::Mahjong_ConnonAppear);
    Delay(*this, kFocusSoundDelay, [] { MTools::PlaySound(CAudioID::Mahjong_ConnonFocus); });
    onLoaded.Raise();
}

MRocketEffect::MRocketEffect(Vec3 endValue, float delayTime)
    : BoardEffect(MahjongAssetDefine::EFFECT_ROCKET, ELayer::UI), _endValue(endValue), _delayTimer(delayTime) {
    PlaceAtCannon(*_gameobject);
}

void MRocketEffect::InitGameObject() {
    BoardEffect::InitGameObject();
    asyncGameObject()->SetActive(false);
}

void MRocketEffect::Play() {
    if (_isLaunched) {
        PointAlongFlight();
    } else if (_delayTimer.IsExpired()) {
        Launch();
    }
}

void MRocketEffect::Launch() {
    _isLaunched = true;
    asyncGameObject()->SetActive(true);
    // The holder flies the straight line while the instance hops inside it, so the two tweens
    // never write the same position. The depth stays the cannon's, and the z of the target is
    // ignored.
    TweenLocalMove(*this, _gameobject, {_endValue.x, _endValue.y, kCannonPosition.z}, kFlightSeconds);

    const float hopHeight = Random::Range(0.8f, 1.2f);
    const float hop = Random::Range(0, 2) == 0 ? hopHeight : -hopHeight;
    // Out in 0.25 seconds and back in 0.25, so the hop is over just as the holder arrives.
    TweenLocalMoveY(*this, asyncGameObject(), hop, kFlightSeconds / 2).SetLoops(2, Loop::Yoyo);

    // Starts at 0.4 seconds and ends at 0.5, together with the flight. Its completion is what
    // destroys the rocket.
    TweenValue(*this, 0, kDiveAngle, kDiveSeconds, [this](float angle) { _Xangle = angle; })
        .SetDelay(kFlightSeconds - kDiveSeconds)
        .OnComplete([this] {
            MTools::PlaySound(CAudioID::Mahjong_FireWork);
            Destroy();
        });
    onLoaded.Raise(kFlightSeconds);
}

void MRocketEffect::PointAlongFlight() {
    const Vec2 position(_gameobject->localPosition() + asyncGameObject()->localPosition());
    // The first call has no earlier position and falls back on the current one, which gives a zero
    // step and no turn.
    const Vec2 backwards = std::exchange(_lastPosition, position).value_or(position) - position;
    if (backwards == Vec2(0)) return;

    // The step points backwards, hence the added quarter turn. Flying straight up, it is (0, -1),
    // and -90 + 90 gives 0; flying right, it is (-1, 0), and 180 + 90 gives 270, where the tip's
    // sign is flipped.
    const float angle = glm::degrees(std::atan2(backwards.y, backwards.x)) + 90;
    asyncGameObject()->SetLocalEulerAngles({angle > 90 ? -_Xangle : _Xangle, 0, angle});
}

MFireWorkEffect::MFireWorkEffect(float delayTime, ICard& destoryICard, MCardLayout& cardLayout)
    : BoardEffect(MahjongAssetDefine::EFFECT_FIREWORK, ELayer::MahjongCard),
      _cardLayout(cardLayout),
      _destoryICard(destoryICard.SharedAs<ICard>()),
      _delayTimer(delayTime) {}

void MFireWorkEffect::InitGameObject() {
    BoardEffect::InitGameObject();
    asyncGameObject()->SetActive(false);
}

void MFireWorkEffect::Play() {
    // The timer's presence also marks that the burst has begun, so the tile is removed only on the
    // call that creates it.
    if (_destroyTimer) {
        if (_destroyTimer->IsExpired()) Destroy();
    } else if (_delayTimer.IsExpired()) {
        asyncGameObject()->SetActive(true);
        _destroyTimer.emplace(kBurstSeconds);
        RemoveCard();
    }
}

void MFireWorkEffect::RemoveCard() {
    // The effect lets go of the tile first, so that DoDestroy does not destroy one that the layout
    // has already been given.
    const std::shared_ptr<ICard> card = std::exchange(_destoryICard, nullptr);
    if (_cardLayout) _cardLayout->FireWorkRemoveCard(*card);
}

void MFireWorkEffect::DoDestroy() {
    // Still held only if the effect ends before its burst; the tile then goes with it.
    if (_destoryICard) _destoryICard->Destroy();
    BoardEffect::DoDestroy();
}

}  // namespace Menagerie::MahjPlayGameLogic
