#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MRealFailPanelView;

/// After giving up: play the level again for its fee, or leave it.
class MRealFailPanel final : public MPanel<MRealFailPanelView> {
public:
    MRealFailPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Opened() override;
    void Closed() override;
    void OnPressBack() override { OnQuitGame(); }

private:
    void OnRestartGame();
    void OnQuitGame();
    void Leave();
};

}  // namespace Menagerie
