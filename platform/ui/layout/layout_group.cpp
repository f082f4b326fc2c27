/*
 * Turns the children of a row, column or grid into sizes and positions, one axis at a time.
 * `Arrange` collects the children, measures their content, finds where it starts under the
 * alignment and passes each child to `PlaceChild`. `PreferredSize` uses the same measure plus the
 * padding, so a node fitted to it has just the room that the content takes. Rows and columns share
 * one class, which treats the axis along its direction differently from the one across. The
 * horizontal pass must come first, since a grid with free columns derives its rows from the width.
 */
#include "platform/ui/layout/layout_group.h"

#include "platform/ui/layout/layout.h"
#include "platform/ui/layout/layout_element.h"

namespace Platform {
namespace {

const ComponentType<HorizontalLayoutGroup> kRowType("Row");
const ComponentType<VerticalLayoutGroup> kColumnType("Column");
const ComponentType<GridLayoutGroup> kGridType("Grid");

float FlexibilityOf(const RectTransform& child) {
    const auto* element = FindLive<LayoutElement>(child.node());
    return element ? element->flexible() : 0;
}

// For counts from 0 and a positive divisor: 7 children in threes give (7 + 2) / 3 = 3.
int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

void LayoutGroup::SetPadding(const Insets& padding) {
    _padding = padding;
    Layout::MarkDirty(node());
}

void LayoutGroup::Fields(FieldVisitor& field) {
    field("padding", _padding);
    field("align", _alignment);
    field("sameTextSize", _sharesTextSize);
}

void LayoutGroup::OnEnable() {
    Layout::MarkDirty(node());
}

void LayoutGroup::OnChildrenChanged() {
    Layout::MarkDirty(node());
}

std::vector<RectTransform*> LayoutGroup::CollectChildren() const {
    std::vector<RectTransform*> children;
    for (const Node* child : node().children()) {
        auto* rect = child->TryGet<RectTransform>();
        const auto* element = FindLive<LayoutElement>(*child);
        // Children that are inactive, ignored or without a rectangle take no place, and no spacing
        // either.
        if (rect && child->activeSelf() && !(element && element->isIgnored())) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::InnerLength(Axis axis) const {
    return rectTransform()->size()[axis] - _padding.total()[axis];
}

// With 100 inside the padding and 60 of content, centring starts 20 past the padding. Content of
// 140 leaves -40 to spare and starts 20 before it, so it sticks out equally on both sides. The
// vertical point is flipped because it counts upwards while the start counts down from the top.
float LayoutGroup::AlignedStart(Axis axis, float contentLength) const {
    const float spare = InnerLength(axis) - contentLength;
    const Vec2 point = PointOf(_alignment);
    return axis == kHorizontal ? _padding.left + spare * point.x : _padding.top + spare * (1 - point.y);
}

// Changes the length on one axis and keeps the other, so the two passes don't undo each other. The
// position is that of the pivot: start 20, length 100 and a pivot at the middle give x = 70, or y
// = -70, as y points up from the top edge.
void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float start, float length) {
    Vec2 size = child.size();
    size[axis] = length;
    child.SetAnchors({0, 1});
    child.SetSize(size);
    if (axis == kHorizontal) {
        child.SetAnchoredX(start + length * child.pivot().x);
    } else {
        child.SetAnchoredY(-start - length * (1 - child.pivot().y));
    }
}

void LinearLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    Layout::MarkDirty(node());
}

std::optional<float> LinearLayoutGroup::PreferredSize(Axis axis) const {
    return ContentLength(CollectChildren(), axis) + padding().total()[axis];
}

void LinearLayoutGroup::Arrange(Axis axis) {
    if (axis == _direction) {
        ArrangeAlong();
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayoutGroup::Fields(FieldVisitor& field) {
    LayoutGroup::Fields(field);
    field("spacing", _spacing);
    field("stretch", _stretchesChildren);
}

/// Before any share of the spare length.
float LinearLayoutGroup::LengthOf(const RectTransform& child, Axis axis) const {
    const auto* element = FindLive<LayoutElement>(child.node());
    if (!element) return child.size()[axis];
    // A flexible child without a minimum counts as 0 before the sharing. Its present size holds
    // the share from the last pass; counted as content, that would keep the child from shrinking
    // with the group.
    const bool isFlexible = axis == _direction && element->flexible() > 0;
    return element->PreferredSize(axis).value_or(isFlexible ? 0 : child.size()[axis]);
}

float LinearLayoutGroup::ContentLength(const std::vector<RectTransform*>& children, Axis axis) const {
    // Without children the sum below would come out as minus one spacing.
    if (children.empty()) return 0;
    float longest = 0;
    // Cancels the spacing added after the last child: three children of 50 with spacing 10 give
    // -10 + 3 * 60 = 170.
    float total = -_spacing;
    for (const RectTransform* child : children) {
        longest = std::max(longest, LengthOf(*child, axis));
        total += LengthOf(*child, axis) + _spacing;
    }
    return axis == _direction ? total : longest;
}

void LinearLayoutGroup::ArrangeAlong() {
    const std::vector<RectTransform*> children = CollectChildren();
    float flexibility = 0;
    for (const RectTransform* child : children) flexibility += FlexibilityOf(*child);

    const float content = ContentLength(children, _direction);
    // Never below 0, so children keep their own lengths when the content is too long, and the
    // group overflows instead.
    const float spare = flexibility > 0 ? std::max(0.0f, InnerLength(_direction) - content) : 0;
    // When there is a share to give out, content and spare fill the inner length, which leaves the
    // alignment nothing to move.
    float start = AlignedStart(_direction, content + spare);
    for (RectTransform* child : children) {
        // With 120 to spare and flexibilities 1 and 3, the children gain 30 and 90. The test also
        // avoids a division by a flexibility of 0, for which the spare length is 0.
        const float share = spare > 0 ? spare * FlexibilityOf(*child) / flexibility : 0;
        const float length = LengthOf(*child, _direction) + share;
        PlaceChild(*child, _direction, start, length);
        start += length + _spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(Axis axis) {
    // Across the direction each child is aligned on its own, so children of different lengths may
    // start at different places.
    for (RectTransform* child : CollectChildren()) {
        const float length = _stretchesChildren ? InnerLength(axis) : LengthOf(*child, axis);
        PlaceChild(*child, axis, AlignedStart(axis, length), length);
    }
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    Layout::MarkDirty(node());
}

// With neither rows nor columns fixed, the count of columns comes from the present width, so the
// preferred width follows the width that the node already has.
std::optional<float> GridLayoutGroup::PreferredSize(Axis axis) const {
    const int childCount = static_cast<int>(CollectChildren().size());
    return ContentLength(axis, Dimensions(childCount)[axis]) + padding().total()[axis];
}

void GridLayoutGroup::Arrange(Axis axis) {
    const std::vector<RectTransform*> children = CollectChildren();
    const int childCount = static_cast<int>(children.size());
    const glm::ivec2 cells = Dimensions(childCount);
    const float start = AlignedStart(axis, ContentLength(axis, cells[axis]));
    for (int i = 0; i < childCount; ++i) {
        // With 3 rows in use, child 4 lands in column 1, row 1, as children run down a column
        // first; with 3 columns it lands in column 1 of row 1 after filling the row above. The
        // divisors are at least 1 whenever there is a child.
        const glm::ivec2 cell = _rows > 0 ? glm::ivec2(i / cells.y, i % cells.y) : glm::ivec2(i % cells.x, i / cells.x);
        const float offset = static_cast<float>(cell[axis]) * (_cellSize[axis] + _spacing[axis]);
        PlaceChild(*children[i], axis, start + offset, _cellSize[axis]);
    }
}

void GridLayoutGroup::Fields(FieldVisitor& field) {
    LayoutGroup::Fields(field);
    field("cell", _cellSize);
    field("spacing", _spacing);
    field("columns", _columns);
    field("rows", _rows);
}

glm::ivec2 GridLayoutGroup::Dimensions(int childCount) const {
    if (childCount == 0) return {0, 0};
    // Fixed rows win over fixed columns. Seven children in 3 rows take 3 columns; two children
    // take 1 column and only 2 rows, so the alignment ignores the empty one.
    if (_rows > 0) return {DivideRoundingUp(childCount, _rows), std::min(childCount, _rows)};

    // Keeps a row that fits exactly from losing a column to rounding.
    constexpr float kTolerance = 0.01f;
    // A row of n cells has n - 1 gaps, so one more spacing is added before dividing: a width of
    // 320 with cells of 100 and spacing 10 gives 330.01 / 110, rounded down to 3.
    const int fitting = FloorToInt((InnerLength(kHorizontal) + _spacing.x + kTolerance) / (_cellSize.x + _spacing.x));
    // At least one column even when the width is less than a cell. The early return above keeps
    // the upper bound from falling below the lower one.
    const int columns = std::clamp(_columns > 0 ? _columns : fitting, 1, childCount);
    return {columns, DivideRoundingUp(childCount, columns)};
}

float GridLayoutGroup::ContentLength(Axis axis, int cells) const {
    return cells == 0 ? 0 : static_cast<float>(cells) * (_cellSize[axis] + _spacing[axis]) - _spacing[axis];
}

}  // namespace Platform
