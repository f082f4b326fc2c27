/*
 * Stores triggered steps in one queue per panel index and hands them out to the guide panel.
 * Insertion respects priority, but each pop may move a step to the back, so a queue drifts out of
 * order until it is sorted again. Completing or archiving a step marks it and raises an event
 * without touching the queues; removal is a separate call, which also tells the guide panel so
 * that a chain waiting for that step can end.
 */
#include "game/progression/guide/m_guide_module.h"

#include <algorithm>

#include "framework/ui/v_ui_module.h"
#include "game/foundation/m.h"
#include "game/progression/guide/m_guide_panel.h"
#include "game/progression/guide/m_guide_tools.h"
#include "game/services/statistics/m_hopper_event.h"

namespace Menagerie {
namespace {

// From this priority up, a popped step keeps its place and is found again by the next pop.
constexpr int kLowestUrgentPriority = 10000;

}  // namespace

MGuideModule& M::GuideModule() {
    return V::RequiredModule<MGuideModule>();
}

void MGuideModule::DoDestroy() {
    _guideTaskMgr.Dodestroy();
    VModule::DoDestroy();
}

void MGuideModule::InsertNormalPriorityTriggeredGuideData(const GuideStep& step) {
    std::vector<GuideStep>& queue = _panel2GuideRowData[step->panelIndex()];
    if (const auto held = std::ranges::find(queue, step); held != queue.end()) {
        return MGuideTools::Trace("已经存在于列表 = {}, index = {}", step->key(), held - queue.begin());
    }
    if (step->hasLostTarget()) return;

    // The comparison is strict, so equals stay in order of arrival: with 500, 300, 300 queued, a
    // new 300 goes last and a 400 goes to index 1. In a queue rotated to 300, 500, a 400 lands at
    // the front.
    const auto place = std::ranges::find_if(
        queue, [&](const GuideStep& each) { return each->row()->priority < step->row()->priority; });
    // Traced before the insertion, which invalidates `place`; -1 stands for the end.
    MGuideTools::Trace("添加入列表 = {}, index = {}", step->key(), place == queue.end() ? -1 : place - queue.begin());
    queue.insert(place, step);
    V::Panel<MGuidePanel>()->BeginOneGuide();
}

void MGuideModule::AddLowPriorityTriggeredGuideData(const GuideStep& step) {
    std::vector<GuideStep>& queue = _panel2GuideRowData[step->panelIndex()];
    if (step->hasLostTarget() || std::ranges::count(queue, step) > 0) return;

    MGuideTools::Trace("添加入列表 = {}, index = 末尾", step->key());
    queue.push_back(step);
}

void MGuideModule::RemoveTriggeredGuideData(const MGuideData& step) {
    std::vector<GuideStep>& queue = _panel2GuideRowData[step.panelIndex()];
    const auto held = std::ranges::find(queue, step.key(), &MGuideData::key);
    if (held == queue.end()) return;

    MGuideTools::Trace("移除出列表 = {}, index = {}", step.key(), held - queue.begin());
    // The caller's `step` must outlive this erase, as its key is read again below.
    queue.erase(held);
    V::Panel<MGuidePanel>()->OnStepUnqueued(step.key());
}

void MGuideModule::SortTriggeredGuideData() {
    const auto priorityOf = [](const GuideStep& step) { return step->row()->priority; };
    // Stable and descending: equal priorities keep the order that earlier turns have given them.
    for (auto&& [index, queue] : _panel2GuideRowData) std::ranges::stable_sort(queue, std::greater(), priorityOf);
}

bool MGuideModule::HasGuideData(EPanelIndex index) const {
    // Looks without creating a queue; an absent queue and an emptied one both count as nothing.
    const std::vector<GuideStep>* queue = _panel2GuideRowData.Find(index);
    return queue && !queue->empty();
}

GuideStep MGuideModule::PopNextGuideData(EPanelIndex index, int nextTriggerKey) {
    std::vector<GuideStep>& queue = _panel2GuideRowData[index];
    const auto found = std::ranges::find_if(queue, [nextTriggerKey](const GuideStep& each) {
        // A chained key matches whatever the priority, so a step of priority 0 or less can be
        // reached only through a chain.
        return nextTriggerKey > 0 ? each->key() == nextTriggerKey : each->row()->priority > 0;
    });
    if (found == queue.end()) return nullptr;

    const GuideStep step = *found;
    // Moves only the found step: popping B from A, B, C leaves A, C, B. `step` was copied first
    // because `found` then refers to another one.
    if (step->row()->priority < kLowestUrgentPriority) std::rotate(found, found + 1, queue.end());
    return step;
}

GuideStep MGuideModule::PopMFirstOpenStateGuideData(int nextTriggerKey) {
    return PopNextGuideData(EPanelIndex::MFirstOpenState, nextTriggerKey);
}

GuideStep MGuideModule::PopMSceneAndEmptyPanelGuideData(int nextTriggerKey) {
    return PopNextGuideData(EPanelIndex::MSceneAndEmptyPanel, nextTriggerKey);
}

void MGuideModule::FinishGuideData(MGuideData& step) {
    CompleteGuideData(step);
    if (step.row()->hopperID > 0) MHopperEvent::SendHopper(step.row()->hopperID);
}

void MGuideModule::CompleteGuideData(MGuideData& step) {
    if (step.IsCompleted()) return Log::Error("任务完成机制被多次触发了");

    // Marked before the event is raised, so listeners already see the step as completed.
    step.MarkCompleted();
    OnGuideDataComplete.Raise(step.key());
}

void MGuideModule::ArchiveGuideData(MGuideData& step) {
    if (step.IsArchived()) return Log::Error("任务归档机制被多次触发了");

    step.UpdateArchiveConditionValue(step.GetArchiveCondition(), true);
    OnGuideDataArchive.Raise(step.key());
}

}  // namespace Menagerie
