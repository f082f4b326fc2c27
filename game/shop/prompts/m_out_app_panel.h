#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MOutAppPanelView;

/// Asks before the player leaves the game.
class MOutAppPanel final : public MPanel<MOutAppPanelView> {
public:
    MOutAppPanel();

    void DoStart() override;
    void OnPressBack() override { CloseSelf(); }
};

}  // namespace Menagerie
