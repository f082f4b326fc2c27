#pragma once

#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/items/e_function.h"
#include "game/foundation/ui/m_guided_panel.h"
#include "game/services/ads/i_video_ad_player.h"
#include "platform/core/date_time.h"

namespace Trelix {
struct ChatContentRowData;
}

namespace Menagerie {

struct MHomePanelView;

/// The hub that lies over the park between levels.
class MHomePanel final : public MGuidedPanel<MHomePanelView, EPanelIndex::MHomePanel>,
                         public IFloatClickable,
                         public IVideoAdPlayer {
public:
    /// Seconds for which the level strip stays after it has been given experience.
    static constexpr float kLevelStripLinger = 0.6f;

    /// The plain way home: opens it with the full currency bar, and slides the level strip away after that many
    /// seconds. Does nothing while the player is on another screen, so close that first. After the launch or a level,
    /// go through `MHomePopUIHelper` instead.
    static void ReturnHome(float levelStripDelay = 0);
    /// Opens home with the full currency bar, whatever else is open; `opened` runs once it is.
    static void OpenWithCurrencyBar(Callback<MHomePanel&> opened = {});

    MHomePanel();

    /// Is told what the visitors say, and shows none of it: the chat bubble stays hidden.
    void UpdateChat(const ChatContentRowData& /*line*/) {}

    bool isScreen() const override { return true; }
    bool IsReady2Guide() const override;
    void FloatPanelClickForOpenBankPanel() override;
    void OnPressBack() override;

    EVideoADKey VideoADKey() const override { return EVideoADKey::Main; }
    std::string GAName() const override { return "mainpage"; }
    void OnAdUseSuccessed() override;
    void OnAdUseFail() override;

    void DoStart() override;
    void DoUpdate() override;
    void DoDestroy() override;
    void Open(bool direct, const VArgs& args) override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;

private:
    ButtonList AddButtonAudioListener() const override;

    void SubscribeWhileOpen();
    void OnItemChange(EItem item, int count);
    void OnFunctionChange(EFunction feature, bool isOpen);
    void OnAchievementComplete();
    void OnShowingSalePackCountChange(bool isAnyShowing);
    void OnDepositionTimeDown(bool isBuyable, TimeSpan timeLeft);

    void ShowBusinessTime(bool isWaiting, TimeSpan timeLeft);
    void UpdateBuildingMark();
    void RefreshVideoBtnState();
    void FollowTasks();
    void FollowSalePacks();
    void FollowPiggyBank();
    void UpdateAccountButton();

    void GoToPlay();
    void OpenOptionPanel();
    void OpenFBLoginPanel();
    void OpenBuildingPanel();
    void OpenGameTaskPanel();
    void OpenSalePackPanel();
    void OpenDepositBoxPanel();
    void WatchADToGetDollar();

    Owner _whileOpen;
    bool _isClickedSalePackBtn = false;
};

}  // namespace Menagerie
