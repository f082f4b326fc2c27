/*
 * Decides what a tap on the guide's blocker does to the interface beneath it. A press goes to the
 * step's copy of its target, so that the copy looks pressed, while a click goes to the real
 * target. With a negative mask, both go to whatever lies under the pointer instead. Presses and
 * clicks first pass `CheckCanContinue`, which also advances the dialogue; a release is not gated,
 * and undoes the presses remembered since.
 */
#include "game/progression/guide/m_guide_input.h"

#include <algorithm>
#include <utility>

#include "game/progression/guide/m_guide_panel.h"
#include "platform/core/log.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/label.h"
#include "platform/ui/selectable.h"

namespace Menagerie {
namespace {

/// The graphic through which an element is hit.
Ref<Graphic> GetGraphic(const Node& element) {
    // The element's own graphic wins if it takes raycasts; otherwise the control's target graphic
    // stands in. That one can be null too, so callers must test the result.
    const Ref<Graphic> own = element.Get<Graphic>();
    if (own && own->raycastTarget()) return own;

    const Ref<Selectable> control = element.Get<Selectable>();
    if (!control) {
        Log::Error("引导指定的UI不具有Graphic,也不具有Selectable,无法接收点击事件");
        return nullptr;
    }
    if (!control->targetGraphic()) Log::Error("引导指定的也不具有Selectable的UI不具有Graphic,无法接收点击事件");
    return control->targetGraphic();
}

bool Hits(const PointerEvent& event, const Ref<Graphic>& graphic) {
    // Searches the whole hit list and not just its top, because the blocker is hit as well.
    return graphic && std::ranges::count(EventSystem::RaycastAll(event.position), graphic) > 0;
}

}  // namespace

bool MGuideInput::CheckCanContinue() const {
    if (!_guidePanel || !_guidePanel->currentGuideData()) return false;

    // Comes before the state is read, so the answer reflects what the page turn has left.
    _guidePanel->DialogComponent().OnNextStep();
    return _guidePanel->acceptsInput();
}

void MGuideInput::OnPointerDown(const PointerEvent& event) {
    if (!CheckCanContinue()) return;
    const Ref<Node> pressed = GetObjectOfClickEffect(event);
    if (!pressed || !pressed->Get<Selectable>() || std::ranges::count(_downingSelectList, pressed) > 0) return;

    EventSystem::Send(pressed, &PointerHandler::OnPointerEnter, event);
    EventSystem::Send(pressed, &PointerHandler::OnPointerDown, event);
    _downingSelectList.push_back(pressed);
}

void MGuideInput::OnPointerUp(const PointerEvent& event) {
    // Emptied before anything is released, so an exit that follows the release finds nothing to
    // release twice.
    for (const Ref<Node>& pressed : std::exchange(_downingSelectList, {})) {
        EventSystem::Release(pressed, event);
    }
}

void MGuideInput::OnPointerClick(const PointerEvent& event) {
    if (CheckCanContinue()) PassClickEvent(event);
}

void MGuideInput::PassClickEvent(const PointerEvent& event) const {
    const GuideStep step = _guidePanel->currentGuideData();
    if (step->row()->mask < 0) {
        // Looked up before the step completes, since completing can hide the blocker and change
        // what lies under the pointer.
        const Ref<Node> below = HitBelow(event);
        _guidePanel->OnClickUIAnyArea();
        EventSystem::Send(below, &PointerHandler::OnPointerClick, event);
        return;
    }
    if (!step->CompletesBy(EGuideCompleteCondition::ClickTargetArea)) return _guidePanel->OnClickUIAnyArea();

    const Ref<Node> target = _guidePanel->TargetOfClickListener();
    if (!target) {
        if (step->targetType() == EGuideTargetType::UI) Log::Error("_guidePanel.TargetObj == null");
        return;
    }
    const Ref<Graphic> graphic = GetGraphic(*target);
    if (!graphic) return Log::Error("targetGraphic == null");
    // A target whose panel takes no taps now would not act on it, and so its step is not done.
    if (!Hits(event, graphic) || !EventSystem::TakesTaps(*target)) return;

    // Completion comes first: if the click changed the panels while the step was still current,
    // `OnPanelStateChange` could interrupt it instead. `target` is a copy because `EndStep` clears
    // the panel's own reference.
    _guidePanel->OnClickUITarget();
    EventSystem::Send(target, &PointerHandler::OnPointerClick, event);
}

Ref<Node> MGuideInput::GetObjectOfClickEffect(const PointerEvent& event) const {
    if (_guidePanel->currentGuideData()->row()->mask < 0) return HitBelow(event);

    const Ref<Node> copy = _guidePanel->TargetOfClickEffect();
    return copy && copy->Get<Selectable>() && Hits(event, GetGraphic(*copy)) ? copy : nullptr;
}

Ref<Node> MGuideInput::HitBelow(const PointerEvent& event) const {
    for (const Ref<Graphic>& hit : EventSystem::RaycastAll(event.position)) {
        // The first hit other than the blocker decides. A label there yields nothing, even if a
        // control lies further down.
        if (&hit->node() != &node()) return hit->node().Get<Label>() ? nullptr : EventSystem::FindHandler(hit->node());
    }
    return nullptr;
}

}  // namespace Menagerie
