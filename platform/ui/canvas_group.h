#pragma once

#include "platform/ui/ui_component.h"

namespace Platform {

/// Fades or switches off a whole branch.
class CanvasGroup final : public UiComponent {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// When false, the branch's controls ignore the pointer but keep their look and still block rays.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// When false, rays pass through the branch.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    bool IsRaycastLocationValid(Vec2, const Camera&) const override { return _blocksRaycasts; }
    void ModifyPaint(PaintState& state) const override;
    void Fields(FieldVisitor& field) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Platform
