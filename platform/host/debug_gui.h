#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

/// Immediate-mode controls for developers, drawn above everything. Call them from a behaviour's `OnGui`; a run that
/// never does pays nothing. Lengths are in screen units, and rectangles count from the top left. A width of 0 is the
/// control's own.
namespace Platform::DebugGui {

using Body = std::function<void()>;

/// A titled, scrolling window. The controls below belong inside one.
void Area(const Rect& rect, const std::string& title, const Body& body);
/// Lays its controls side by side.
void Row(float indent, const Body& body);
/// A row with a frame around it.
void Box(float indent, const Body& body);

void Label(std::string_view text, float width = 0);
/// True in the frame of the click.
bool Button(std::string_view text, float width = 0, Color textColor = kWhite);
/// True when the click has just changed the value.
bool Toggle(std::string_view text, bool& value);
void TextField(std::string& text, float width);
void TextArea(std::string& text, float height);

// These two stand alone, outside any area.
void Label(const Rect& rect, std::string_view text, Color color, float fontSize);
bool Button(const Rect& rect, std::string_view text);

/// Where the last frame had the first control with that text, for driving the GUI by taps.
std::optional<Vec2> ScreenPointOf(std::string_view text);

}  // namespace Platform::DebugGui
