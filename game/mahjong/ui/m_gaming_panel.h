#pragma once

#include "game/foundation/items/e_item.h"
#include "game/foundation/ui/m_guided_panel.h"

namespace Menagerie {

namespace MahjPlayGameLogic {
class MLayoutManagerData;
}

class IPropTipFunc;
class MBasePropBtn;
class MOptionsList;
class MSuperPropShow;
struct MGamingPanelView;
struct TurnMahjongIntoMoneyEventArgs;

/// What lies over the boards: the progress, the dollars, the options and the four boosters.
class MGamingPanel final : public MGuidedPanel<MGamingPanelView, EPanelIndex::MGamingPanel> {
public:
    using Args = std::shared_ptr<const MahjPlayGameLogic::MLayoutManagerData>;

    /// What a guide step on this panel points at.
    enum class EGuideType { None, UI, Mahjong };

    MGamingPanel();

    // These three do nothing while the panel is closed.
    void PlayEnterAnim();
    void PlayQuiteAnim();
    /// So many boards are cleared. After the last one the panel does not enter again.
    void GoNextLevel(int currentIndex, bool isWin);

    /// Lights or darkens that booster; with `isDead` it has no pointing hand. False when another is lit already.
    bool ShowPropBtnHighLight(EItem item, bool state, bool isDead);
    /// Where that booster's button is on the canvas, from its middle.
    Vec2 GetPropBtnPoint(EItem item) const;
    /// Makes way for the shop, and comes back when it closes.
    void OnOpenShop();

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct, const VArgs& args) override;
    void Close(bool direct, bool gcAssetsMemoryWhenClosed) override;
    void Closed() override;
    void DoDestroy() override;
    void OnPressBack() override;

    bool isScreen() const override { return true; }
    bool IsReady2Guide() const override;
    /// Brings the panel in if it is away.
    void EnterGuidingState(const MGuideData& guideData, bool state) override;

private:
    ButtonList AddButtonAudioListener() const override;

    void DrawProgressStrip();
    void ShowSuperProp(bool isFirstBoard);
    void OnClickQuitGame();
    void OnTurnMahjongToDollar(const TurnMahjongIntoMoneyEventArgs& args);
    void Listen();

    Args m_CurrentGameLayoutData;
    Owner _opening;  ///< Owns what ends when the panel closes.
    bool m_isGameUIShowed = false;
    bool m_isGameFinished = false;
    bool m_WaitEnterUIEvent = false;  ///< The first entrance is yet to end.
    int _clearedBoards = 0;

    std::vector<std::shared_ptr<MBasePropBtn>> _propBtnComponents;
    std::shared_ptr<MOptionsList> _options;
    std::vector<std::shared_ptr<IPropTipFunc>> _tips;
    std::shared_ptr<MSuperPropShow> _superPropShow;

    bool _hasEntered = false;
    int _framesUntilEnter = 0;  ///< A guide step brings the panel in when this runs out.
    EGuideType eGuideType = EGuideType::None;
};

}  // namespace Menagerie
