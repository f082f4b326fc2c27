/*
 * Turns the raw events that the host queues at any time into a steady picture of input for one
 * frame. `Settle` runs in `Phase::Input`: it ages the touches, applies the queued steps finger by
 * finger and then plays the wheel as two fingers moving apart. The free functions read or fill the
 * one `Devices` of the current runtime.
 */
#include "platform/host/input.h"

#include <optional>
#include <set>

#include "platform/core/runtime.h"

namespace Platform::Input {
namespace {

// Far from the mouse's 0 and the small slot numbers of real fingers.
constexpr int kFirstWheelFinger = 1000;
constexpr Vec2 kWheelFingerGap{8000, 0};  // So wide that a long pinch inwards cannot make the fingers cross.
constexpr float kSpreadPerNotch = 50;     // How far one notch moves them apart.
// One notch of 50 plays 0 in its first frame, then 15, then 10.5, and so on. The last remainder
// below 1 is dropped.
constexpr float kSpreadPerFrame = 0.3f;   // The share of the outstanding spread that a frame plays, for a smooth zoom.

struct RawStep {
    int fingerId;
    TouchPhase phase;
    Vec2 point;
};

class Devices : public Owner {
public:
    Devices() {
        Runtime::Current().EachFrame(Phase::Input, *this, [this] { Settle(); });
    }

    // Filled between frames and emptied by `Settle`. The fields after these hold what the current
    // frame sees, except that the left Alt key is written directly.
    std::vector<RawStep> queuedSteps;
    std::vector<Key> queuedKeys;
    std::string queuedText;
    float outstandingSpread = 0;

    std::vector<Touch> touches;
    std::vector<Key> keys;
    std::string text;
    bool isLeftAltHeld = false;
    Vec2 mousePosition{-1};
    // The finger that acts as the mouse button: one that went down while no other touch was there.
    std::optional<int> buttonFinger;
    bool pressed = false;
    bool released = false;

private:
    void Settle() {
        keys = std::exchange(queuedKeys, {});
        text = std::exchange(queuedText, {});
        pressed = released = false;
        // A touch that ended stayed for one frame so that it could be seen, and goes now.
        std::erase_if(touches, [](const Touch& touch) { return touch.isOver(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = Vec2(0);
        }

        // Once a step of a finger has to wait, its later steps wait too, or they would overtake
        // it. A press and release queued together give `Began` in one frame and `Ended` in the
        // next.
        std::set<int> waitingFingers;
        for (const RawStep& step : std::exchange(queuedSteps, {})) {
            if (!waitingFingers.contains(step.fingerId) && Apply(step)) continue;
            waitingFingers.insert(step.fingerId);
            queuedSteps.push_back(step);
        }
        PlayWheel();
    }

    Touch* FindTouch(int fingerId) {
        for (Touch& touch : touches) {
            if (touch.fingerId == fingerId) return &touch;
        }
        return nullptr;
    }

    /// False when the step has to wait for the next frame.
    bool Apply(const RawStep& step) {
        Touch* touch = FindTouch(step.fingerId);
        // A touch that has begun or ended in this frame takes nothing more, so that phase is seen.
        // Moves are not held back: several add up in one frame.
        if (touch && (touch->isOver() || touch->phase == TouchPhase::Began)) return false;

        if (!touch && step.phase == TouchPhase::Began) {
            // A real finger ends the wheel's pinch, which empties the list and lets this finger
            // become the button.
            if (isPinching()) StopWheel();
            if (touches.empty()) {
                buttonFinger = step.fingerId;
                pressed = true;
            }
            touches.push_back({step.fingerId, TouchPhase::Began, step.point});
        } else if (touch && step.phase != TouchPhase::Began) {
            touch->deltaPosition += step.point - std::exchange(touch->position, step.point);
            // Moves that cancel out leave the touch stationary.
            if (step.phase != TouchPhase::Moved || touch->deltaPosition != Vec2(0)) touch->phase = step.phase;
        }

        // Reached also by a move without a touch, which is how the pointer follows a mouse whose
        // button is up.
        if (!buttonFinger || buttonFinger == step.fingerId) mousePosition = step.point;
        if (touch && touch->isOver() && buttonFinger == step.fingerId) {
            buttonFinger.reset();
            released = true;
        }
        return true;
    }

    bool isPinching() const { return !touches.empty() && touches.front().isWheel; }

    void StopWheel() {
        touches.clear();
        outstandingSpread = 0;
    }

    void PlayWheel() {
        // Wheel turns made while real fingers are down are discarded.
        if (!touches.empty() && !isPinching()) outstandingSpread = 0;
        if (std::abs(outstandingSpread) < 1) {
            if (!isPinching()) return;
            StopWheel();
            // The end of the pinch is reported as a button release, though no press came before
            // it.
            released = true;
            return;
        }

        // The first frame plays nothing, so that the two fingers are seen at their starting places
        // before they spread.
        const float spread = isPinching() ? outstandingSpread * kSpreadPerFrame : 0;
        outstandingSpread -= spread;
        if (!isPinching()) {
            // One finger rests under the pointer, so that the game can tell a turn of the wheel over the UI.
            touches.push_back({kFirstWheelFinger, TouchPhase::Stationary, mousePosition, {}, true});
            touches.push_back({kFirstWheelFinger + 1, TouchPhase::Moved, mousePosition + kWheelFingerGap, {}, true});
        }
        Touch& moving = touches.back();
        moving.phase = TouchPhase::Moved;
        moving.deltaPosition = {spread, 0};
        moving.position += moving.deltaPosition;
    }
};

Devices& devices() {
    return Runtime::Get<Devices>();
}

}  // namespace

const std::vector<Touch>& touches() {
    return devices().touches;
}

int touchCount() {
    return static_cast<int>(touches().size());
}

Vec2 mousePosition() {
    return devices().mousePosition;
}

bool isButtonHeld() {
    return devices().buttonFinger.has_value();
}

bool wasButtonPressed() {
    return devices().pressed;
}

bool wasButtonReleased() {
    return devices().released;
}

bool WasKeyPressed(Key key) {
    return std::ranges::count(devices().keys, key) > 0;
}

bool TakeKey(Key key) {
    // Removes repeats of the key in this frame as well.
    return std::erase(devices().keys, key) > 0;
}

bool isLeftAltHeld() {
    return devices().isLeftAltHeld;
}

const std::string& typedText() {
    return devices().text;
}

void QueuePress(int fingerId, Vec2 point) {
    devices().queuedSteps.push_back({fingerId, TouchPhase::Began, point});
}

void QueueMove(int fingerId, Vec2 point) {
    devices().queuedSteps.push_back({fingerId, TouchPhase::Moved, point});
}

void QueueRelease(int fingerId, Vec2 point) {
    devices().queuedSteps.push_back({fingerId, TouchPhase::Ended, point});
}

void QueueWheel(float notches) {
    devices().outstandingSpread += notches * kSpreadPerNotch;
}

void QueueKey(Key key) {
    devices().queuedKeys.push_back(key);
}

void QueueText(std::string_view text) {
    devices().queuedText += text;
}

void SetLeftAltHeld(bool held) {
    devices().isLeftAltHeld = held;
}

// Steps still queued are dropped, so a press among them is not seen at all. The cancellations take
// effect at the next `Settle`. The wheel's fingers are left out, since `PlayWheel` ends them.
void CancelTouches() {
    devices().queuedSteps.clear();
    for (const Touch& touch : touches()) {
        if (!touch.isWheel) devices().queuedSteps.push_back({touch.fingerId, TouchPhase::Canceled, touch.position});
    }
}

}  // namespace Platform::Input
