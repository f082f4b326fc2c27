#pragma once

#include "game/foundation/menagerie.h"
#include "platform/ui/image.h"

namespace Menagerie {

/// A sliced progress bar that is cut off, instead of squeezed, below the width that its round ends need.
class MProgressImage final : public Behaviour {
public:
    Ref<Image> image;  ///< The one on its own node when the template names none.
    Vec2 minSize{0};
    Vec2 maxSize{0};

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    void Fields(FieldVisitor& field) override;

private:
    void OnStart() override;
    void Resize();

    float _fillAmount = 1;
};

}  // namespace Menagerie
