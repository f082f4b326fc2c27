#pragma once

#include "framework/ui/v_ui_module.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// The UI module with the game's panels. It also hands the back key to the panel on top.
class MUIModule : public VUIModule {
public:
    void Initialize() override;
    void DoUpdate() override;

    /// Whether a panel that takes the player away from home is open or on its way.
    bool IsAnyPanelElsewhere() const;

private:
    enum class BackKey { Stops, PassesBy };
    /// `Elsewhere`: a screen of its own, which leads back home when it ends, so the way home waits for it.
    enum class PlayerIs { AtHome, Elsewhere };

    /// In panel_list.cpp.
    void AddGamePanels();

    template <class Panel>
    void AddPanel(BackKey backKey = BackKey::Stops, PlayerIs where = PlayerIs::AtHome) {
        const std::shared_ptr<Panel> panel = Make<Panel>();
        AddLogic(panel, true);
        if (backKey == BackKey::PassesBy) _excludePressBackPanelList.push_back(panel.get());
        if (where == PlayerIs::Elsewhere) _elsewherePanelList.push_back(panel.get());
    }
    template <class Panel>
    void AddPanel(PlayerIs where) {
        AddPanel<Panel>(BackKey::Stops, where);
    }

    void PressBack();

    VPanelList _excludePressBackPanelList;
    VPanelList _elsewherePanelList;
    float _resetTime = 0;  ///< Until the back key counts again.
};

}  // namespace Menagerie
