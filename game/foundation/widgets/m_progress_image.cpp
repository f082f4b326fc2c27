/*
 * Shows progress as the width of an image, and cuts the image instead once it would be narrower
 * than minSize.
 */
#include "game/foundation/widgets/m_progress_image.h"

#include "platform/scene/ref_fields.h"

namespace Menagerie {

const ComponentType<MProgressImage> kProgressImageType("MProgressImage");

void MProgressImage::SetFillAmount(float amount) {
    if (amount == _fillAmount) return;
    _fillAmount = Clamp01(amount);
    Resize();
}

void MProgressImage::Fields(FieldVisitor& field) {
    field("image", image);
    field("minSize", minSize);
    field("maxSize", maxSize);
    field("_fillAmount", _fillAmount);
}

void MProgressImage::OnStart() {
    // Applies the amount loaded through Fields, for which SetFillAmount would return early.
    Resize();
}

void MProgressImage::Resize() {
    if (!image) image = node().Get<Image>();
    RectTransform& rect = *image->rectTransform();
    // The pivot on the left edge makes the bar grow to the right.
    rect.SetPivot({0, 0.5f});

    const float width = maxSize.x * _fillAmount;
    // With widths from 40 to 200, an amount of 0.1 gives 20, shown as a 40 wide image half filled.
    if (width < minSize.x) {
        image->SetType(ImageType::Filled);
        image->SetFillMethod(FillMethod::Horizontal);
        image->SetFillAmount(width / minSize.x);
        rect.SetSize(minSize);
    } else {
        image->SetType(ImageType::Sliced);
        rect.SetSize(kHorizontal, width);
    }
}

}  // namespace Menagerie
