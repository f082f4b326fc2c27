/*
 * Runs a level of one or more boards, from loading through the camera moves between them to the
 * payout. StartGame loads a common root, whose arrival creates the boards; DoUpdate then polls
 * until those that have not failed are loaded, frames the cameras and plays the opening. Boards
 * are played in list order: NextLevel raises the index in the shared level data and either pays
 * the reward or moves the camera on. Input is open only between the arrival at a board and the
 * next call to NextLevel, and isPlayAble combines that flag with the board's own state.
 */
#include "game/mahjong/dealer/m_card_layout_manager.h"

#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/e_constance_id.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/mahjong/board/cards_field.h"
#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/board/m_card_father.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/dealer/level_reward.h"
#include "game/mahjong/dealer/m_card_layout_entity.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/ui/m_dead_game_panel.h"
#include "game/mahjong/ui/m_gaming_panel.h"
#include "game/mahjong/ui/m_victory_panel.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "platform/anim/tween.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr float kBoardSpacing = 19;
/// What distances are worked out for. The templates have a longer lens, and stand further back to make up for it.
constexpr float kFieldOfView = 40;
/// Room for the edge tiles themselves and for the panel around them.
constexpr Vec2 kBoardMargin{4.5f, 1.95f};
// Added to the joint width of the boards in the view of them all.
constexpr float kOverviewMargin = 12;
constexpr int kIdlePriority = 10;
// The view that should show gets this priority while the others are set to the idle one.
// LookAtAllLayouts and LookAtCurrentLayout always set them together, so that two views never
// compete.
constexpr int kLivePriority = 20;

constexpr float kStartAnimDelay = 1;
constexpr float kOverviewSeconds = 3;
constexpr float kArrivalSeconds = 3;

/// Left-over tiles pay nothing extra without their row, and the board's base reward still stands.
int DollarsPerCard() {
    if (const std::optional<int> dollars = ConstanceValue(EConstanceID::DollarsPerTile)) return *dollars;
    Log::Error("The Constance table has no value {}.", static_cast<int>(EConstanceID::DollarsPerTile));
    return 0;
}

MGamingPanel& GamingPanel() {
    // The panel is used without a test, so it must exist before a board is entered or a level is
    // won.
    return *V::Panel<MGamingPanel>();
}

}  // namespace

void MCardLayoutManager::OnCreate() {
    VLogic::OnCreate();
    MGamePlaySingle::Current().onNotifyGameResult.Subscribe(
        *this, [this](EGameProgresss progress) { OnObserveGameRsult(progress); });
}

// Loading.

bool MCardLayoutManager::StartGame(int levelKey) {
    // A second start during loading would mix the boards of two levels in one list, so it is
    // refused.
    if (_isLoading) {
        Log::Error("正在加载物体中...");
        return false;
    }

    m_LayoutDataList = GLTools::GetLevelDataList(levelKey);
    if (m_LayoutDataList.empty()) return false;

    _gameLevelData = V::RowData<GamelevelRowData>(levelKey);
    // A first figure from the table; DropFailedBoards corrects it to the boards that really exist.
    _levelData->_maxLayoutCount = static_cast<int>(m_LayoutDataList.size());
    _isLoading = true;
    m_CameraEntity = MakeChild<MCardFather>();
    m_CameraEntity->onEntityLoadFinish.Subscribe(*this, [this] { OnCameraLoadFinished(); });
    return true;
}

void MCardLayoutManager::OnCameraLoadFinished() {
    // One strategy serves all boards, but each draw starts from the full set of faces, so two
    // boards may share some.
    LevelDiffStategy strategy(MGLogicAssetModule::GetAllSignList(), Random::stream());
    for (const MahjlevelRowData* row : m_LayoutDataList) {
        const auto entity = MCardLayoutEntity::Create(*row, strategy.Cauculate(row->key, row->signcount),
                                                      _gameLevelData->shuffle_pairs);
        // A board without a usable layout is left out and the level goes on with the others.
        if (!entity) continue;

        entity->gameobject()->SetParent(m_CameraEntity->layoutFather());
        AddToDirveList(entity);
        m_LayoutEntities.push_back(entity);
    }
}

void MCardLayoutManager::DoUpdate() {
    if (_isLoading) CheckLoadStateUpdate();
    // The views depend on the screen's shape, so they are worked out again when it changes, for
    // instance after a rotation. Before the first board is set there is nothing to frame.
    if (_currentLayoutEntity && m_CameraEntity->iCardCamera()->aspect() != _framedAspect) FrameCameras();
    VLogic::DoUpdate();
}

void MCardLayoutManager::CheckLoadStateUpdate() {
    // Until the root has arrived or failed, the list of boards is empty, and the test for all
    // being loaded would hold for an empty list. Without this wait the level would be given up
    // before it had begun.
    if (!m_CameraEntity->layoutFather() && !m_CameraEntity->hasLoadFailed()) return;
    // Comes before the loading test, because a failed board is never going to be loaded and would
    // hold up the level for good.
    DropFailedBoards();
    if (!std::ranges::all_of(m_LayoutEntities, &MCardLayoutEntity::isLoaded)) return;

    // Lowered on both outcomes, so the steps below run once per start.
    _isLoading = false;
    if (m_LayoutEntities.empty()) {
        Log::Error("Level {} has no board that can be played", _gameLevelData->key);
        onLoadFailed.Raise();
        return;
    }

    ArrangeBoards();
    FrameCameras();
    // Needed before the opening: with a single board, PlayOpening turns to the current one at
    // once.
    SetCurrentLayout(0);
    PlayOpening();
    onBoardsLoaded.Raise();
}

void MCardLayoutManager::DropFailedBoards() {
    for (const auto& entity : m_LayoutEntities) {
        if (entity->hasFailed()) entity->Destroy();
    }
    std::erase_if(m_LayoutEntities, std::mem_fn(&MCardLayoutEntity::isDestroyed));
    // Kept equal to the list's length, because this count decides whether there is a next board to
    // index.
    _levelData->_maxLayoutCount = static_cast<int>(m_LayoutEntities.size());
}

void MCardLayoutManager::DoDestroy() {
    m_isOperable = false;
    _isLoading = false;
    // The boards stand inside the root's instance, so they go first.
    for (const auto& entity : m_LayoutEntities) entity->Destroy();
    m_LayoutEntities.clear();
    _currentLayoutEntity = nullptr;
    m_CameraEntity = nullptr;
    VLogic::DoDestroy();
}

// Cameras.

void MCardLayoutManager::ArrangeBoards() {
    // Centres the row on zero: two boards stand at -9.5 and 9.5, three at -19, 0 and 19. The
    // caller has made sure that there is at least one.
    float x = -kBoardSpacing * static_cast<float>(m_LayoutEntities.size() - 1) / 2;
    for (const auto& entity : m_LayoutEntities) {
        entity->gameobject()->SetLocalPosition({x, 0, 0});
        x += kBoardSpacing;
    }
}

/// Sets each board's own view and that of all together, whichever is live.
void MCardLayoutManager::FrameCameras() {
    const Camera& camera = *m_CameraEntity->iCardCamera();
    _framedAspect = camera.aspect();

    CardsField all;
    for (const auto& entity : m_LayoutEntities) {
        // Boards destroyed during play stay in the list, so that the level index still finds the
        // right one. They have no tiles to measure.
        if (entity->isDestroyed()) continue;
        FrameBoard(*entity);
        all.Include(entity->cardLayout()->GetCardsField());
    }
    const float width = all.maxX - all.minX + kOverviewMargin;
    m_CameraEntity->SetFocusTransform(GLTools::CauculateCameraDistanceByWidth(camera, width, kFieldOfView));
}

void MCardLayoutManager::FrameBoard(MCardLayoutEntity& entity) {
    const CardsField field = entity.cardLayout()->GetCardsField2();
    // A field of 10 by 12 is framed as 14.5 by 13.95.
    const Vec2 size = Vec2(field.maxX - field.minX, field.maxY - field.minY) + kBoardMargin;
    // The last argument shifts the view to the middle of the field when minY is below zero: for a
    // maxY of 6 and a minY of -4 it is 1.
    entity.SetFocusTransform(
        GLTools::CauculateCameraDistanceByWidth(*m_CameraEntity->iCardCamera(), size.x, kFieldOfView),
        GLTools::CauculateCameraDistanceByHeight(size.y, kFieldOfView), (field.maxY - std::abs(field.minY)) / 2);
}

void MCardLayoutManager::LookAtAllLayouts() {
    m_CameraEntity->SetCameraPriority(kLivePriority);
    for (const auto& entity : m_LayoutEntities) entity->SetCameraPriority(kIdlePriority);
}

void MCardLayoutManager::LookAtCurrentLayout() {
    m_CameraEntity->SetCameraPriority(kIdlePriority);
    for (const auto& entity : m_LayoutEntities)
        entity->SetCameraPriority(entity == _currentLayoutEntity ? kLivePriority : kIdlePriority);
}

// From board to board.

void MCardLayoutManager::PlayOpening() {
    // This timer runs beside the camera's. The tiles start after 1 second in either case, while
    // play opens after 3 seconds with one board and after 6 with several, 3 of them spent on the
    // view of all.
    Delay(*this, kStartAnimDelay, [this] {
        for (const auto& entity : m_LayoutEntities) entity->cardLayout()->PlayStartAnim();
    });

    const auto goToFirstBoard = [this] {
        LookAtCurrentLayout();
        Delay(*this, kArrivalSeconds, [this] { EnterFirstLittleLevel(); });
    };
    if (m_LayoutEntities.size() == 1) {
        goToFirstBoard();
    } else {
        LookAtAllLayouts();
        Delay(*this, kOverviewSeconds, goToFirstBoard);
    }
}

void MCardLayoutManager::SetCurrentLayout(int index) {
    // The index is not checked. It has to be below the number of boards that survived loading.
    _currentLayoutEntity = m_LayoutEntities[index];
    _levelData->_currentLayoutDataID = _currentLayoutEntity->row().layout;
}

MCardLayout* MCardLayoutManager::currentLayout() const {
    return _currentLayoutEntity ? _currentLayoutEntity->cardLayout() : nullptr;
}

bool MCardLayoutManager::isPlayAble() const {
    const MCardLayout* layout = currentLayout();
    return m_isOperable && layout && layout->isLoaded() && layout->isCanGaming();
}

bool MCardLayoutManager::HasNextLittleLevel() const {
    return GetCurrentLayoutIndex() < _levelData->maxLayoutCount();
}

void MCardLayoutManager::EnterFirstLittleLevel() {
    EnterLittleLevel(EGameProgresss::EnterFirstLittleLevel);
}

void MCardLayoutManager::EnterOtherLittleLevel() {
    const int index = _levelData->currentLevelIndex();
    if (index >= 2) m_LayoutEntities[index - 1]->Destroy();
    EnterLittleLevel(EGameProgresss::EnterOtherLittleLevel);
}

void MCardLayoutManager::EnterLittleLevel(EGameProgresss progress) {
    // Raised before the notice goes out, so that listeners who ask isPlayAble already find the
    // board open. The check for a stalemate follows once they know of the board.
    m_isOperable = true;
    GamingPanel().PlayEnterAnim();

    MGamePlaySingle& level = MGamePlaySingle::Current();
    level.NotifyGameProgresss(progress);
    level.CheckIsAlive();
}

void MCardLayoutManager::UpdateUIPanelState() {
    // Uses the index of the board just finished, so it has to run before NextLevel raises that
    // index, and once per board, since the progress adds up.
    _levelData->_currentLevelProgress +=
        AddMoneyProgressRandomWeight(_levelData->currentLevelIndex(), _levelData->maxLayoutCount(), Random::stream());
    GamingPanel().GoNextLevel(GetCurrentLayoutIndex(), !HasNextLittleLevel());
}

bool MCardLayoutManager::NextLevel() {
    // Asked before the index goes up, so that the answer is about the board just finished.
    const bool isWon = !HasNextLittleLevel();
    m_isOperable = false;
    // Has to come before SetCurrentLayout, which replaces the board whose tiles are counted. The
    // sum over all boards goes into the reward.
    _levelData->_remainCardCount += currentLayout()->GetRemainCardsCount();
    ++_levelData->_currentLevelIndex;

    if (isWon) {
        PayReward();
        return true;
    }

    // Reached only when another board follows; after the last one the index has run past the end
    // of the list.
    SetCurrentLayout(_levelData->currentLevelIndex());
    LookAtCurrentLayout();
    Delay(*this, kArrivalSeconds, [this] { EnterOtherLittleLevel(); });
    return false;
}

// Results.

void MCardLayoutManager::PayReward() {
    // The dollars depend on the left-over tiles of all boards together, while a win pays the
    // level's full gold and not a share by progress.
    const int dollars = CauculatePassLevelReward(*_gameLevelData, _levelData->remainCardCount(), DollarsPerCard());
    const int gold = _gameLevelData->coinreward;

    MItemModule& items = M::ItemModule();
    items.ModifyItemNumWithEResourceStatisticsServer(EItem::DOLLAR, dollars, EResourcePointKey::level_success,
                                                     items.GetGameStage());
    items.ModifyItemNumWithEResourceStatisticsServer(EItem::GOLD, gold, EResourcePointKey::level_success,
                                                     items.GetGameStage());

    GamingPanel().PlayQuiteAnim();
    V::UIModule().OpenPanel<MVictoryPanel>({.dollar = dollars, .gold = gold});
}

void MCardLayoutManager::EnterStalemateState() {
    M::SalePackModule().NotifyDeadStalemate();
    // The clean item is offered only if it is unlocked and at least one obstacle keeps matching
    // tiles apart. Otherwise cleaning would not help, and the panel offers a shuffle.
    const bool cleanHelps =
        M::OpenModule().HasFunction(EFunction::CleanPropBtn) && !currentLayout()->CheckNoMatchedReason().empty();
    V::UIModule().OpenPanel<MDeadGamePanel>(
        {.ItemType = cleanHelps ? EItem::CLEAN_FUN : EItem::SHUFFLE_FUN,
         .innerLevel = _levelData->currentLevelIndex(),
         .coin = CoinsOfProgress(*_gameLevelData, _levelData->currentLevelProgress())});
}

void MCardLayoutManager::OnObserveGameRsult(EGameProgresss progress) {
    if (progress != EGameProgresss::Fail && progress != EGameProgresss::Victory) return;

    // Goes by the table's list, not by the boards played, so a loss on the first board counts for
    // the later ones too. Rows with a pairactive of 0 are skipped because IsNeedTag does not look
    // at their count.
    for (const MahjlevelRowData* row : m_LayoutDataList) {
        if (row->pairactive > 0) M::Archive().mahjongLevelRecord().AddOnePlayCount(row->key);
    }
}

}  // namespace Menagerie::MahjPlayGameLogic
