#pragma once

#include "framework/core/v_logic.h"
#include "game/foundation/menagerie.h"
#include "game/progression/task_panel/effect_pacer.h"
#include "platform/core/event.h"
#include "platform/scene/ref.h"

namespace Menagerie {

class MAchievementData;
class MGameTaskPanel;
struct MGameTaskPanelView;
class MMainTaskUIComp;

/// The task panel's list of the achievements that are triggered and not yet received.
class MMainTaskUIHelper final : public VLogic {
public:
    /// The receipts that `DoOpened` began are done.
    Event<> onAllEffectShowed;

    MMainTaskUIHelper(const Ref<MGameTaskPanelView>& view, MGameTaskPanel& panel);

    void DoOpen();
    /// Begins to receive what is completed, and then whatever that triggers and is completed too.
    void DoOpened();
    void DoClosed();

    void DoUpdate() override;
    void DoDestroy() override;

private:
    static constexpr float kSecondsBetweenReceipts = 1;

    void AddMissingRows();
    void AddRow(const std::shared_ptr<MAchievementData>& record);
    /// The first that is completed and not received, or null.
    MMainTaskUIComp* NextToReceive() const;

    Ref<MGameTaskPanelView> MV;
    Ref<MGameTaskPanel> _gameTaskPanel;
    Owner _whileOpen;
    std::vector<std::shared_ptr<MMainTaskUIComp>> _AllCreatedList;
    EffectPacer _playEffectTimer{kSecondsBetweenReceipts};
    bool _isEmptyActionTrigger = false;  ///< `onAllEffectShowed` is due.
};

}  // namespace Menagerie
