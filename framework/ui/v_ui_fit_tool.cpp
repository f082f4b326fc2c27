/*
 * Shifts an element inward from its side of the screen to the safe area. A change of orientation
 * starts a short run of fits in OnLateUpdate; each works out the offset anew, turns it into canvas
 * units and applies only what differs from the last one. The offset in force is remembered, so
 * OnDestroy can take it off again.
 */
#include "framework/ui/v_ui_fit_tool.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"

namespace Trelix {
namespace {

const ComponentType<VUIFitTool> kFitToolType("VUIFitTool");

// The safe area takes a moment to settle after a turn, so it is read several times.
constexpr int kFitsPerTurn = 4;
constexpr int kFramesBetweenFits = 10;

}  // namespace

// Measured from the bottom left, with y upwards: on a 1000 by 2000 screen whose safe area runs
// from y 60 to 1920, Top gives -80 and Bottom 60.
Vec2 VUIFitTool::OffsetFor(Side side, const Rect& safeArea, Vec2 screenSize) {
    switch (side) {
        case Side::Top: return {0, safeArea.max().y - screenSize.y};
        case Side::Right: return {safeArea.max().x - screenSize.x, 0};
        case Side::Bottom: return {0, safeArea.y};
        case Side::Left: break;
    }
    return {safeArea.x, 0};
}

void VUIFitTool::Fields(FieldVisitor& field) {
    field("fitSide", fitSide);
}

void VUIFitTool::OnStart() {
    _rectTransform = node().GetOrAdd<RectTransform>();
}

void VUIFitTool::OnLateUpdate() {
    if (_adjustCount <= 0 && Screen::orientation() != _currentOrientation) {
        _adjustCount = kFitsPerTurn;
        _adjustStartFrame = Time::frameCount();
    }
    if (_adjustCount <= 0 || (Time::frameCount() - _adjustStartFrame) % kFramesBetweenFits != 0) return;

    // The orientation counts as handled only with the last fit: a turn seen at frame 100 is fitted
    // at 100, 110, 120 and 130.
    if (--_adjustCount == 0) _currentOrientation = Screen::orientation();
    Adjust();
}

void VUIFitTool::Adjust() {
    if (!node().GetInParents<Canvas>()) {
        Log::Error("在父节点中找不到 Canvas组件,无法执行适配逻辑……");
        return;
    }
    const Ref<CanvasScaler> scaler = node().GetInParents<CanvasScaler>();
    if (!scaler) {
        Log::Error("在父节点中找不到 CanvasScale组件,无法执行适配逻辑……");
        return;
    }

    // Stays zero in other scale modes, which takes off any offset applied before.
    Vec2 offset{0};
    const ScaleMode mode = scaler->settings().mode;
    if (mode == ScaleMode::ScaleWithScreenSize) {
        offset = OffsetFor(fitSide, Screen::safeArea(), Screen::size()) / scaler->scaleFactor();
    } else {
        Log::Warning("当前不支持 {}的适配方案……", EnumNames(mode)[static_cast<int>(mode)]);
    }

    // Only the difference is applied, so an element that is sliding in is not pulled back to where it started.
    _rectTransform->SetAnchoredPosition(_rectTransform->anchoredPosition() + offset - _appliedOffset);
    _appliedOffset = offset;
}

void VUIFitTool::OnDestroy() {
    if (_rectTransform) _rectTransform->SetAnchoredPosition(_rectTransform->anchoredPosition() - _appliedOffset);
}

}  // namespace Trelix
