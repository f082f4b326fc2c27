#pragma once

#include "game/foundation/ui/m_base_ui_comp.h"

namespace Menagerie {

class MAchievementData;
class MGameTaskPanel;
struct MMainTaskCompView;

/// One achievement on the task panel. While it is not completed, a tap leads to its building.
class MMainTaskUIComp final : public MComponent<MMainTaskCompView> {
public:
    static constexpr char kTemplate[] = "maintask_comp";

    MMainTaskUIComp(MGameTaskPanel& panel, std::shared_ptr<MAchievementData> record, const Ref<Node>& parent);

    int TaskKey() const;
    /// Completed, and not yet received.
    bool IsPlayEffect() const;
    /// Receives it and shows that. The row then hides, and destroys itself.
    void PlayEffect();

private:
    void UpdateUIState();
    void OnClickToTask();

    Ref<MGameTaskPanel> _taskPanel;
    std::shared_ptr<MAchievementData> _achievementData;
};

}  // namespace Menagerie
