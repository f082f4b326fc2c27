/*
 * Places a node's rectangle by its parent's: the anchors mark out a span of the parent, the size
 * delta is added to that span, and the anchored position leads from the anchor point to the pivot.
 * Changes of size, anchors or pivot end in `Refresh`, which measures the anchors, sets size and
 * position, and passes a changed rectangle on to child rectangles, the layout and the UI
 * components. The anchored position depends on the anchor point last measured, so it has to be
 * read before the anchors are measured again.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/alignment.h"
#include "platform/ui/insets.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/ui_component.h"

namespace Platform {
namespace {

const ComponentType<RectTransform> kRectType("Rect");

constexpr float kDefaultLength = 100;

/// A place name or [x, y].
Vec2 ReadPoint(const Json& json) {
    if (json.isString()) {
        Alignment place{};
        FromJson(json, place);
        return PointOf(place);
    }
    Vec2 point{0};
    FromJson(json, point);
    return point;
}

/// The lowest anchor, then the highest.
Vec4 ReadAnchorPair(const Json& json) {
    static const std::pair<std::string_view, Vec4> kStretches[] = {
        {"fill", {0, 0, 1, 1}},        {"top-fill", {0, 1, 1, 1}},  {"middle-fill", {0, 0.5f, 1, 0.5f}},
        {"bottom-fill", {0, 0, 1, 0}}, {"left-fill", {0, 0, 0, 1}}, {"center-fill", {0.5f, 0, 0.5f, 1}},
        {"right-fill", {1, 0, 1, 1}},
    };
    for (const auto& [name, anchors] : kStretches) {
        if (json.isString() && json.AsString() == name) return anchors;
    }
    if (json.size() == 4) {
        Vec4 anchors{0};
        FromJson(json, anchors);
        return anchors;
    }
    // A single point serves as both anchors, so nothing stretches: [0.5, 1] becomes (0.5, 1, 0.5,
    // 1).
    const Vec2 point = ReadPoint(json);
    return {point, point};
}

}  // namespace

void RectTransform::SetSize(Axis axis, float length) {
    Vec2 sizeDelta = _sizeDelta;
    // In a parent 400 wide with anchors at 0 and 1, a length of 300 is stored as -100.
    sizeDelta[axis] = length - _anchorSpan[axis];
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta == _sizeDelta) return;
    _sizeDelta = sizeDelta;
    Refresh(anchoredPosition());
}

Vec2 RectTransform::anchoredPosition() const {
    // Subtracting the anchor again would not give back exactly what was set.
    const Vec2 local = node().localPosition();
    // A mismatch means that the node was moved directly, and then its position wins over the
    // stored one.
    return local == _anchorPoint + _anchoredPosition ? _anchoredPosition : local - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    const Vec3 local{_anchorPoint + position, node().localPosition().z};
    if (local != node().localPosition()) node().SetLocalPosition(local);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    // The argument is read before the new anchors are measured, so the offset stays and the node
    // moves. In a parent from -200 to 200, going from anchor 0.5 to 0 with an offset of 10 takes
    // the node from 10 to -190.
    Refresh(anchoredPosition());
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh(anchoredPosition());
}

// Writes the fields directly, so that a single `Refresh` covers all the changes.
void RectTransform::FillParent() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _pivot = {0.5f, 0.5f};
    _sizeDelta = {0, 0};
    Refresh({0, 0});
}

Ref<RectTransform> RectTransform::parent() const {
    const Node* parentNode = node().parentPointer();
    return parentNode ? parentNode->TryGet<RectTransform>() : nullptr;
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Vec2 low = rect().min();
    const Vec2 high = rect().max();
    return {node().TransformPoint({low, 0}), node().TransformPoint({low.x, high.y, 0}),
            node().TransformPoint({high, 0}), node().TransformPoint({high.x, low.y, 0})};
}

void RectTransform::Fields(FieldVisitor& field) {
    // Goes through a local, since the member is out of date once the node has been moved directly.
    Vec2 position = anchoredPosition();
    if (field.isReading()) {
        ReadAnchors(field);
    } else {
        Vec4 anchors{_anchorMin, _anchorMax};
        field("anchor", anchors);
        field("pivot", _pivot);
    }
    field("pos", position);
    field("size", _sizeDelta);
    if (!field.isReading()) return;

    // Insets alter both the size delta and the position, so they come after both are read and
    // before the one `Refresh`.
    ReadInsets(field, position);
    Refresh(position);
}

/// The anchors, and the defaults of pivot and size that follow from them.
void RectTransform::ReadAnchors(FieldVisitor& field) {
    Json anchor, pivot;
    field("anchor", anchor);
    field("pivot", pivot);
    if (!anchor.isNull()) {
        const Vec4 anchors = ReadAnchorPair(anchor);
        _anchorMin = {anchors.x, anchors.y};
        _anchorMax = {anchors.z, anchors.w};
    }
    for (const Axis axis : {kHorizontal, kVertical}) {
        const bool stretches = _anchorMin[axis] != _anchorMax[axis];
        // An anchor given by name also sets the pivot, which tucks the rectangle inside that edge
        // or corner. Stretched axes and anchors given as numbers get the middle. So `top-fill`
        // yields the pivot (0.5, 1) and the size delta (0, 100).
        _pivot[axis] = anchor.isString() && !stretches ? _anchorMin[axis] : 0.5f;
        _sizeDelta[axis] = stretches ? 0 : kDefaultLength;
    }
    if (!pivot.isNull()) _pivot = ReadPoint(pivot);
}

void RectTransform::ReadInsets(FieldVisitor& field, Vec2& position) {
    Insets insets;
    field("insets", insets);
    const Vec2 lowSide{insets.left, insets.bottom};
    for (const Axis axis : {kHorizontal, kVertical}) {
        // Insets are ignored on an axis that does not stretch.
        if (_anchorMin[axis] == _anchorMax[axis]) continue;
        _sizeDelta[axis] -= insets.total()[axis];
        // With a left inset of 10, a total of 40 and the pivot at 0.5, the size delta falls by 40
        // and the position shifts by 10 - 20 = -10, which leaves the left edge 10 units inside the
        // parent's.
        position[axis] += lowSide[axis] - insets.total()[axis] * _pivot[axis];
    }
}

void RectTransform::OnAttach() {
    // The node's position so far is taken as its offset from the anchor, so the node shifts by the
    // anchor point.
    Refresh(node().localPosition());
}

void RectTransform::OnParentChanged(Node& moved, Node* /*oldParent*/, bool keptWorldPose) {
    // When an ancestor is moved, this rectangle still has the same parent.
    if (&moved != &node()) return;
    if (!keptWorldPose) return Refresh(anchoredPosition());

    // The size and the node's position are to stay, so the size delta and anchored position are
    // worked out from the new parent's anchors, which must be measured first.
    MeasureAnchors();
    _sizeDelta = _size - _anchorSpan;
    Refresh(Vec2(node().localPosition()) - _anchorPoint);
}

void RectTransform::MeasureAnchors() {
    const Ref<RectTransform> parentRect = parent();
    const Rect frame = parentRect ? parentRect->rect() : Rect{};
    _anchorSpan = frame.size() * (_anchorMax - _anchorMin);
    // The point lies at the pivot's share of the span: a parent from -200 to 200, anchors 0 and 1
    // and a pivot of 0.5 give -200 + 0 + 200 = 0.
    _anchorPoint = frame.min() + frame.size() * _anchorMin + _anchorSpan * _pivot;
}

/// Follows a change of this rectangle's values or of its parent's rectangle.
void RectTransform::Refresh(Vec2 anchoredPosition) {
    MeasureAnchors();
    _size = _anchorSpan + _sizeDelta;
    SetAnchoredPosition(anchoredPosition);
    // The rectangle is in the node's own space, so a mere move ends here: the children's anchors
    // have not shifted.
    if (rect() == _announcedRect) return;

    // Stored before anyone is told, so that a call leading back here with the same rectangle stops
    // at the check above.
    _announcedRect = rect();
    for (const Node* child : node().children()) {
        if (auto* childRect = child->TryGet<RectTransform>()) childRect->Refresh(childRect->anchoredPosition());
    }
    Layout::MarkDirty(node());
    ForEachUiComponent(node(), [](UiComponent& component) { component.OnRectChanged(); });
}

}  // namespace Platform
