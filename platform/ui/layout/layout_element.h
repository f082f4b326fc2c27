#pragma once

#include "platform/ui/ui_component.h"

namespace Platform {

/// Tells the row or column above how to size this node, which otherwise keeps the size that it has.
class LayoutElement final : public UiComponent {
public:
    // A negative length is none. With one, the group gives the node that length.
    float minWidth() const { return _minSize.x; }
    float minHeight() const { return _minSize.y; }
    void SetMinWidth(float width) { SetMinSize({width, _minSize.y}); }
    void SetMinHeight(float height) { SetMinSize({_minSize.x, height}); }

    /// Its share of the length that the group has to spare.
    float flexible() const { return _flexible; }
    /// The group leaves the node alone.
    bool isIgnored() const { return _isIgnored; }

    std::optional<float> PreferredSize(Axis axis) const override;
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override { MarkGroupDirty(); }
    void OnDisable() override { MarkGroupDirty(); }
    void SetMinSize(Vec2 size);
    void MarkGroupDirty();

    Vec2 _minSize{-1};
    float _flexible = 0;
    bool _isIgnored = false;
};

}  // namespace Platform
