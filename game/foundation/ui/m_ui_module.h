#pragma once

#include "framework/ui/v_ui_module.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// The UI module with the game's panels. It also hands the back key to the panel on top.
class MUIModule : public VUIModule {
public:
    void Initialize() override;
    void DoUpdate() override;

private:
    enum class BackKey { Stops, PassesBy };

    /// In panel_list.cpp.
    void AddGamePanels();

    template <class Panel>
    void AddPanel(BackKey backKey = BackKey::Stops) {
        const std::shared_ptr<Panel> panel = Make<Panel>();
        AddLogic(panel, true);
        if (backKey == BackKey::PassesBy) _excludePressBackPanelList.push_back(panel.get());
    }

    void PressBack();

    VPanelList _excludePressBackPanelList;
    float _resetTime = 0;  ///< Until the back key counts again.
};

}  // namespace Menagerie
