#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/alignment.h"
#include "platform/ui/graphic.h"

namespace Platform {

class Sprite;

/// Text in a rectangle. It wraps at the rectangle's width and shrinks until it fits, unless told otherwise. Below a
/// row, column or grid that shares its text size, or a `TextSizeGroup`, it shrinks as far as the other shrinking labels
/// of its size there.
/// The text may hold `<color=#rrggbb>…</color>`, `<s>…</s>` and `<sprite=N>`. Rays pass through by default.
class Label : public Graphic {
public:
    Label();
    ~Label() override;

    const std::string& text() const { return _text; }
    void SetText(std::string text);
    /// The text without its tags.
    std::string plainText() const;

    /// The height of one line, before any shrinking.
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    Alignment alignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    /// The width is in the rectangle's units at the full font size, and at most a fifth of that; 0 is none.
    void SetOutline(Color color, float width);
    void SetOutlineColor(Color color) { _outlineColor = color; }
    /// What `<sprite=N>` shows.
    void SetInlineSprites(std::vector<std::shared_ptr<Sprite>> sprites) { _sprites = std::move(sprites); }

    /// The size that the text is drawn at, which its group may have made smaller than it needs.
    float fittedFontSize() const;
    int lineCount() const;
    /// Whether the text sticks out of the rectangle even when shrunk as far as it may be.
    bool overflows() const;
    /// The part of the rectangle that the letters take, in the node's own space.
    Rect textRect() const;

    /// At the full font size: the width without wrapping, or the height when wrapped to the present width.
    std::optional<float> PreferredSize(Axis axis) const override;
    void Paint(Painter& painter) const override;
    void Fields(FieldVisitor& field) override;

private:
    struct Typeset;

    const Typeset& typeset() const;
    /// The smallest size that the labels which share one with it shrink to, or none when no group shares.
    std::optional<float> SharedFontSize() const;
    void Invalidate();

    std::string _text;
    float _fontSize = 40;
    std::optional<float> _minFontSize;
    float _lineSpacing = 1.2f;
    Alignment _alignment = Alignment::Center;
    bool _wraps = true;
    bool _shrinks = true;
    bool _isStruck = false;
    Color _outlineColor = kClear;
    std::optional<float> _outlineWidth;
    std::vector<std::shared_ptr<Sprite>> _sprites;

    mutable std::unique_ptr<Typeset> _typeset;  ///< Made on demand; dropped when the text or its style changes.
};

/// Shares the text size of the labels below it as a row, column or grid with `sameTextSize` does, for alike things that
/// are placed without one, such as two windows side by side.
class TextSizeGroup final : public Component {};

}  // namespace Platform
