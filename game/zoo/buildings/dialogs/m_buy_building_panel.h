#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"

namespace Menagerie {

struct MBuyBuildingPanelView;

/// Announces a building that the player has got without the catalogue. It grants nothing itself.
class MBuyBuildingPanel final : public MPanel<MBuyBuildingPanelView> {
public:
    struct Args {
        int buildingID = 0;
        Callback<> closeCallBack = {};  ///< Runs at the tap that closes the panel.
    };

    MBuyBuildingPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Closed() override;

private:
    ButtonList AddButtonAudioListener() const override { return {}; }

    void OnClickClose();

    Callback<> _closeCallBack;
};

}  // namespace Menagerie
