#pragma once

#include <memory>
#include <vector>

#include "framework/core/v_logic.h"
#include "game/mahjong/dealer/m_layout_manager_data.h"
#include "platform/core/event.h"

namespace Trelix {
struct GamelevelRowData;
struct MahjlevelRowData;
}  // namespace Trelix

namespace Menagerie::MahjPlayGameLogic {

class MCardFather;
class MCardLayout;
class MCardLayoutEntity;
enum class EGameProgresss;

/// The boards of one level, side by side: it builds and frames them, moves from one to the next, and pays the reward.
/// The level driver makes one for each start, and calls its `DoUpdate`.
class MCardLayoutManager : public VLogic {
public:
    /// After a `StartGame` that succeeded, one of these two is raised once.
    Event<> onBoardsLoaded;
    Event<> onLoadFailed;  ///< Not one board could be built; the level must be ended.

    /// False when the level has no board, or boards are being built already.
    bool StartGame(int levelKey);
    void DoUpdate() override;
    /// Destroys the boards and drops every delayed step.
    void DestroyGame() { Destroy(); }
    void DoDestroy() override;

    std::shared_ptr<const MLayoutManagerData> levelData() const { return _levelData; }
    // Each is null until it is loaded.
    MCardFather* layoutFather() const { return m_CameraEntity.get(); }
    MCardLayoutEntity* currentLayoutEntity() const { return _currentLayoutEntity.get(); }
    MCardLayout* currentLayout() const;

    /// The view has arrived at the current board, and that is loaded and open for play.
    bool isPlayAble() const;
    bool HasNextLittleLevel() const;
    /// The current board's number, from 1.
    int GetCurrentLayoutIndex() const { return _levelData->currentLevelIndex() + 1; }

    /// The current board's targets are matched: adds its share of the progress, and tells the in-level panel.
    void UpdateUIPanelState();
    /// Moves to the next board; after the last one it pays the reward, opens the victory panel and gives true.
    bool NextLevel();
    /// Opens the stalemate panel. The caller pauses the level.
    void EnterStalemateState();

protected:
    void OnCreate() override;

private:
    void OnCameraLoadFinished();
    void CheckLoadStateUpdate();
    void DropFailedBoards();
    void ArrangeBoards();
    void FrameCameras();
    void FrameBoard(MCardLayoutEntity& entity);
    void LookAtAllLayouts();
    void PlayOpening();
    void SetCurrentLayout(int index);
    void LookAtCurrentLayout();
    void EnterFirstLittleLevel();
    void EnterOtherLittleLevel();
    void EnterLittleLevel(EGameProgresss progress);
    void PayReward();
    void OnObserveGameRsult(EGameProgresss progress);

    std::shared_ptr<MLayoutManagerData> _levelData = std::make_shared<MLayoutManagerData>();
    const GamelevelRowData* _gameLevelData = nullptr;
    std::vector<const MahjlevelRowData*> m_LayoutDataList;
    std::shared_ptr<MCardFather> m_CameraEntity;
    std::vector<std::shared_ptr<MCardLayoutEntity>> m_LayoutEntities;
    std::shared_ptr<MCardLayoutEntity> _currentLayoutEntity;
    bool m_isOperable = false;
    bool _isLoading = false;
    float _framedAspect = 0;  ///< The shape of the screen that the cameras are set for.
};

}  // namespace Menagerie::MahjPlayGameLogic
