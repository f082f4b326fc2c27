#pragma once

#include "framework/assets/loading/v_other_loading_panel.h"
#include "game/foundation/tools/m_tools.h"

namespace Menagerie {

/// Covers a scene change after the launch. Its template spells "Loading..." in hopping letters.
class MOtherLoadingPanel final : public VOtherLoadingPanel {
public:
    MOtherLoadingPanel() : VOtherLoadingPanel(MTools::GetPanelPath("other_loading_panel")) {}
};

}  // namespace Menagerie
