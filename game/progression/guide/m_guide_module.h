#pragma once

#include <vector>

#include "framework/core/v_module.h"
#include "game/progression/guide/m_guide_task_mgr.h"
#include "platform/core/event.h"

namespace Menagerie {

/// Keeps one queue of triggered steps for each guided panel, from which `MGuidePanel` takes what it shows.
/// docs/content/guide.md says how steps are written.
class MGuideModule : public VModule {
public:
    /// Switches the guide's trace on.
    static inline bool GUIDE_LOG = false;

    // Both give the step's key.
    Event<int> OnGuideDataArchive;
    Event<int> OnGuideDataComplete;

    /// Once the zoo's records are up to date.
    void Init() { _guideTaskMgr.Init(); }
    /// Whether the launch found nothing left to teach.
    bool IsAllGuideFinish() const { return _guideTaskMgr.IsAllGuideFinish(); }
    MGuideTaskMgr& guideTaskMgr() { return _guideTaskMgr; }

    /// Queues it before the first step of lower priority, unless it is queued already, and wakes the guide panel.
    void InsertNormalPriorityTriggeredGuideData(const GuideStep& step);
    /// Queues it last, unless it is queued already. The guide panel is not woken.
    void AddLowPriorityTriggeredGuideData(const GuideStep& step);
    void RemoveTriggeredGuideData(const MGuideData& step);
    /// Puts every queue back in order of priority.
    void SortTriggeredGuideData();
    bool HasGuideData(EPanelIndex index) const;
    /// The step of that key or, for a key of 0 or less, the first of a priority above 0; null when there is none.
    /// It stays queued, but unless it is urgent it goes to the back, so that steps take turns.
    GuideStep PopNextGuideData(EPanelIndex index, int nextTriggerKey);
    // The same for the two queues that belong to no panel: the welcome and the bare park.
    GuideStep PopMFirstOpenStateGuideData(int nextTriggerKey);
    GuideStep PopMSceneAndEmptyPanelGuideData(int nextTriggerKey);

    /// Completes it and reports it to the funnel.
    void FinishGuideData(MGuideData& step);
    void ArchiveGuideData(MGuideData& step);

    void DoDestroy() override;

private:
    void CompleteGuideData(MGuideData& step);

    MGuideTaskMgr _guideTaskMgr{*this};
    OrderedMap<EPanelIndex, std::vector<GuideStep>> _panel2GuideRowData;
};

}  // namespace Menagerie
