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

    void UpdateCountDown();
    void UpdateVideoBtnState(double remainingSeconds);
    void ShowLayout(BlankState layout);

    void OnClickOpen();
    void OnClickClose();
    void OnClickVideoADButton();

    MVipBusVideoPlayer m_VipBusVideoPlayer;
    MOpenImmdiatelyVideoPlayer m_OpenImmdiatelyVideoPlayer;
    // Decided once for each opening of the panel.
    bool _vipBusVideoAble = false;
    bool _openImmediatelyVideoAble = false;

    bool _reqCountDown = false;
    BlankState _blankState = BlankState::None;
    // Where the two blocks stand side by side.
    Vec2 _normalPanelOriginal{0};
    Vec2 _adPanelOriginal{0};
    Owner _slides;
};

}  // namespace Menagerie
