#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MCommonDialogBoxPanelView;

/// A speech bubble that any tap closes.
class MCommonDialogBoxPanel final : public MPanel<MCommonDialogBoxPanelView> {
public:
    struct Args {
        std::vector<int> textIDs;  ///< Pages, of which only the first is shown.
    };

    MCommonDialogBoxPanel();

    void DoStart() override;
    /// Never direct.
    void Open(bool direct, const VArgs& args) override;
};

}  // namespace Menagerie
