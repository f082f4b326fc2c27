#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"
#include "game/progression/login_rewards/m_seven_day_comp.h"
#include "game/services/ads/i_video_ad_player.h"

namespace Menagerie {

struct MSevendayPanelView;

/// The week of login rewards. It grants the day's reward as it opens; a video doubles an item. Closing it leads to the
/// daily reward, or else home.
class MSevenDayPanel final : public MPanel<MSevendayPanelView>, public IVideoAdPlayer {
public:
    /// False while the feature is locked or no day is due.
    static bool OpenIfDue();

    MSevenDayPanel();

    EVideoADKey VideoADKey() const override { return EVideoADKey::SevenDay; }
    std::string GAName() const override { return "seven_day"; }
    void OnAdUseSuccessed() override;
    void OnAdUseFail() override;

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void OnPressBack() override { OnClickClose(); }

private:
    void RealRewardAction();
    void ShowDays();
    void WatchADToGetDoubleReward();
    void OnClickClose();
    void RealClose(float secondsUntilHome);
    Vec2 ScreenPointOfToday() const;

    std::vector<std::shared_ptr<MSevenDayComp>> _sevenDayCompList;
    int preLoginDay = 1;  ///< The day being rewarded.
    SevenDayReward _reward;
    bool m_IsDouble = false;
    bool m_IsClosing = false;
};

}  // namespace Menagerie
