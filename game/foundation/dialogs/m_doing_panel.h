#pragma once

#include "framework/core/v_timer.h"
#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

/// Blocks the screen while the game waits for an outside service. It gives up after a minute.
class MDoingPanel final : public MBaseUIPanel {
public:
    MDoingPanel() : MBaseUIPanel("doing_panel", EFixDepthPanel::Waiting) {}

    void Open(bool direct, const VArgs& args) override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;
    void DoUpdate() override;

private:
    std::optional<VTimer> vTimer;
};

}  // namespace Menagerie
