#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MUpgradePropHelpPanelView;

/// Explains the booster upgrade. It stands in for the entry panel, which comes back when it closes.
class MUpgradePropHelpPanel final : public MPanel<MUpgradePropHelpPanelView> {
public:
    MUpgradePropHelpPanel();

    void DoStart() override;
    void OnPressBack() override { OnClickClose(); }

private:
    void OnClickClose();
};

}  // namespace Menagerie
