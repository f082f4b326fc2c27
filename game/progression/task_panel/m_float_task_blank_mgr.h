#pragma once

#include "game/foundation/ui/m_base_ui_comp.h"
#include "game/progression/daily_tasks/m_daily_task.h"

namespace Menagerie {

struct MFloatTaskBlankUICompView;

/// A toast that tells what the level just played has added to a daily task.
class MFloatTaskUIComp final : public MComponent<MFloatTaskBlankUICompView> {
public:
    static constexpr char kTemplate[] = "floattask_comp";

    explicit MFloatTaskUIComp(const Ref<Node>& parent);

    /// Makes it ready, just off the screen. False, and hidden, when the level has added nothing to the task.
    bool Update(const MDailyTaskData& task);
    /// Slides in, fills its bar and slides out.
    void PlayCircle();
    void Hide();

private:
    MDailyTaskData _taskEventArgs;  ///< As last seen.
};

/// The currency bar's toasts, which come one after the other.
class MFloatTaskBlankMgr final : public VLogic {
public:
    explicit MFloatTaskBlankMgr(const Ref<Node>& parent) : _rect(parent) {}

    void ShowEffect();
    void HideFloatTaskBlank();

private:
    Ref<Node> _rect;
    std::vector<std::shared_ptr<MFloatTaskUIComp>> _complist;
};

}  // namespace Menagerie
