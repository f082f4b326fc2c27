#pragma once

#include "game/foundation/ui/m_base_ui_comp.h"
#include "game/progression/daily_tasks/m_daily_task.h"
#include "platform/anim/tween.h"

namespace Menagerie {

class MGameTaskPanel;
struct MGameTaskCompView;

/// One daily task on the task panel. While it is unfinished, a tap leads to where it is done.
class MDailyTaskUIComp final : public MComponent<MGameTaskCompView> {
public:
    static constexpr char kTemplate[] = "gametask_comp";
    static constexpr int kNoTask = 0;

    MDailyTaskUIComp(MGameTaskPanel& panel, const Ref<Node>& parent);

    int rowKey() const { return _rowKey; }
    /// Its reward waits to be claimed.
    bool isFull() const { return _isFull; }

    /// Shows that task and follows it. Without one, the row hides.
    void ShowTask(int rowKey);
    void StopListening() { _listener.Renew(); }

    void DoDestroy() override;

private:
    void Update(const MDailyTaskData& task, bool withRewardEffect);
    void ShowClaimed(bool isClaimed);
    void PlayRewardEffect(MProductItem reward);
    void OnClickToTask();

    Ref<MGameTaskPanel> _taskPanel;
    Owner _listener;
    Tween _rewardEffect;
    int _rowKey = kNoTask;
    bool _isFull = false;
    MDailyTaskTypeEnum _taskTypeEnum{};
};

}  // namespace Menagerie
