#pragma once

#include "platform/core/event.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_component.h"

namespace Platform {

/// Lets the pointer drag a content rectangle about within its parent, the viewport. Let go, the content glides on and
/// springs back from past its ends. All of it runs on unscaled time.
class ScrollRect : public UiComponent, public DragHandler {
public:
    /// The normalized position, late in each frame in which the content has moved, whatever moved it.
    Event<Vec2> onValueChanged;

    Ref<RectTransform> content() const { return _content; }
    Ref<RectTransform> viewport() const { return _content->parent(); }

    bool horizontal() const { return _scrolls.x; }
    bool vertical() const { return _scrolls.y; }
    void SetHorizontal(bool scrolls) { _scrolls.x = scrolls; }
    void SetVertical(bool scrolls) { _scrolls.y = scrolls; }

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);

    Vec2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool isDragging() const { return _draggingPointer.has_value(); }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Fields(FieldVisitor& field) override;

    /// For the frame loop, once the layouts have settled.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The anchored positions between which the content covers the viewport.
    struct Range {
        Vec2 lowest, highest;
    };

    Range restingRange() const;
    Vec2 InViewport(Vec2 screenPoint) const;
    void Glide(float seconds);

    Ref<RectTransform> _content;
    glm::bvec2 _scrolls{false, false};
    bool _hasInertia = true;
    bool _isBounded = true;

    std::optional<int> _draggingPointer;
    Vec2 _grabOffset{0};
    Vec2 _velocity{0};
    Vec2 _lastPosition{0};
};

}  // namespace Platform
