#pragma once

#include "game/foundation/ui/m_base_ui_panel.h"
#include "game/progression/login_rewards/m_daily_reward_data.h"

namespace Menagerie {

class MDailyRewardItem;
struct MDailyRewardPanelView;

/// Grants the daily reward as it opens. One tap bursts the gift box, and another goes home.
class MDailyRewardPanel final : public MPanel<MDailyRewardPanelView> {
public:
    using Args = DailyReward;

    /// Takes today's gift and opens with it. False when there is none.
    static bool OpenIfDue();

    MDailyRewardPanel();

    void DoStart() override;
    void Open(bool direct, const VArgs& args) override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;
    void Closed() override;

private:
    /// What the next tap does.
    enum class Stage { Open, Close };

    ButtonList AddButtonAudioListener() const override { return {}; }

    void OnClickTapBtn();
    void BreakBox();
    void CreateItem();
    void DestroyItems();

    Stage _stage = Stage::Open;
    std::vector<MProductItem> _productItems;
    std::vector<std::shared_ptr<MDailyRewardItem>> mDailyRewardItems;
};

}  // namespace Menagerie
