#pragma once

#include <string>

#include "platform/anim/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Platform {

// Tweens of UI components. One of an empty or destroyed component has gone from the start.

Tween TweenAnchoredMove(const Owner& owner, Ref<RectTransform> rect, Vec2 to, float seconds);
Tween TweenAnchoredX(const Owner& owner, Ref<RectTransform> rect, float to, float seconds);
Tween TweenAnchoredY(const Owner& owner, Ref<RectTransform> rect, float to, float seconds);
Tween TweenSizeDelta(const Owner& owner, Ref<RectTransform> rect, Vec2 to, float seconds);
Tween TweenFill(const Owner& owner, Ref<Image> image, float to, float seconds);
Tween TweenFade(const Owner& owner, Ref<Graphic> graphic, float to, float seconds);
Tween TweenFade(const Owner& owner, Ref<CanvasGroup> group, float to, float seconds);
Tween TweenColor(const Owner& owner, Ref<Graphic> graphic, Color to, float seconds);
/// Shows the new text with its digits rolling, and settles them from left to right. Tags are left alone.
Tween TweenScramble(const Owner& owner, Ref<Label> label, std::string to, float seconds);

}  // namespace Platform
