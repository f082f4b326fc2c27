#pragma once

#include "platform/scene/node.h"

namespace Platform {

/// For a component that wants the pointer events of its node's colliders, or of all below it when the node has a
/// `Rigidbody`. They arrive even where UI covers the object.
class ColliderListener {
public:
    virtual void OnMouseDown() {}
    /// Every frame in which the pointer is over the object, pressed or not.
    virtual void OnMouseOver() {}
    /// Goes to the object that got the press, wherever the pointer is now.
    virtual void OnMouseUp() {}
    virtual void OnMouseExit() {}

protected:
    ~ColliderListener() = default;
};

/// Sits beside a camera and sends `ColliderListener` events to what the pointer meets through it.
class ColliderPicker : public Component {
public:
    LayerMask ignoredLayers = 1u << 2 | 1u << 14;

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct System;

    void SendEvents();
    Ref<Node> Pick() const;

    Ref<Node> _hovered;
    Ref<Node> _pressed;
};

}  // namespace Platform
