#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  ///< In screen units.
    Vec2 deltaPosition{0};
    /// One of the two fingers that the wheel plays. They never begin, and send no UI or collider events.
    bool isWheel = false;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Escape, Tab, F1, O, C, M, Backspace };

/// The input of the current frame. The mouse is both the button and touch 0; the first real touch is the button too.
namespace Input {

/// A touch is still here in the frame of its release.
const std::vector<Touch>& touches();
int touchCount();

/// In screen units; it follows the mouse also while the button is up.
Vec2 mousePosition();
bool isButtonHeld();
bool wasButtonPressed();
bool wasButtonReleased();
bool WasKeyPressed(Key key);
/// Like `WasKeyPressed`, but nothing later in the frame sees the key.
bool TakeKey(Key key);
bool isLeftAltHeld();
/// What was typed or pasted since the last frame.
const std::string& typedText();

// For the host. Points are in screen units. Each finger takes one step a frame, so a quick click is never lost.
void QueuePress(int fingerId, Vec2 point);
void QueueMove(int fingerId, Vec2 point);
void QueueRelease(int fingerId, Vec2 point);
/// Positive notches spread the two fingers.
void QueueWheel(float notches);
void QueueKey(Key key);
void QueueText(std::string_view text);
void SetLeftAltHeld(bool held);
/// Ends every touch as cancelled, when the window can no longer report its release.
void CancelTouches();

}  // namespace Input

}  // namespace Platform
