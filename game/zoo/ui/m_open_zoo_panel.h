#pragma once

#include "game/foundation/ui/m_guided_panel.h"
#include "game/zoo/ui/open_zoo_video_players.h"

namespace Menagerie {

struct MOpenZooPanelView;

/// Shows what opening the zoo pays, counts down to when that is possible, and offers the two videos.
class MOpenZooPanel final : public MGuidedPanel<MOpenZooPanelView, EPanelIndex::MOpenZooPanel> {
public:
    /// Opens it, with only the dollars on the currency bar.
    static void OpenWithCurrencyBar();

    MOpenZooPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void DoUpdate() override;
    void OnPressBack() override;
    Ref<Node> CopyGuideTarget(const Ref<Node>& go) const override;

private:
    /// Which offer stands beside the open button.
    enum class BlankState { None, normal, adVipBus, adOpenImmediately };

    struct MOpenZooPanelData {
        /// What a plain opening pays now, and at the next player level.
        static int IncomeMoney();
        static int NextLvIncomeMoney();

        BlankState blankState = BlankState::None;
        // Where the two blocks stand side by side.
        Vec2 NormalPanelOriginal{0};
        Vec2 AdPanelOriginal{0};
        // Decided once for each opening of the panel.
        bool VipBusVideoAble = false;
        bool OpenImmediatelyVideoAble = false;
    };

    void CheckVideoOpen();
    void UpdateCountDown();
    void UpdateVideoBtnState(double remainingSeconds);
    void ShowLayout(BlankState layout);

    void OnClickOpen();
    void OnClickClose();
    void OnClickVideoADButton();

    MVipBusVideoPlayer m_VipBusVideoPlayer;
    MOpenImmdiatelyVideoPlayer m_OpenImmdiatelyVideoPlayer;
    MOpenZooPanelData m_OpenZooPanelData;
    bool _reqCountDown = false;
    Owner _slides;
};

}  // namespace Menagerie
