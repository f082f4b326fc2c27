#include "game/mahjong/dealer/m_card_layout_manager.h"

#include "framework/tables/common_tables.h"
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
constexpr float kFieldOfView = 40;
/// Room for the edge tiles themselves and for the panel around them.
constexpr Vec2 kBoardMargin{4.5f, 1.95f};
constexpr float kOverviewMargin = 12;
constexpr int kIdlePriority = 10;
constexpr int kLivePriority = 20;

constexpr float kStartAnimDelay = 1;
constexpr float kOverviewSeconds = 3;
constexpr float kArrivalSeconds = 3;

int DollarsPerCard() {
    return ConstanceValue(EConstanceID::DollarsPerTile).value_or(0);
}

MGamingPanel& GamingPanel() {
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
    if (_isLoading) {
        Log::Error("正在加载物体中...");
        return false;
    }

    _layoutDataList = GLTools::GetLevelDataList(levelKey);
    if (_layoutDataList.empty()) return false;

    _gameLevelData = V::RowData<GamelevelRowData>(levelKey);
    _levelData->_maxLayoutCount = static_cast<int>(_layoutDataList.size());
    _isLoading = true;
    _cameraEntity = MakeChild<MCardFather>();
    _cameraEntity->onEntityLoadFinish.Subscribe(*this, [this] { OnCameraLoadFinished(); });
    return true;
}

void MCardLayoutManager::OnCameraLoadFinished() {
    LevelDiffStategy strategy(MGLogicAssetModule::GetAllSignList(), Random::stream());
    for (const MahjlevelRowData* row : _layoutDataList) {
        const auto entity = MCardLayoutEntity::Create(*row, strategy.Cauculate(row->key, row->signcount),
                                                      _gameLevelData->shuffle_pairs);
        if (!entity) continue;

        entity->gameobject()->SetParent(_cameraEntity->layoutFather());
        AddToDirveList(entity);
        _layoutEntities.push_back(entity);
    }
}

void MCardLayoutManager::DoUpdate() {
    if (_isLoading) CheckLoadStateUpdate();
    VLogic::DoUpdate();
}

void MCardLayoutManager::CheckLoadStateUpdate() {
    if (!_cameraEntity->layoutFather() && !_cameraEntity->hasLoadFailed()) return;
    DropFailedBoards();
    if (!std::ranges::all_of(_layoutEntities, &MCardLayoutEntity::isLoaded)) return;

    _isLoading = false;
    if (_layoutEntities.empty()) {
        Log::Error("Level {} has no board that can be played", _gameLevelData->key);
        onLoadFailed.Raise();
        return;
    }

    ArrangeBoards();
    SetCurrentLayout(0);
    PlayOpening();
    onBoardsLoaded.Raise();
}

void MCardLayoutManager::DropFailedBoards() {
    for (const auto& entity : _layoutEntities) {
        if (entity->hasFailed()) entity->Destroy();
    }
    std::erase_if(_layoutEntities, std::mem_fn(&MCardLayoutEntity::isDestroyed));
    _levelData->_maxLayoutCount = static_cast<int>(_layoutEntities.size());
}

void MCardLayoutManager::DoDestroy() {
    _isOperable = false;
    _isLoading = false;
    // The boards stand inside the root's instance, so they go first.
    for (const auto& entity : _layoutEntities) entity->Destroy();
    _layoutEntities.clear();
    _currentLayoutEntity = nullptr;
    _cameraEntity = nullptr;
    VLogic::DoDestroy();
}

// Cameras.

void MCardLayoutManager::ArrangeBoards() {
    float x = -kBoardSpacing * static_cast<float>(_layoutEntities.size() - 1) / 2;
    for (const auto& entity : _layoutEntities) {
        entity->gameobject()->SetLocalPosition({x, 0, 0});
        FrameBoard(*entity);
        x += kBoardSpacing;
    }
}

void MCardLayoutManager::FrameBoard(MCardLayoutEntity& entity) {
    const CardsField field = entity.cardLayout()->GetCardsField2();
    const Vec2 size = Vec2(field.maxX - field.minX, field.maxY - field.minY) + kBoardMargin;
    entity.SetFocusTransform(
        GLTools::CauculateCameraDistanceByWidth(*_cameraEntity->iCardCamera(), size.x, kFieldOfView),
        GLTools::CauculateCameraDistanceByHeight(size.y, kFieldOfView), (field.maxY - std::abs(field.minY)) / 2);
}

void MCardLayoutManager::FrameAllBoards() {
    CardsField field;
    for (const auto& entity : _layoutEntities) {
        field.Include(entity->cardLayout()->GetCardsField());
        entity->SetCameraPriority(kIdlePriority);
    }

    const float width = field.maxX - field.minX + kOverviewMargin;
    _cameraEntity->SetFocusTransform(
        GLTools::CauculateCameraDistanceByWidth(*_cameraEntity->iCardCamera(), width, kFieldOfView));
    _cameraEntity->SetCameraPriority(kLivePriority);
}

void MCardLayoutManager::LookAtCurrentLayout() {
    _cameraEntity->SetCameraPriority(kIdlePriority);
    for (const auto& entity : _layoutEntities)
        entity->SetCameraPriority(entity == _currentLayoutEntity ? kLivePriority : kIdlePriority);
}

// From board to board.

void MCardLayoutManager::PlayOpening() {
    Delay(*this, kStartAnimDelay, [this] {
        for (const auto& entity : _layoutEntities) entity->cardLayout()->PlayStartAnim();
    });

    const auto goToFirstBoard = [this] {
        LookAtCurrentLayout();
        Delay(*this, kArrivalSeconds, [this] { EnterFirstLittleLevel(); });
    };
    if (_layoutEntities.size() == 1) {
        goToFirstBoard();
    } else {
        FrameAllBoards();
        Delay(*this, kOverviewSeconds, goToFirstBoard);
    }
}

void MCardLayoutManager::SetCurrentLayout(int index) {
    _currentLayoutEntity = _layoutEntities[index];
    _levelData->_currentLayoutDataID = _currentLayoutEntity->row().layout;
}

MCardLayout* MCardLayoutManager::currentLayout() const {
    return _currentLayoutEntity ? _currentLayoutEntity->cardLayout() : nullptr;
}

bool MCardLayoutManager::isPlayAble() const {
    const MCardLayout* layout = currentLayout();
    return _isOperable && layout && layout->isLoaded() && layout->isCanGaming();
}

bool MCardLayoutManager::HasNextLittleLevel() const {
    return GetCurrentLayoutIndex() < _levelData->maxLayoutCount();
}

void MCardLayoutManager::EnterFirstLittleLevel() {
    EnterLittleLevel(EGameProgresss::EnterFirstLittleLevel);
}

void MCardLayoutManager::EnterOtherLittleLevel() {
    const int index = _levelData->currentLevelIndex();
    if (index >= 2) _layoutEntities[index - 1]->Destroy();
    EnterLittleLevel(EGameProgresss::EnterOtherLittleLevel);
}

void MCardLayoutManager::EnterLittleLevel(EGameProgresss progress) {
    _isOperable = true;
    GamingPanel().PlayEnterAnim();

    MGamePlaySingle& level = MGamePlaySingle::Current();
    level.NotifyGameProgresss(progress);
    level.CheckIsAlive();
}

void MCardLayoutManager::UpdateUIPanelState() {
    _levelData->_currentLevelProgress +=
        AddMoneyProgressRandomWeight(_levelData->currentLevelIndex(), _levelData->maxLayoutCount(), Random::stream());
    GamingPanel().GoNextLevel(GetCurrentLayoutIndex(), !HasNextLittleLevel());
}

bool MCardLayoutManager::NextLevel() {
    const bool isWon = !HasNextLittleLevel();
    _isOperable = false;
    _levelData->_remainCardCount += currentLayout()->GetRemainCardsCount();
    ++_levelData->_currentLevelIndex;

    if (isWon) {
        PayReward();
        return true;
    }

    SetCurrentLayout(_levelData->currentLevelIndex());
    LookAtCurrentLayout();
    Delay(*this, kArrivalSeconds, [this] { EnterOtherLittleLevel(); });
    return false;
}

// Results.

void MCardLayoutManager::PayReward() {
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
    const bool cleanHelps =
        M::OpenModule().HasFunction(EFunction::CleanPropBtn) && !currentLayout()->CheckNoMatchedReason().empty();
    V::UIModule().OpenPanel<MDeadGamePanel>(
        {.ItemType = cleanHelps ? EItem::CLEAN_FUN : EItem::SHUFFLE_FUN,
         .innerLevel = _levelData->currentLevelIndex(),
         .coin = CoinsOfProgress(*_gameLevelData, _levelData->currentLevelProgress())});
}

void MCardLayoutManager::OnObserveGameRsult(EGameProgresss progress) {
    if (progress != EGameProgresss::Fail && progress != EGameProgresss::Victory) return;

    for (const MahjlevelRowData* row : _layoutDataList) {
        if (row->pairactive > 0) M::Archive().mahjongLevelRecord().AddOnePlayCount(row->key);
    }
}

}  // namespace Menagerie::MahjPlayGameLogic
