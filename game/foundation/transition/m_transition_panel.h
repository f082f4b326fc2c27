#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

/// Covers the screen with leaves while the game changes between the park and a level. Once opened, nothing shows
/// through.
class MTransitionPanel final : public MBaseUIPanel {
public:
    MTransitionPanel() : MBaseUIPanel("transition_panel", EFixDepthPanel::Loading) {}

    void Open(bool direct, const VArgs& args) override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;
};

}  // namespace Menagerie
