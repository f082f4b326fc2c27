#pragma once

#include <deque>

#include "framework/core/v_logic.h"
#include "game/foundation/menagerie.h"
#include "game/progression/task_panel/effect_pacer.h"
#include "platform/core/event.h"
#include "platform/scene/ref.h"

namespace Menagerie {

class MDailyTaskUIComp;
class MGameTaskPanel;
struct MGameTaskPanelView;

/// The task panel's list of today's tasks, with its countdown.
class MDailyTaskUIHelper final : public VLogic {
public:
    /// The claims that `Try2ShowEffectAction` began are done.
    Event<> onAllEffectShowed;

    MDailyTaskUIHelper(const Ref<MGameTaskPanelView>& view, MGameTaskPanel& panel);

    void DoOpen();
    /// Begins to claim the finished tasks, one after the other. False when there is none.
    bool Try2ShowEffectAction();
    void DoClosed();

    void DoUpdate() override;
    void DoDestroy() override;

private:
    static constexpr float kSecondsBetweenClaims = 1.1f;

    void BuildRows();
    void SendShowStatistics() const;

    Ref<MGameTaskPanelView> MV;
    Ref<MGameTaskPanel> m_GameTaskPanel;
    Owner _whileOpen;
    std::vector<std::shared_ptr<MDailyTaskUIComp>> m_GameTaskUICompList;
    std::deque<int> _wait2GetRewardKeyQueue;
    EffectPacer _playEffectTimer{kSecondsBetweenClaims};
};

}  // namespace Menagerie
