#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"
#include "game/services/ads/i_video_ad_player.h"

namespace Menagerie {

class MBluePrintModel;
struct MPopResearchFastPanelView;

/// Offers to finish a research for dollars, or to halve its time for a video.
class MPopResearchFastPanel final : public MPanel<MPopResearchFastPanelView>, public IVideoAdPlayer {
public:
    struct Args {
        Ref<MBluePrintModel> slot;
    };

    MPopResearchFastPanel();

    EVideoADKey VideoADKey() const override { return EVideoADKey::DesignHouseSpeed; }
    std::string GAName() const override { return "designhouse"; }
    void OnAdUseSuccessed() override;
    void OnAdUseFail() override;

    void DoStart() override;
    /// Never direct.
    void Open(bool direct, const VArgs& args) override;
    void Closed() override;

private:
    void ShowPrice();
    void OnClickLeft();
    void OnClickRight();
    void FinishForDollars(int price);

    Ref<MBluePrintModel> _bluePrintModel;
    Owner _whileOpen;
};

}  // namespace Menagerie
