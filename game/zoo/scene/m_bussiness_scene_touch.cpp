/*
 * Turns touches into camera pans, pinch zooms and taps that clear a selection, and starts the
 * scene's camera moves. HandleTouch takes one frame's input: it updates the zoom, opens or closes
 * a gesture through _isMoveTouchDown, and pans through Drag while a single finger is down.
 * enabledSceneTouch gates taps and pans, and a camera move can lock them through _rig.
 */
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/e_layer.h"
#include "game/home/m_home_panel.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_area.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"

namespace Menagerie {
namespace {

/// A finger that has gone further than this, in screen units, has dragged.
constexpr float kTapTolerance = 0.01f;

}  // namespace

// An active building blocks touch while its committed and shown states differ. A dataLevel of 3
// with a uiLevel of 2, for example, blocks it until the upgrade has been shown.
bool MBussinessScene::enabledSceneTouch() const {
    if (_inMahjong || _rig.locksTouch() || _inUpGreadeOrSetBuilding) return false;
    if (!_activeBuilding) return true;

    const MBuildingData& data = *_activeBuilding->data();
    return data.dataBought() == data.uiBought() && data.dataLevel() == data.uiLevel();
}

bool MBussinessScene::IsPanelOnItsWay() {
    return V::UIModule().IsAnyDynamicPanelWaiting();
}

void MBussinessScene::TweenCameraFocus(Vec3 pos, float offsetDistance, Callback<> callback, bool lockOperate,
                                       Callback<> onSuperseded) {
    _rig.MoveFocus(
        pos, offsetDistance,
        {.locksTouch = lockOperate, .onArrived = std::move(callback), .onSuperseded = std::move(onSuperseded)});
}

void MBussinessScene::TweenerCameraDistance(float endValue, float duration, float delay, Callback<> callback,
                                            bool lockOperate) {
    _rig.MoveDistance(endValue, duration, delay, {.locksTouch = lockOperate, .onArrived = std::move(callback)});
}

// The step is passed for both outcomes, so a sequence goes on even when another camera move
// replaces this one.
void MBussinessScene::FocusThen(Vec3 pos, const Callback<>& step) {
    _rig.MoveFocus(pos, 0, {.locksTouch = true, .onArrived = step, .onSuperseded = step});
}

void MBussinessScene::HandleTouch() {
    _rig.UpdateZoom();

    if (!_isMoveTouchDown) {
        // A press in the frame after a release leaves the count as it was.
        const bool hasNewFinger = Input::touchCount() > (Input::wasButtonPressed() ? 0 : _preTouchCount);
        // With one finger in both frames, a fresh press lowers the bar to 0, and 1 > 0 opens a
        // gesture where 1 > 1 would not. The short circuit matters: BeginGesture reads the first
        // touch, so it needs at least one.
        _isMoveTouchDown = hasNewFinger && BeginGesture();
    } else if (Input::wasButtonReleased()) {
        // Cleared before the drag check below, so the frame of the release does not pan.
        _isMoveTouchDown = false;
        // Compares the press point with the last recorded position, not the length of the path: a
        // finger that ends less than 0.01 from its start still taps.
        const bool hasDragged = glm::distance(_preTouchPos, _originTouchDownPos) >= kTapTolerance;
        if (enabledSceneTouch() && !hasDragged && Input::touchCount() > 0)
            OnTapScene(Input::touches().front().position);
    }
    if (_isMoveTouchDown && Input::touchCount() == 1 && enabledSceneTouch()) Drag();
}

bool MBussinessScene::BeginGesture() {
    _originTouchDownPos = _preTouchPos = Input::touches().front().position;
    if (V::UIModule().AnyTouchOrMouseOnUI() || IsPanelOnItsWay()) return false;
    if (!isEditingBuilding()) return true;

    // A finger on the building in edit drags that, not the camera.
    const auto hit = _rig.Pick(_originTouchDownPos, MaskOf(ELayer::ActiveBuilding));
    return !hit || hit->node != _activeBuilding->gameobject();
}

// The two checks are independent, so one tap can clear both selections. A hit on any building
// keeps the building selection, while the area selection survives only a hit on that same area.
void MBussinessScene::OnTapScene(Vec2 point) {
    if (_activeBuilding && !isEditingBuilding() &&
        !_rig.Pick(point, MaskOf(ELayer::Building, ELayer::ActiveBuilding))) {
        ClearBuildingSelection();
    }
    if (_activeArea) {
        const auto hit = _rig.Pick(point, MaskOf(ELayer::LockAera));
        if (!hit || hit->node != _activeArea->gameobject()) ClearAreaSelection();
    }
}

void MBussinessScene::Drag() {
    const Vec2 finger = Input::touches().front().position;
    // The finger that a pinch leaves behind goes on from where it is.
    if (Input::touchCount() != _preTouchCount) _preTouchPos = finger;
    // The exchange stores the new position and returns the old one, so Pan gets this frame's step:
    // from 0.30 to 0.34 it is 0.04. After the reset above it is zero.
    _rig.Pan(finger - std::exchange(_preTouchPos, finger));

    const Rect screen{0, 0, Screen::size().x, Screen::size().y};
    // Checked after the pan, because the pan is what can push the building in edit off the screen.
    if (isEditingBuilding() && !screen.Contains(_activeBuilding->screenPoint())) {
        ClearBuildingSelection();
        MHomePanel::ReturnHome();
    }
}

}  // namespace Menagerie
