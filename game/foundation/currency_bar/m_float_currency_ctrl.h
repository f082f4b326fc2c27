#pragma once

#include "game/foundation/menagerie.h"
#include "platform/anim/tween.h"
#include "platform/ui/layout/layout_element.h"

namespace Menagerie {

/// Moves one counter of the currency bar: its row opens and then the counter slides in, or the other way round.
class MFloatCurrencyCtrl final : public Component {
public:
    void Show(bool showSelf) { showSelf ? ShowSelf() : HideSelf(); }
    void ShowSelf();
    void HideSelf();

    void Fields(FieldVisitor& field) override;

private:
    Tween TweenRowHeight(float height);

    Ref<LayoutElement> layoutElement;
    Ref<RectTransform> moveRect;
    Ref<RectTransform> sizeRect;
    float sizeOffset = 0;  ///< How much further than the width of `sizeRect` the counter slides out.
};

}  // namespace Menagerie
