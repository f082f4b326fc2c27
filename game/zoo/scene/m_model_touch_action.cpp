/*
 * Sorts a press on an object into a tap, a long press or neither, by its duration and by how far
 * the pointer strays. OnMouseDown stamps the press, OnMouseOver checks it while the pointer stays
 * over the object, and EndPress closes it. An empty _pressTime means that no press is pending, so
 * a release after a long press raises nothing.
 */
#include "game/zoo/scene/m_model_touch_action.h"

#include "platform/core/time.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"

namespace Menagerie {
namespace {

constexpr double kLongestTapSeconds = 0.2;
constexpr double kProgressFromSeconds = 0.1;
constexpr double kLongPressSeconds = 0.6;
/// This share of the screen's width bounds the *square* of how far a still pointer may stray.
constexpr double kToleranceOfWidth = 0.16;

}  // namespace

void MModelTouchAction::OnMouseDown() {
    _pressTime = Time::preciseTime();
    _enterTouchPos = Input::mousePosition();
    onMouseEnter.Raise();
}

void MModelTouchAction::OnMouseOver() {
    onMouseOver.Raise();
    if (!_pressTime) return;

    const double held = Time::preciseTime() - *_pressTime;
    if (!isPointerStill()) {
        // The press time is kept, so a pointer that comes back within range resumes with its full
        // held time.
        HideProgress();
    } else if (held > kLongPressSeconds) {
        _pressTime.reset();
        HideProgress();
        onLongPress.Raise();
    } else if (held > kProgressFromSeconds) {
        // Measured from the press itself, so the first value raised is just above 0.1 / 0.6, about
        // 0.17.
        _pressingProgress = static_cast<float>(held / kLongPressSeconds);
        onPressing.Raise(_pressingProgress);
    }
}

void MModelTouchAction::EndPress() {
    const std::optional<double> pressTime = std::exchange(_pressTime, std::nullopt);
    if (!pressTime) return;

    // A still release between 0.2 and 0.6 seconds is neither a tap nor a long press and raises
    // onPressExit without onPress.
    if (Time::preciseTime() - *pressTime < kLongestTapSeconds && isPointerStill()) onPress.Raise();
    onPressExit.Raise();
    HideProgress();
}

bool MModelTouchAction::isPointerStill() const {
    const Vec2 strayed = Input::mousePosition() - _enterTouchPos;
    // Both sides are squared distances: a width of 1080 gives a bound of 173, a stray of about 13
    // units.
    return glm::dot(strayed, strayed) <= std::ceil(Screen::width() * kToleranceOfWidth);
}

void MModelTouchAction::HideProgress() {
    // Raises only if progress was showing, so listeners hear of the end once.
    if (std::exchange(_pressingProgress, kNoProgress) > 0) onPressing.Raise(kNoProgress);
}

}  // namespace Menagerie
