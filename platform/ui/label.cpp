/*
 * Lays out rich text on demand, shrinks it to its frame and paints it. The typeset is cached until
 * the text or a setting that shapes it changes, and is laid out again when the frame's size does.
 * Labels under a common size-sharing ancestor take the smallest size that any of them needs, which
 * calls for a second layout beside the label's own. Layouts are measured in multiples of the font
 * size, so widths are divided by it going in and sizes multiplied by it coming out.
 */
#include "platform/ui/label.h"

#include "platform/render/sprite.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/paint/text_painter.h"
#include "platform/ui/text/glyph_atlas.h"

namespace Platform {
namespace {

const ComponentType<Label> kLabelType("Label");
const ComponentType<TextSizeGroup> kTextSizeGroupType("TextSizeGroup");

constexpr float kDefaultOutlineEms = 0.1f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestFontSize = 1;
/// So much may stick out, in the rectangle's units, before it counts.
constexpr float kFitTolerance = 0.5f;

}  // namespace

/// The text as it is set in a frame of one size.
struct Label::Typeset {
    std::vector<StyledCharacter> characters;
    // Empty until the first layout, so that it matches no real frame.
    std::optional<Vec2> frame;
    TextLayout layout;
    float fontSize = 0;  ///< What it shrinks to on its own.
    bool fits = true;
    /// At the smaller size that the labels which share one with it need, when they need a smaller one.
    std::optional<float> sharedFontSize;
    TextLayout sharedLayout;
};

Label::Label() {
    SetRaycastTarget(false);
}

Label::~Label() = default;

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

std::string Label::plainText() const {
    return StripTags(_text);
}

void Label::SetFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = size;
    Invalidate();
}

void Label::SetOutline(Color color, float width) {
    // Needs no new layout, as the outline is only handed over when painting.
    _outlineColor = color;
    _outlineWidth = width;
}

float Label::fittedFontSize() const {
    const Typeset& set = typeset();
    const std::optional<float> shared = SharedFontSize();
    if (!shared || *shared >= set.fontSize) return set.fontSize;

    // The shared size can change through another label while this one's frame and text stay the
    // same, so it is compared separately.
    if (set.sharedFontSize != shared) {
        // A frame 300 wide at size 20 wraps at 15.
        const float wrapWidth = _wraps ? set.frame->x / *shared : TextLayout::kNoWrap;
        _typeset->sharedLayout = {set.characters, GlyphAtlas::Current().font(), wrapWidth, _lineSpacing};
        _typeset->sharedFontSize = shared;
    }
    return *shared;
}

int Label::lineCount() const {
    // Has to come first: it creates the typeset and brings the shared layout up to date, both of
    // which are read below.
    const float fontSize = fittedFontSize();
    const Typeset& set = *_typeset;
    return static_cast<int>((fontSize < set.fontSize ? set.sharedLayout : set.layout).lines().size());
}

bool Label::overflows() const {
    return !typeset().fits;
}

Rect Label::textRect() const {
    const Typeset& set = typeset();
    const Rect frame = rectTransform()->rect();
    const Vec2 size = set.layout.size() * set.fontSize;
    const Vec2 place = PointOf(_alignment);
    // The alignment point splits the spare room: text 120 wide in a frame of 200 starts 40 in when
    // place.x is 0.5.
    return {frame.x + (frame.width - size.x) * place.x, frame.y + (frame.height - size.y) * place.y, size.x, size.y};
}

std::optional<float> Label::PreferredSize(Axis axis) const {
    // Only the height depends on wrapping. It is worked out from the rectangle's present width, so
    // that width must be settled before the height is asked for. Both axes use the full font size,
    // not a shrunken one.
    const bool wraps = _wraps && axis == kVertical;
    const float wrapWidth = wraps ? rectTransform()->width() / _fontSize : TextLayout::kNoWrap;
    const TextLayout layout(ParseRichText(_text), GlyphAtlas::Current().font(), wrapWidth, _lineSpacing);
    return layout.size()[axis] * _fontSize;
}

void Label::Paint(Painter& painter) const {
    const float fontSize = fittedFontSize();
    const Typeset& set = *_typeset;
    // The outline's width is divided by the full font size, not the fitted one: 4 at size 40 is
    // passed as 0.1 however far the text shrinks.
    PaintText(painter, set.characters, fontSize < set.fontSize ? set.sharedLayout : set.layout, rectTransform()->rect(),
              {.fontSize = fontSize,
               .lineSpacing = _lineSpacing,
               .alignment = PointOf(_alignment),
               .color = color(),
               .outlineColor = _outlineColor,
               .outlineWidth = _outlineWidth ? *_outlineWidth / _fontSize : kDefaultOutlineEms,
               .isStruck = _isStruck,
               .sprites = _sprites});
}

void Label::Fields(FieldVisitor& field) {
    Graphic::Fields(field);
    field("text", _text);
    field("size", _fontSize);
    field("minSize", _minFontSize);
    field("lineSpacing", _lineSpacing);
    field("align", _alignment);
    field("wrap", _wraps);
    field("shrink", _shrinks);
    field("strike", _isStruck);
    field("outline", _outlineColor);
    field("outlineWidth", _outlineWidth);
    field("sprites", _sprites);
    // Reading fills the members directly, past the setters that would have dropped the old
    // typeset.
    if (field.isReading()) Invalidate();
}

const Label::Typeset& Label::typeset() const {
    if (!_typeset) _typeset = std::make_unique<Typeset>(Typeset{ParseRichText(_text)});
    Typeset& set = *_typeset;
    const Vec2 frame = rectTransform()->size();
    if (set.frame == frame) return set;

    Font& font = GlyphAtlas::Current().font();
    // With shrinking on and no minimum given, size 40 may go down to 20. With it off, the floor is
    // at least the full size, so the loop below runs once.
    const float smallest = std::max(kSmallestFontSize, _shrinks ? _minFontSize.value_or(_fontSize / 2) : _fontSize);
    // Tries 40, 38.4, 36.9 and so on. The last step is held at the floor, which ends the loop even
    // if the text still does not fit.
    for (set.fontSize = _fontSize;; set.fontSize = std::max(smallest, set.fontSize * kShrinkStep)) {
        set.layout = {set.characters, font, _wraps ? frame.x / set.fontSize : TextLayout::kNoWrap, _lineSpacing};
        // The worse axis decides: text 100.4 wide in a frame of 100 still fits, 101 does not.
        const Vec2 excess = set.layout.size() * set.fontSize - frame;
        set.fits = set.characters.empty() || std::max(excess.x, excess.y) <= kFitTolerance;
        if (set.fits || set.fontSize <= smallest) break;
    }
    set.frame = frame;
    // The shared layout was wrapped to the old frame, so it must be made again even if the shared
    // size stays the same.
    set.sharedFontSize.reset();
    return set;
}

std::optional<float> Label::SharedFontSize() const {
    if (!_shrinks || _text.empty()) return std::nullopt;
    const auto sharesSize = [](const Node& node) {
        const auto* group = FindLive<LayoutGroup>(node);
        return (group && group->sharesTextSize()) || FindLive<TextSizeGroup>(node);
    };
    // Starts at the parent, and the nearest ancestor that shares sizes wins over those further up.
    const Node* group = node().parentPointer();
    while (group && !sharesSize(*group)) group = group->parentPointer();
    if (!group) return std::nullopt;

    float smallest = typeset().fontSize;
    group->ForEachInTree(
        [&](const Node& each) {
            const Label* other = FindLive<Label>(each);
            // Only labels with the same full size are matched, so a heading at 40 is not pulled
            // down to a caption at 20.
            if (other && other->_shrinks && other->_fontSize == _fontSize && !other->_text.empty()) {
                // Asks for the other label's own size, not its fitted one, which would come back
                // here and recurse without end.
                smallest = std::min(smallest, other->typeset().fontSize);
            }
        },
        Search::ActiveOnly);
    return smallest;
}

void Label::Invalidate() {
    // Frees the typeset, so a reference taken from typeset() must not be kept across this call.
    _typeset.reset();
    OnContentChanged();
}

}  // namespace Platform
