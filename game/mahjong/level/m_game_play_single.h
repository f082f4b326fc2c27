#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/qorva_singleton.h"
#include "game/mahjong/level/e_game_progresss.h"
#include "game/mahjong/level/m_level_analysisi_data.h"
#include "game/mahjong/level/m_target_card_data.h"
#include "game/mahjong/level/mahjong_game_data.h"
#include "platform/core/event.h"

namespace Platform {
class Camera;
}

namespace Menagerie::MahjPlayGameLogic {

class ICard;
class MCardLayout;
class MCardLayoutManager;
enum class ECardType;

/// The level driver. It runs one level at a time inside the zoo, from the paid entry to the return, and turns touches
/// into matches. The level's course is in m_game_play_single.cpp, and the play in m_game_play_single_taps.cpp.
class MGamePlaySingle : public QorvaSingleton<MGamePlaySingle> {
public:
    /// `Instance`, for code that cannot outlive the driver. Throws once the application has quit.
    static MGamePlaySingle& Current();
    /// Makes the driver, if nobody has asked for it yet.
    static void CreateSelf() { Instance(); }

    Event<EGameProgresss> onNotifyGameResult;
    Event<> onClickCard;                  ///< Any tile has been touched.
    Event<int, int> onMatchedCard;        ///< The position keys of the pair, the earlier choice first.
    Event<> onUsefulOperate;              ///< A match, or a booster that did something.
    Event<int> onGuide2ClickSingleICard;  ///< The guide's one tile has been chosen.

    // The level's course.

    /// Starts the current stage's level, whose entry has been paid. Ignored while one is loading or running.
    void StartGame();
    void RestartGame();
    /// Returns to the zoo. Whatever the level still meant to do is dropped.
    void EndGame();
    /// Forgets the level where it stands, with no way back to the zoo. Does nothing while its boards are being built.
    void EndGame3();
    /// For a soft restart: forgets the level and every listener at once.
    void Force2EndGame();
    /// Sends the statistics of a victory or a fail, then raises `onNotifyGameResult`.
    void NotifyGameProgresss(EGameProgresss progress);

    /// Tiles can be tapped.
    bool IsGaming() const;
    /// From the first request for a level's assets until the zoo is back.
    bool isUnderWay() const { return m_LoadState != ELoadState::Wait2Load; }
    /// A level is on screen.
    bool IsInGameArea() const { return _layoutManager != nullptr; }

    // Either pause stops the play, and neither lifts the other.

    /// For a panel over the level: the shop or the quit prompt.
    void PauseGame(bool pauseGame);
    /// For the board's own doings: a booster, a cage, a stalemate, the move to the next board.
    void PauseBoard(bool pause) { _isBoardPause = pause; }
    bool isPause() const { return _isPause || _isBoardPause; }

    // For the board and its tiles.

    /// Enters the stalemate if the board is in play and has no move left. Safe to call at any time.
    void CheckIsAlive();
    /// The target pair has collided.
    void OnAimCardMatchedCallBack();
    /// Counts removed tiles; every two make a pair.
    void AddMatchCardCount(int count);
    /// The same from the entry panel to the level's end; drawn when first asked for. Null for an empty Area table.
    const MTargetCardData* GetMTargetCardMsg();
    /// The board camera; empty until it is loaded.
    Ref<Camera> GetRenderCamera() const;
    /// Null outside a level.
    MCardLayoutManager* layoutManager() const { return _layoutManager.get(); }

    // Boosters. Each tells whether it acted. `isPropBtn` is false in a stalemate, when they work despite the pause.

    bool HighlightMatchedCards(int pairCount);
    bool ReAssign(bool isPropBtn);
    bool Clean(bool isPropBtn, int removeTypeCount);
    bool FireWorks(bool isPropBtn, int maxPair);
    EItem GetRecommondPropItem() const;
    void AddUsePropAnalysis(EItem item, int count);
    /// The booster that is upgraded for this level, or for the next if none is loaded.
    std::optional<EPropType> TryToGetUpPropType() const;

    MahjongGameData& mahjongGameData() { return m_MahjongGameData; }
    const MLevelAnalysisiData& levelAnalyData() const { return m_LevelAnalyData; }

    // For the guide.

    /// Lights the tiles at those position keys and lets no other be chosen. Gives the screen point of a single one.
    Vec2 AddGuideLimitCardKey(const std::vector<int>& keylist);
    void CloseSingleCardGuide();
    void CloseGuideMask();
    /// The points of the face of that tile of the board in play where a tap would reach it: none while the play is
    /// paused, nor where another tile or an effect lies over it. What lies over the board in panels is left to the
    /// caller.
    std::vector<Vec2> TapPointsOf(int positionKey) const;

protected:
    void OnUpdate() override;
    void OnGui() override;

private:
    enum class ELoadState { Wait2Load, LoadingAsset, LoadingLayoutMgr, LoadingLayoutEntity, LoadFinished };
    using Cards = std::vector<std::shared_ptr<ICard>>;

    void StartGame2(bool isLoaded);
    void StartGame3();
    void StartGame4();
    void OnPassLittleLevel();
    void TurnRemainCardsIntoMoney();
    void RealBeginNextLevel();
    void StopLevel();
    void EndGame2();
    void ClearAllCache();
    void ClearRefrenceCache();
    void RecordResult(EGameProgresss result);

    /// The current board, if the level is loaded and the board open for play, whether paused or not.
    MCardLayout* playableLayout() const;
    MCardLayout* LayoutForBooster(bool isPropBtn) const;

    void DoUpdateRealGameLogic();
    Cards GetClickedICard();
    void Choose(const std::shared_ptr<ICard>& card);
    void MatchChosenCards();
    void CleanSelectedCards();
    void DropHintOfMatch(const std::shared_ptr<ICard>& first, const std::shared_ptr<ICard>& second);
    void DropHint(std::shared_ptr<ICard> card, bool isGuide = false);
    void DropAllHints();
    /// What follows every booster that has acted. Always true.
    bool CompleteBooster();
    static std::vector<ECardType> ChooseTypesToClean(const MCardLayout& layout, bool isStalemate, int count);

    ELoadState m_LoadState = ELoadState::Wait2Load;
    Owner _level;  ///< Owns the next step of the level's course.
    bool _isPause = false;
    bool _isBoardPause = false;
    bool _isNexting = false;        ///< From a finished board until the move to the next.
    bool _isNextLevelHeld = false;  ///< That move waits for a panel over the level to close.

    std::optional<MTargetCardData> _targetCardMsg;
    std::shared_ptr<MCardLayoutManager> _layoutManager;
    MLevelAnalysisiData m_LevelAnalyData;
    MahjongGameData m_MahjongGameData;

    Cards _tryMatchICardList;  ///< Chosen, and waiting for a partner.
    Cards _findedCardList;     ///< Lit by a hint or the guide.
    std::vector<int> _guideCardKeyList;

    bool _isOpenGUI = false;
    bool _isAuto = false;  ///< A developer's switch that leaves the board alone.
};

}  // namespace Menagerie::MahjPlayGameLogic
