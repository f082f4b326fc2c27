#pragma once

#include "platform/ui/ui_component.h"

namespace Platform {

/// Sizes its node to the label, image or layout group on it. "SizeFitter" in templates.
class ContentSizeFitter : public UiComponent {
public:
    /// One pass of the layout; the horizontal one comes first. It is called for axes that are not fitted too.
    virtual void Fit(Axis axis);

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;

private:
    glm::bvec2 _fits{false, false};
    Vec2 _padding{0};
    Vec2 _minSize{0};
    Vec2 _maxSize{1e6f};
};

}  // namespace Platform
