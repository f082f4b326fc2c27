#pragma once

#include <vector>

#include "platform/ui/alignment.h"
#include "platform/ui/insets.h"
#include "platform/ui/ui_component.h"

namespace Platform {

/// Places the active children of its node in order, and anchors them to its top left corner.
class LayoutGroup : public UiComponent {
public:
    const Insets& padding() const { return _padding; }
    void SetPadding(const Insets& padding);
    /// Whether the labels below it that are meant to be of one size are drawn at one, the smallest that any of them
    /// shrinks to, as the captions of buttons side by side should be.
    bool sharesTextSize() const { return _sharesTextSize; }
    void SetSharesTextSize(bool shares) { _sharesTextSize = shares; }

    /// One pass of the layout; the horizontal one comes first.
    virtual void Arrange(Axis axis) = 0;

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnChildrenChanged() override;

    std::vector<RectTransform*> CollectChildren() const;
    /// The length inside the padding.
    float InnerLength(Axis axis) const;
    /// Where content of that length begins, from the left or top edge.
    float AlignedStart(Axis axis, float contentLength) const;
    /// `start` is from the left or top edge.
    static void PlaceChild(RectTransform& child, Axis axis, float start, float length);

private:
    Insets _padding;
    Alignment _alignment = Alignment::Center;
    bool _sharesTextSize = false;
};

/// What rows and columns share.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Fields(FieldVisitor& field) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : _direction(direction) {}

private:
    float LengthOf(const RectTransform& child, Axis axis) const;
    float ContentLength(const std::vector<RectTransform*>& children, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);

    Axis _direction;
    float _spacing = 0;
    bool _stretchesChildren = false;
};

/// Left to right. "Row" in templates.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(kHorizontal) {}
};

/// Top to bottom. "Column" in templates.
class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(kVertical) {}
};

/// Equal cells, filled row by row, or column by column when it has a fixed number of rows. "Grid" in templates.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize() const { return _cellSize; }
    Vec2 spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);

    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Fields(FieldVisitor& field) override;

private:
    /// Columns and rows in use.
    glm::ivec2 Dimensions(int childCount) const;
    float ContentLength(Axis axis, int cells) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    int _columns = 0;  ///< With neither fixed, a row takes as many as fit.
    int _rows = 0;
};

}  // namespace Platform
