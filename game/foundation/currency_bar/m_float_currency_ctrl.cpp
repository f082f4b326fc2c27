/*
 * Chains two tweens each way, so that the counter only moves while its row is fully open. Showing
 * opens the row to 120 in 0.3 seconds and then slides the counter to 0; hiding slides it out first
 * and then closes the row.
 */
#include "game/foundation/currency_bar/m_float_currency_ctrl.h"

#include "platform/scene/ref_fields.h"
#include "platform/ui/ui_tweens.h"

namespace Menagerie {
namespace {

const ComponentType<MFloatCurrencyCtrl> kCurrencyCtrlType("MFloatCurrencyCtrl");

constexpr float kRowHeight = 120;
constexpr float kRowSeconds = 0.3f;
constexpr float kSlideSeconds = 0.4f;

}  // namespace

void MFloatCurrencyCtrl::ShowSelf() {
    // An earlier hide may still be running, and its second step would close the row again.
    KillTweensOwnedBy(*this);
    TweenRowHeight(kRowHeight).OnComplete([this] { TweenAnchoredX(*this, moveRect, 0, kSlideSeconds); });
}

void MFloatCurrencyCtrl::HideSelf() {
    KillTweensOwnedBy(*this);
    TweenAnchoredX(*this, moveRect, sizeRect->width() + sizeOffset, kSlideSeconds).OnComplete([this] {
        TweenRowHeight(0);
    });
}

void MFloatCurrencyCtrl::Fields(FieldVisitor& field) {
    field("layoutElement", layoutElement);
    field("moveRect", moveRect);
    field("sizeRect", sizeRect);
    field("sizeOffset", sizeOffset);
}

Tween MFloatCurrencyCtrl::TweenRowHeight(float height) {
    // Starts from the present height, so a change that was cut short goes on from there without a
    // jump.
    return TweenValue(*this, layoutElement->minHeight(), height, kRowSeconds,
                      [this](float value) { layoutElement->SetMinHeight(value); });
}

}  // namespace Menagerie
