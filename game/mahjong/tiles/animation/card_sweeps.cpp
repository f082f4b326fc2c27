/*
 * Moves a front over the board and starts the animation of the tiles it has passed. PlayAnimation
 * copies the tiles and asks the subclass for the course; DoUpdate then advances the front by the
 * elapsed time and reports the end. The subclasses supply the animation, the speed and the measure
 * of distance.
 */
#include "game/mahjong/tiles/animation/card_sweeps.h"

#include "platform/core/time.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

/// Rows that a front leans over for each column.
constexpr float kSlope = 0.6f;

// The start sweep is measured in columns.
constexpr float kStartSpeed = 30;
// At 30 columns a second, 6 columns hold a layer back by 0.2 seconds against the one below.
constexpr float kStartLayerDelay = 6;

// The leave sweep is measured in rows.
constexpr float kLeaveSpeed = 15;
constexpr float kLeaveLayerLead = 0.5f;

}  // namespace

void CardSweep::PlayAnimation(const CardList& cards) {
    // An empty board gets the zero course, because taking the minimum and maximum of an empty list
    // is undefined.
    const Course course = cards.empty() ? Course{} : FindCourse(cards);
    _waitingCards = cards;
    _front = course.begin;
    _end = course.end;
    _isBegin = true;
}

void CardSweep::DoUpdate() {
    VLogic::DoUpdate();
    // A tile destroyed before it was loaded does not count as loading, or the sweep would wait for
    // it forever.
    const auto isLoading = [](const auto& card) { return !card->isLoaded() && !card->isDestroyed(); };
    if (!_isBegin || std::ranges::any_of(_waitingCards, isLoading)) return;

    _front += Time::deltaTime() * _speed;
    FindInLineCard();

    if (_front <= _end) return;
    // Cleared before the event, so that a handler may start the next sweep without having it
    // switched off again here.
    _isBegin = false;
    onFinished.Raise();
}

void CardSweep::FindInLineCard() {
    const auto isReached = [this](const auto& card) { return DistanceTo(card->cardPos()) < _front; };
    for (const auto& card : _waitingCards) {
        if (isReached(card)) card->PlayAnimation(_animation);
    }
    // The front has not moved since the loop, so the same test drops the tiles just started and
    // they are not started again.
    std::erase_if(_waitingCards, isReached);
}

MICardStartAnimatior::MICardStartAnimatior() : CardSweep(ECardAnim::Start, kStartSpeed) {}

float MICardStartAnimatior::DistanceTo(const MCardPos& position) const {
    // Column 3, row 6, layer 1 lies at 3 + 10 + 6 = 19.
    return position.X + position.Y / kSlope + kStartLayerDelay * position.Z;
}

CardSweep::Course MICardStartAnimatior::FindCourse(const CardList& cards) const {
    std::optional<int> firstColumn;
    int topLayer = 0;
    for (const auto& card : cards) {
        const MCardPos& position = card->cardPos();
        if (position.Z == 0) firstColumn = std::min(firstColumn.value_or(position.X), position.X);
        topLayer = std::max(topLayer, position.Z);
    }
    // The end is the far corner of a full board at the top layer in use, so a sparse board takes
    // as long as a full one.
    return {static_cast<float>(firstColumn.value_or(0)), DistanceTo({MaxColumn - 1, MaxRow - 1, topLayer})};
}

MICardLeaveAnimator::MICardLeaveAnimator() : CardSweep(ECardAnim::Leave, kLeaveSpeed) {}

float MICardLeaveAnimator::DistanceTo(const MCardPos& position) const {
    // Higher columns and layers lower the distance: column 5, row 2, layer 1 gives 2 - 3 - 0.5 =
    // -1.5, so a course may begin below zero.
    return position.Y - kSlope * position.X - kLeaveLayerLead * position.Z;
}

CardSweep::Course MICardLeaveAnimator::FindCourse(const CardList& cards) const {
    const auto distanceOf = [this](const auto& card) { return DistanceTo(card->cardPos()); };
    const auto [first, last] = std::ranges::minmax(cards, {}, distanceOf);
    return {distanceOf(first), distanceOf(last) + 1};
}

}  // namespace Menagerie::MahjPlayGameLogic
