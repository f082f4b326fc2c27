#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MQuiteGameTipPanelView;

/// Asks before the player leaves a level, which is paused meanwhile.
class MQuiteGameTipsPanel final : public MPanel<MQuiteGameTipPanelView> {
public:
    MQuiteGameTipsPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;

private:
    void Continue();
    void Quit();
};

}  // namespace Menagerie
