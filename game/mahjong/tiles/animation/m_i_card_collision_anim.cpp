/*
 * Flies a matched pair together and then does what the kind of its first tile calls for.
 * PlanCourse fixes the meeting point and, for an ordinary pair, a way out; the two tiles then
 * follow mirrored tweens towards it. The time until they touch comes back from the flight and sets
 * when the sounds, the sunshine effect and the notice to the level happen.
 */
#include "game/mahjong/tiles/animation/m_i_card_collision_anim.h"

#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/tools/m_tools.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/tiles/effects/collision_effects.h"
#include "game/mahjong/tiles/i_card.h"
#include "platform/core/random.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

/// The side from which a tile flies in, as the sign of its x.
enum class CrashState { LeftOutX = -1, RightOutX = 1 };

// The tiles swing apart and upwards, and then dash together.
constexpr float kSwing = 2;
constexpr float kLift = 2;
constexpr float kSwingSeconds = 0.25f;
constexpr float kDashSecondsPerUnit = 0.05f;
constexpr float kShortestDashSeconds = 0.15f;
constexpr float kLongDash = 8;

// They rest, hop up the screen and fall out of its bottom.
constexpr float kRestSeconds = 0.2f;
constexpr float kHop = 0.8f;
constexpr float kHopSeconds = 0.24f;
constexpr float kFallSeconds = 0.56f;
constexpr float kOutHeightOverLayers = 3;
constexpr float kOutZ = -8;

constexpr int kDestroyFrames = 120;
constexpr float kDestroySeconds = 2;
constexpr float kSunshineShrinkDelay = 0.1f;
constexpr float kTargetPopDelay = 0.5f;
constexpr float kTargetShrinkSeconds = 0.5f;

struct Course {
    Vec3 centerPosition;
    std::optional<Vec3> outPos;  ///< None for a pair that stays where it meets.
};

Course PlanCourse(ECardType type, Vec3 middle, int maxlayer) {
    // Sunshine and target pairs meet in the middle of the board, at their mean height, and get no
    // way out.
    if (type == ECardType::SunShine || type == ECardType::AIMCard) return {{0, middle.y, 0}, std::nullopt};

    const bool goesRight = Random::Range(0, 100) >= 50;
    // The offset is at least 2 to either side, so a pair does not drop straight down.
    const float sideOffset = goesRight ? Random::Range(2.f, 5.f) : Random::Range(-5.f, -2.f);
    return {middle, Vec3(middle.x + sideOffset, maxlayer + kOutHeightOverLayers, kOutZ)};
}

/// Gives the seconds until the tile touches its partner.
float PlayNormalCardAnimation(ICard& card, const Course& course, CrashState side) {
    const Ref<Node>& holder = card.gameobject();
    const float sign = static_cast<float>(side);
    const float swingX = holder->localPosition().x + kSwing * sign;
    // Each tile stops SizeX to its own side of the centre, so the two end up side by side and not
    // in the same place.
    const float touchX = course.centerPosition.x + SizeX * sign;
    const float dash = std::abs(touchX - swingX);
    // A dash of 4 units takes 0.2 seconds; below 3 units the minimum of 0.15 applies.
    const float dashSeconds = std::max(kShortestDashSeconds, dash * kDashSecondsPerUnit);
    // Both values are below the earliest possible collision at 0.25 + 0.15 = 0.4 seconds, so the
    // tiles are level with each other before they touch.
    const float alignSeconds = dash >= kLongDash ? 0.35f : 0.3f;
    const float collisionTime = kSwingSeconds + dashSeconds;

    const Sequence flight(card);
    flight.Append(TweenLocalMoveX(card, holder, swingX, kSwingSeconds))
        .Append(TweenLocalMoveX(card, holder, touchX, dashSeconds).SetEase(Ease::InOutQuad))
        .Insert(0, TweenLocalMoveZ(card, holder, course.centerPosition.z, alignSeconds).SetEase(Ease::InSine))
        .Insert(0, TweenLocalMoveY(card, holder, course.centerPosition.y + kLift, kSwingSeconds));
    if (course.outPos) {
        const float bounceTime = collisionTime + kRestSeconds;
        // The order matters here: the hop becomes the end of the sequence, and the fall is
        // appended right behind it. If the longer x and y moves were inserted first, the fall
        // would start after them. As it stands, all three end together, 0.24 + 0.56 = 0.8 seconds
        // after the bounce begins.
        flight.Insert(bounceTime, TweenLocalMoveZ(card, holder, course.centerPosition.z + kHop, kHopSeconds))
            .Append(TweenLocalMoveZ(card, holder, course.outPos->z, kFallSeconds).SetEase(Ease::InOutQuad))
            .Insert(bounceTime,
                    TweenLocalMoveX(card, holder, course.outPos->x + SizeX * sign, kHopSeconds + kFallSeconds))
            .Insert(bounceTime, TweenLocalMoveY(card, holder, course.outPos->y, kHopSeconds + kFallSeconds));
    }
    // The flight runs on unscaled time, so slow motion does not stretch it.
    flight.Unscaled();

    // The destruction is booked along with the flight. With the shortest dash, a flight that
    // leaves the screen lasts 0.4 + 0.2 + 0.8 = 1.4 seconds.
    card.DelayDestroy(kDestroyFrames, kDestroySeconds);
    return collisionTime;
}

float FlyTogether(ICard& card1, ICard& card2, int maxlayer) {
    const Vec3 position1 = card1.gameobject()->localPosition();
    const Vec3 position2 = card2.gameobject()->localPosition();
    // Planned once for both tiles, because the way out is random and two plans would send them
    // apart.
    const Course course = PlanCourse(card1.cardType(), (position1 + position2) / 2.f, maxlayer);

    // Tiles with the same x still get different sides: the first counts as the left one.
    const bool isFirstLeft = position1.x <= position2.x;
    PlayNormalCardAnimation(card1, course, isFirstLeft ? CrashState::LeftOutX : CrashState::RightOutX);
    // An ordinary pair meets halfway, so both dashes are equally long and one time stands for
    // both.
    return PlayNormalCardAnimation(card2, course, isFirstLeft ? CrashState::RightOutX : CrashState::LeftOutX);
}

void Shine(MCardLayout& cardLayout, ICard& card1, ICard& card2) {
    MTools::PlaySound(CAudioID::Mahjong_SunCollision);
    cardLayout.RemoveMahjCard(card1, card2);
    cardLayout.AddFullScreenEffect(Make<MSunShineEffect>(), kZero);
    card1.PlayLeaveAniamtion(kSunshineShrinkDelay);
    card2.PlayLeaveAniamtion(kSunshineShrinkDelay);
}

}  // namespace

void MICardCollisionAnim::PlayNormalCollisionAnim(MCardLayout& cardLayout, ICard& card1, ICard& card2, int maxlayer) {
    if (card1.isDestroyed() || card2.isDestroyed()) return;
    const float collisionTime = FlyTogether(card1, card2, maxlayer);

    if (card1.cardType() == ECardType::SunShine) {
        // The flight has already booked the destruction of the tiles, so the callback holds them
        // by shared pointers to keep the objects alive until the collision.
        Delay(cardLayout, collisionTime,
              [&cardLayout, first = card1.SharedAs<ICard>(), second = card2.SharedAs<ICard>()] {
                  Shine(cardLayout, *first, *second);
              });
        return;
    }

    cardLayout.RemoveMahjCard(card1, card2);
    if (card1.cardType() != ECardType::AIMCard) {
        Delay(cardLayout, collisionTime, [] { MTools::PlaySound(CAudioID::Mahjong_Collision); });
        return;
    }

    // The level is looked up when the tiles collide, not when the pair is matched.
    Delay(cardLayout, collisionTime, [] {
        MTools::PlaySound(CAudioID::Mahjong_AIMCollision);
        MGamePlaySingle::Current().OnAimCardMatchedCallBack();
    });
    // The target tiles have no way out, so they shrink where they met: from 0.5 seconds after the
    // collision, for another 0.5 seconds.
    for (ICard* card : {&card1, &card2}) {
        Delay(*card, collisionTime + kTargetPopDelay, [card] { card->PlayPopAnimation(kTargetShrinkSeconds); });
    }
}

}  // namespace Menagerie::MahjPlayGameLogic
