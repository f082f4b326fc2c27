/*
 * Moves the content by its anchored position, which follows the pointer during a drag and glides
 * by a velocity afterwards. `Advance` measures that velocity from the distance covered between its
 * calls, so that the motion carries on when the pointer lets go. Dragging and gliding both work
 * out the resting range afresh from the current rectangles; past its ends a drag meets the rubber
 * band, and a glide meets stronger friction and a spring. The viewport is reached through the
 * content, so nothing here can be measured until a content is set.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/render/camera.h"
#include "platform/scene/active_set.h"
#include "platform/scene/ref_fields.h"
#include "platform/ui/coordinates.h"

namespace Platform {
namespace {

const ComponentType<ScrollRect> kScrollRectType("ScrollRect");

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionPastEnd = 28;
constexpr float kSpring = 12;
constexpr float kVelocitySmoothing = 18;

// Exponential decay never quite reaches zero, so a glide slower than this, or an overshoot smaller
// than the distance below, snaps to rest.
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;
constexpr float kRubberGive = 0.55f;

/// How far the content follows a pull past its end: less and less, and never by the whole viewport.
float RubberBand(float pull, float viewLength) {
    if (viewLength <= 0) return 0;
    // In a view of 100, a pull of 100 moves the content 55 / 1.55 = 35.5 and one of 1000 only 550
    // / 6.5 = 84.6. The sign of the pull is kept.
    return pull * kRubberGive / (std::abs(pull) * kRubberGive / viewLength + 1);
}

}  // namespace

Vec2 ScrollRect::normalizedPosition() const {
    const Range range = restingRange();
    const Vec2 position = _content->anchoredPosition();
    // The highest position comes first because content moved furthest up and right shows its
    // bottom left, which counts as 0.
    return {InverseLerp(range.highest.x, range.lowest.x, position.x),
            InverseLerp(range.highest.y, range.lowest.y, position.y)};
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    const Range range = restingRange();
    Vec2 anchored = _content->anchoredPosition();
    anchored[axis] = glm::mix(range.highest[axis], range.lowest[axis], Clamp01(position));
    _content->SetAnchoredPosition(anchored);
    // Otherwise the next glide would carry the content away from the place just set.
    _velocity[axis] = 0;
}

// The press alone catches gliding content, even if no drag follows.
void ScrollRect::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    // The first pointer to drag keeps its hold until it ends; a second one is ignored.
    if (!_content || isDragging()) return;
    _draggingPointer = event.pointerId;
    // Measured from the press, so the first `OnDrag` also makes up the distance spent on
    // recognising the drag.
    _grabOffset = _content->anchoredPosition() - InViewport(event.pressPosition);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_content || _draggingPointer != event.pointerId) return;

    const Range range = restingRange();
    const Vec2 wanted = InViewport(event.position) + _grabOffset;
    // Unbounded content rests wherever it is wanted, which leaves the rubber band a pull of zero.
    const Vec2 resting = _isBounded ? glm::clamp(wanted, range.lowest, range.highest) : wanted;
    Vec2 position = _content->anchoredPosition();
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!_scrolls[axis]) continue;
        position[axis] = resting[axis] + RubberBand(wanted[axis] - resting[axis], viewport()->size()[axis]);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (_draggingPointer == event.pointerId) _draggingPointer.reset();
}

void ScrollRect::Fields(FieldVisitor& field) {
    field("content", _content);
    field("horizontal", _scrolls.x);
    field("vertical", _scrolls.y);
    field("inertia", _hasInertia);
    field("bounded", _isBounded);
}

void ScrollRect::Advance(float seconds) {
    if (!_content || seconds <= 0) return;

    if (!isDragging()) {
        // Needed without inertia too: a drag then adds no velocity, but content past its end still
        // has to spring back.
        Glide(seconds);
    } else if (_hasInertia) {
        const Vec2 latest = (_content->anchoredPosition() - _lastPosition) / seconds;
        // The weight follows the elapsed time, which evens out different frame rates. At 1/60 s,
        // exp(-0.3) = 0.74 of the old velocity stays and 0.26 comes from the latest.
        _velocity = glm::mix(latest, _velocity, std::exp(-kVelocitySmoothing * seconds));
    }

    const Vec2 position = _content->anchoredPosition();
    if (std::exchange(_lastPosition, position) != position) onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnEnable() {
    ActiveSet<ScrollRect>::Get().Add(*this);
}

void ScrollRect::OnDisable() {
    ActiveSet<ScrollRect>::Get().Remove(*this);
    // A disabled component is sent no `OnEndDrag`, so a hold kept here could outlast its drag and
    // block later ones.
    _draggingPointer.reset();
    StopMovement();
}

ScrollRect::Range ScrollRect::restingRange() const {
    const Node& content = _content->node();
    const Vec2 scale = content.localScale();
    const Vec2 anchor = Vec2(content.localPosition()) - _content->anchoredPosition();
    const Rect view = viewport()->rect();
    // The lowest position aligns the top right corners, the highest the bottom left ones. With
    // scale 1 and anchor 0, a view from 0 to 100 and content from 0 to 300 give -200 and 0.
    Range range{view.max() - _content->rect().max() * scale - anchor,
                view.min() - _content->rect().min() * scale - anchor};

    // Content that is shorter than the viewport rests on the side of its pivot.
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (range.lowest[axis] <= range.highest[axis]) continue;
        // In a view from 0 to 100, content 40 high with its pivot at 1 has the ends 100 and 40 and
        // rests at 100, against the top.
        const float rest = glm::mix(range.highest[axis], range.lowest[axis], _content->pivot()[axis]);
        range.lowest[axis] = range.highest[axis] = rest;
    }
    return range;
}

Vec2 ScrollRect::InViewport(Vec2 screenPoint) const {
    return ScreenToLocal(*viewport(), screenPoint, *CanvasCameraOf(node()));
}

void ScrollRect::Glide(float seconds) {
    const Range range = restingRange();
    Vec2 position = _content->anchoredPosition();
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (!_scrolls[axis] || std::abs(_velocity[axis]) < kRestingSpeed) _velocity[axis] = 0;
        if (!_scrolls[axis]) continue;

        position[axis] += _velocity[axis] * seconds;
        // `std::clamp` requires ends in order, which `restingRange` ensures by merging crossed
        // ones.
        const float resting = std::clamp(position[axis], range.lowest[axis], range.highest[axis]);
        const bool isPastEnd = _isBounded && resting != position[axis];
        _velocity[axis] *= std::exp(-(isPastEnd ? kFrictionPastEnd : kFriction) * seconds);
        if (!isPastEnd) continue;

        // At 1/60 s the spring leaves exp(-0.2) = 0.82 of the overshoot, so 50 units become 41.
        const float excess = (position[axis] - resting) * std::exp(-kSpring * seconds);
        position[axis] = std::abs(excess) < kRestingDistance ? resting : resting + excess;
    }
    _content->SetAnchoredPosition(position);
}

}  // namespace Platform
