#pragma once

#include <array>

#include "platform/scene/node.h"

namespace Platform {

/// Indexes a `Vec2`.
enum Axis { kHorizontal = 0, kVertical = 1 };

/// Gives a node a rectangle that hangs on its parent's by anchors; y is up. "Rect" in templates.
///
/// The node's origin is the pivot. The node's position and the anchored position are two views of one value: setting
/// either shows in the other at once.
class RectTransform final : public Component {
public:
    /// In the node's own space.
    Rect rect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
    Vec2 size() const { return _size; }
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    /// The actual size, whatever the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - _anchorSpan); }
    void SetSize(Axis axis, float length);

    /// The size beyond the distance between the anchors, which is the size itself when they coincide.
    Vec2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// From the anchor to the pivot.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

    // Fractions of the parent's rectangle and of this one. Setting them keeps the anchored position and size delta.
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 point) { SetAnchors(point, point); }
    void SetPivot(Vec2 pivot);
    /// Covers the parent exactly, with the pivot in the middle.
    void FillParent();

    /// Empty when the parent has no rectangle.
    Ref<RectTransform> parent() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    Bounds worldBounds() const {
        return Bounds{{rect().min(), 0}, {rect().max(), 0}}.Transformed(node().worldMatrix());
    }
    Vec3 worldCenter() const { return node().TransformPoint({rect().center(), 0}); }

    void Fields(FieldVisitor& field) override;

private:
    void OnAttach() override;
    void OnParentChanged(Node& moved, Node* oldParent, bool keptWorldPose) override;

    void ReadAnchors(FieldVisitor& field);
    void ReadInsets(FieldVisitor& field, Vec2& position);
    void MeasureAnchors();
    void Refresh(Vec2 anchoredPosition);

    Vec2 _anchorMin{0.5f}, _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{100};
    Vec2 _anchoredPosition{0};  ///< As last set; it holds until someone moves the node itself.

    Vec2 _anchorPoint{0};  ///< In the parent's space.
    Vec2 _anchorSpan{0};
    Vec2 _size{100};
    Rect _announcedRect;
};

}  // namespace Platform
