#pragma once

#include "game/foundation/ui/m_guided_panel.h"

namespace Menagerie {

struct MGameTaskPanelView;
class MDailyTaskUIHelper;
class MMainTaskUIHelper;

/// The main tasks and today's tasks. On opening it pays what has been earned, first the one list and then the other,
/// and only then takes input.
class MGameTaskPanel final : public MGuidedPanel<MGameTaskPanelView, EPanelIndex::MGameTaskPanel> {
public:
    MGameTaskPanel();

    // The ways out. Each closes the panel, and does nothing when it is closing already.
    /// Leads home.
    void OnClickClose();
    void GoToLevel();
    void GoToOpenZoo();
    void GoToCatalogue();
    /// Shows where that building or its hint stands in the park, or else opens the catalogue.
    void GoToBuilding(int buildingKey);

    bool IsReady2Guide() const override;

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Opened() override;
    void Closed() override;

private:
    void ShowedMainTaskEffect();
    void RealOpened();

    std::shared_ptr<MMainTaskUIHelper> _mainTaskUIHelper;
    std::shared_ptr<MDailyTaskUIHelper> _dailyTaskUIHelper;
};

}  // namespace Menagerie
