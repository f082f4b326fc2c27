/*
 * Declares the painting of styled characters that are already laid out, with everything about
 * their look passed as one struct.
 */
#pragma once

#include <memory>
#include <span>

#include "platform/core/math.h"
#include "platform/ui/text/text_layout.h"

namespace Platform {

class Painter;
class Sprite;

struct TextLook {
    float fontSize = 0;
    float lineSpacing = 1;
    Vec2 alignment{0};  ///< As fractions of the frame.
    Color color;
    Color outlineColor;
    float outlineWidth = 0;  ///< In ems.
    bool isStruck = false;
    // A view that owns nothing: the array must outlive this look.
    std::span<const std::shared_ptr<Sprite>> sprites;
};

void PaintText(Painter& painter, std::span<const StyledCharacter> text, const TextLayout& layout, const Rect& frame,
               const TextLook& look);

}  // namespace Platform
