// The course of a level: its start, the moves from board to board, and its end.

#include "game/mahjong/level/m_game_play_single.h"

#include "framework/assets/v_load_module.h"
#include "framework/core/v_config.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_quite_game_tips_panel.h"
#include "game/foundation/events/m_event_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/transition/m_transition_panel.h"
#include "game/home/m_home_pop_ui_helper.h"
#include "game/mahjong/board/gl_tools.h"
#include "game/mahjong/board/m_card_father.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "game/mahjong/level/level_events.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/mahjong/level/m_g_logic_asset_module.h"
#include "game/mahjong/level/m_time_scale.h"
#include "game/mahjong/tiles/effects/collision_effects.h"
#include "game/mahjong/ui/m_dead_game_panel.h"
#include "game/mahjong/ui/m_gaming_panel.h"
#include "game/progression/daily_tasks/m_daily_task_module.h"
#include "game/services/ads/m_ad_records.h"
#include "game/services/statistics/m_hopper_event.h"
#include "game/shop/bank/m_bank_panel.h"
#include "game/shop/prompts/m_request_coin_panel.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "platform/core/time.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr float kAimEffectHeight = 4.6f;

// The pace of a board change, which the slow motion does not stretch.
constexpr float kSecondsUntilMoney = 0.8f;
constexpr float kSecondsUntilNextBoard = 0.4f;
constexpr float kSecondsUntilVictory = 0.6f;

/// Covers the screen with the transition, then goes on unless the owner has gone.
void BehindTransition(const Owner& owner, std::function<void()> next) {
    V::UIModule().OpenPanel<MTransitionPanel>(false, {owner, [next = std::move(next)](MTransitionPanel&) { next(); }});
}

void EndSlowMotion() {
    MTimeScale::ChangeTimeScale(ETimeScaleFactor::MahjGame, 1, true);
}

}  // namespace

MGamePlaySingle& MGamePlaySingle::Current() {
    MGamePlaySingle* driver = Instance();
    if (!driver) V::ThrowMissing(typeid(MGamePlaySingle));
    return *driver;
}

void MGamePlaySingle::OnUpdate() {
    // The local copy keeps the manager alive until its update returns, even if something it sets
    // off reaches ClearAllCache and empties the member.
    if (const auto manager = _layoutManager) manager->DoUpdate();
    if (IsGaming()) DoUpdateRealGameLogic();
}

bool MGamePlaySingle::IsGaming() const {
    return !isPause() && playableLayout();
}

MCardLayout* MGamePlaySingle::playableLayout() const {
    // The manager is read without a null check because LoadFinished implies one: StartGame4 sets
    // that state on the manager's own event, and StopLevel resets it before ClearAllCache lets the
    // manager go.
    const bool isPlayable = m_LoadState == ELoadState::LoadFinished && _layoutManager->isPlayAble();
    return isPlayable ? _layoutManager->currentLayout() : nullptr;
}

void MGamePlaySingle::PauseGame(bool pauseGame) {
    // Must change before the held move is tried, since RealBeginNextLevel holds itself again while
    // _isPause is set.
    _isPause = pauseGame;
    if (_isPause) return;

    // Neither a victory nor a stalemate comes up over another panel, so one may be due now.
    if (std::exchange(_isNextLevelHeld, false)) RealBeginNextLevel();
    // Does nothing if the held move has just won the level, because the board then stays paused.
    CheckIsAlive();
}

const MTargetCardData* MGamePlaySingle::GetMTargetCardMsg() {
    // An empty draw is not remembered, so the next call draws again. A successful one outlives
    // ClearAllCache, which is how a restart keeps its target; EndGame2 and Force2EndGame drop it.
    if (!_targetCardMsg) _targetCardMsg = MTargetCardData::CreateMTargetCardMsg();
    return _targetCardMsg ? &*_targetCardMsg : nullptr;
}

Ref<Camera> MGamePlaySingle::GetRenderCamera() const {
    const MCardFather* root = _layoutManager ? _layoutManager->layoutFather() : nullptr;
    return root ? root->iCardCamera() : nullptr;
}

std::optional<EPropType> MGamePlaySingle::TryToGetUpPropType() const {
    const EPropType type = m_MahjongGameData.GetSuperPropType(m_LoadState == ELoadState::LoadFinished);
    if (type == EPropType::None) return std::nullopt;
    return type;
}

// The start.

void MGamePlaySingle::StartGame() {
    _isOpenGUI = V::GameConfig().show_gui;
    if (m_LoadState != ELoadState::Wait2Load) return;

    // Must come before the state and the callbacks below, as it resets the state to Wait2Load and
    // renews _level, which would cancel them.
    ClearAllCache();
    M::Archive().SaveAll();
    // Set before the transition opens, so a second StartGame is turned away while the screen is
    // still being covered.
    m_LoadState = ELoadState::LoadingAsset;
    // The start is a chain of callbacks bound to _level: the covered screen begins the load, its
    // answer runs StartGame2 and then StartGame3, and the finished boards run StartGame4.
    // StopLevel breaks the chain at whichever link is waiting.
    BehindTransition(_level, [this] {
        M::GLogicAssetModule().BeginLoad({_level, [this](bool isLoaded) { StartGame2(isLoaded); }});
    });
    // Sent at once, without waiting for the load. A restart enters at StartGame3 and so does not
    // send it again.
    MHopperEvent::SendBeginLevelHopper(M::ItemModule().GetGameStage());
}

void MGamePlaySingle::StartGame2(bool isLoaded) {
    // A failed load takes the ordinary way out, which closes the transition and releases what did
    // arrive.
    if (!isLoaded) return EndGame();

    if (MBussinessScene* zoo = MBussinessScene::Current()) zoo->StartMahjong();
    // Nothing of the screens that led here stays over the level, nor the gold prompt, which may lie over the park.
    VUIModule& ui = V::UIModule();
    ui.EndScreens(true);
    ui.ClosePanel<MRequestCoinPanel>(true);
    M::FloatPanel().ChangeCurrency(false, false, true);
    StartGame3();
}

// RestartGame enters here too, with the assets still held and the screen covered, so this step
// sets up everything that belongs to a single try.
void MGamePlaySingle::StartGame3() {
    m_LoadState = ELoadState::LoadingLayoutMgr;
    if (!GetMTargetCardMsg()) {
        Log::Error("The level has no target: the Area table is empty.");
        return EndGame();
    }

    _layoutManager = Make<MCardLayoutManager>();
    m_MahjongGameData.Init();
    // Has to precede the Start notice, which stamps beginTime into this record.
    m_LevelAnalyData.Clear();
    NotifyGameProgresss(EGameProgresss::Start);

    m_LevelAnalyData.level_id = MGLogicAssetModule::GetGameLevelDataKeyByGameStage();
    m_LevelAnalyData.level_num = M::ItemModule().GetGameStage();
    if (!_layoutManager->StartGame(m_LevelAnalyData.level_id)) return EndGame();

    // Counted only once the manager has accepted the level. The count is saved per stage and
    // zeroed by a victory, so the first try of a new stage goes from 0 to 1 and is sent as
    // entry_num 1.
    int& tries = M::Archive().mahjongLevelRecord().PreStageTryNum;
    tries = SaturatingAdd(tries, 1);
    m_LevelAnalyData.entry_num = tries;

    V::UIModule().OpenPanel<MGamingPanel>(true, {}, _layoutManager->levelData());
    // Subscribed after the manager's StartGame has returned, so this relies on both events being
    // raised later than that call; otherwise the level would wait in LoadingLayoutEntity for good.
    _layoutManager->onBoardsLoaded.Subscribe(_level, [this] { StartGame4(); });
    _layoutManager->onLoadFailed.Subscribe(_level, [this] { EndGame(); });
    m_LoadState = ELoadState::LoadingLayoutEntity;
}

void MGamePlaySingle::StartGame4() {
    V::UIModule().ClosePanel<MTransitionPanel>();
    // Chosen before the state changes, because from LoadFinished on TryToGetUpPropType asks for
    // the type of the level in play.
    m_MahjongGameData.SetSuperPropType();
    m_LoadState = ELoadState::LoadFinished;
    M::SalePackModule().NotifyStartGame();
    M::Archive().ADInsertData().AddEnterGameCount();
}

// From board to board.

void MGamePlaySingle::CheckIsAlive() {
    if (!IsGaming()) return;
    const MCardLayout& layout = *playableLayout();
    // A finished board has no move left either, but it is a win and must not be taken for a
    // stalemate.
    if (layout.CheckIsFinished() || layout.CheckIsAlive()) return;

    _layoutManager->EnterStalemateState();
    // The pause also makes later calls return at the first check, so one stalemate is entered only
    // once.
    PauseBoard(true);
}

// Begins the move away from a finished board. The board stays paused while the last pair flies,
// OnAimCardMatchedCallBack takes over at the collision, TurnRemainCardsIntoMoney pays for the
// leftovers, and RealBeginNextLevel ends the pause or the level.
void MGamePlaySingle::OnPassLittleLevel() {
    PauseBoard(true);
    _isNexting = true;
    ClearRefrenceCache();
    CloseGuideMask();
}

void MGamePlaySingle::OnAimCardMatchedCallBack() {
    // The level may have been left while the pair was in the air.
    if (!_isNexting) return;

    _layoutManager->UpdateUIPanelState();
    // The effect is mere decoration. A failure is logged and swallowed so that the delay below is
    // still set; without it the board would stay paused and never move on.
    try {
        const Vec3 position{0, kAimEffectHeight, GLTools::CauclateEffectZpos(kAimEffectHeight)};
        _layoutManager->currentLayout()->AddFullScreenEffect(Make<AimCardEffect>(true), position);
    } catch (const std::exception& error) {
        Log::Error("AimCardEffect:{}", error.what());
    }
    Delay(_level, kSecondsUntilMoney, [this] { TurnRemainCardsIntoMoney(); });
}

void MGamePlaySingle::TurnRemainCardsIntoMoney() {
    TurnMahjongIntoMoneyEventArgs money;
    money.MahjongCardPositionList = _layoutManager->currentLayout()->ChangeRemainCardsToMoney();
    money.GameCamera = GetRenderCamera();
    // With nothing to pay for there is no animation to wait for, so the move follows at once.
    if (money.MahjongCardPositionList.empty()) return RealBeginNextLevel();

    const float seconds = _layoutManager->HasNextLittleLevel() ? kSecondsUntilNextBoard : kSecondsUntilVictory;
    // Set before the event goes out: if a listener leaves the level, StopLevel drops this delay
    // with the old owner, whereas one set afterwards would belong to the new owner and survive.
    Delay(_level, seconds, [this] { RealBeginNextLevel(); });
    m_LevelAnalyData.result = static_cast<int>(money.MahjongCardPositionList.size());
    M::EventModule().FireNow(money);
}

void MGamePlaySingle::RealBeginNextLevel() {
    // Keeps _isNexting and the board's pause as they are; PauseGame(false) calls this method again
    // when the panel closes.
    if (_isPause) {
        _isNextLevelHeld = true;
        return;
    }

    _isNexting = false;
    EndSlowMotion();
    // NextLevel answers true when the level is won and false when another board follows, so the
    // board pause is lifted for a new board and kept after a victory.
    const bool isWon = _layoutManager->NextLevel();
    PauseBoard(isWon);
    if (!isWon) return;

    // The stage advances after NextLevel, so whatever that call sets off still sees the stage that
    // was just won.
    M::ItemModule().ModifyItemNum(EItem::GAMESTAGE, 1);
    M::Archive().mahjongLevelRecord().PreStageTryNum = 0;
}

// The end.

void MGamePlaySingle::RestartGame() {
    V::UIModule().ClosePanel<MGamingPanel>();
    V::UIModule().ClosePanel<MDeadGamePanel>();
    // StopLevel has to run before BehindTransition, as it renews _level and would otherwise cancel
    // the step that waits for the transition. The boards are destroyed only in ClearAllCache, once
    // the screen is covered.
    StopLevel();
    BehindTransition(_level, [this] {
        ClearAllCache();
        StartGame3();
    });
}

void MGamePlaySingle::EndGame() {
    StopLevel();
    BehindTransition(_level, [this] { EndGame2(); });
}

void MGamePlaySingle::EndGame2() {
    VUIModule& ui = V::UIModule();
    ui.ClosePanel<MGamingPanel>(true);
    ui.ClosePanel<MDeadGamePanel>(true);
    ui.ClosePanel<MQuiteGameTipsPanel>(true);
    // A shop opened from the level in the frame in which it was won lies under the victory, and must not outlive it,
    // nor may its piggy-bank help bring it back.
    MBankPanel::CloseWithItsHelp();
    ClearAllCache();
    _targetCardMsg.reset();
    ui.ClosePanel<MTransitionPanel>();
    // Released after ClearAllCache has destroyed the boards, and before GCUnUseBundle, so that the
    // bundles given up here can already count as unused.
    M::GLogicAssetModule().RetrieveAllAsset();

    MBussinessScene* zoo = MBussinessScene::Current();
    if (!zoo) return;
    zoo->ExitMahjong();
    MHomePopUIHelper::OpenHomeAndCheckPopPanel();
    V::LoadModule().GCUnUseBundle();
}

void MGamePlaySingle::EndGame3() {
    if (m_LoadState != ELoadState::LoadingLayoutEntity) ClearAllCache();
}

void MGamePlaySingle::Force2EndGame() {
    // The listeners go first, so nothing that ClearAllCache sets off can reach them through these
    // events.
    onNotifyGameResult.Clear();
    onClickCard.Clear();
    onMatchedCard.Clear();
    onUsefulOperate.Clear();
    onGuide2ClickSingleICard.Clear();
    ClearAllCache();
    _targetCardMsg.reset();
}

/// The boards stay on screen, but nothing more comes of them.
void MGamePlaySingle::StopLevel() {
    // Drops whatever was bound to the old owner: a waiting transition step, the answer of the
    // load, the delays of a board change and the subscriptions to the manager.
    _level.Renew();
    m_LoadState = ELoadState::Wait2Load;
    _isNexting = false;
    _isNextLevelHeld = false;
}

void MGamePlaySingle::ClearAllCache() {
    StopLevel();
    // The member is emptied before the manager is destroyed, so code called during DestroyGame
    // already finds no level, while the local copy keeps the object alive.
    if (const auto manager = std::exchange(_layoutManager, nullptr)) manager->DestroyGame();
    ClearRefrenceCache();
    m_MahjongGameData.Clear();
    // Written directly, because PauseGame(false) would also try the held move and the stalemate
    // check.
    _isPause = false;
    _isBoardPause = false;
    EndSlowMotion();
}

// Forgets the tiles without turning their effects off, since their board is finished or going
// away. On a board that stays in play, CleanSelectedCards and DropAllHints do that work.
void MGamePlaySingle::ClearRefrenceCache() {
    _tryMatchICardList.clear();
    _guideCardKeyList.clear();
    _findedCardList.clear();
}

// The level's record.

void MGamePlaySingle::NotifyGameProgresss(EGameProgresss progress) {
    switch (progress) {
        // Unscaled, like endTime in RecordResult, so a changed time scale does not distort the
        // length of the level.
        case EGameProgresss::Start: m_LevelAnalyData.beginTime = Time::unscaledTime(); break;
        case EGameProgresss::EnterFirstLittleLevel:
        case EGameProgresss::EnterOtherLittleLevel:
            // The view may still arrive at a board while the transition covers a level that has been left.
            if (m_LoadState == ELoadState::Wait2Load) return;
            break;
        case EGameProgresss::Fail:
        // Recorded before the event is raised, so listeners find the completed figures in
        // levelAnalyData.
        case EGameProgresss::Victory: RecordResult(progress); break;
        case EGameProgresss::Quit: break;
    }
    onNotifyGameResult.Raise(progress);
}

void MGamePlaySingle::RecordResult(EGameProgresss result) {
    MHopperEvent::SendEndLevelHopper(m_LevelAnalyData.level_num);
    m_LevelAnalyData.endTime = Time::unscaledTime();
    // A victory sends 0. A fail sends the index of the lost board, or 1 if there is none, and
    // replaces result with the number of tiles still lying there.
    m_LevelAnalyData.win_lost = 0;
    if (result == EGameProgresss::Fail) {
        const MCardLayout* lost = _layoutManager ? _layoutManager->currentLayout() : nullptr;
        m_LevelAnalyData.win_lost = lost ? _layoutManager->GetCurrentLayoutIndex() : 1;
        if (lost) m_LevelAnalyData.result = lost->GetRemainCardsCount();
    }
    m_LevelAnalyData.Send();
}

void MGamePlaySingle::AddMatchCardCount(int count) {
    // The odd tile is carried over: with 1 held and 4 removed, 5 tiles give 2 pairs and leave 1
    // for the next call.
    const int tiles = m_LevelAnalyData.mahjongPairHelper + count;
    const int pairs = tiles / 2;
    m_LevelAnalyData.mahjongPairHelper = tiles % 2;
    m_LevelAnalyData.mahjongPair += pairs;
    M::DailyTaskModule().ModifyDailyTaskProgress(MDailyTaskTypeEnum::mahjong_clear, pairs);
}

void MGamePlaySingle::AddUsePropAnalysis(EItem item, int count) {
    if (count <= 0) return;
    m_LevelAnalyData.AddUseItem(item, count);
    M::DailyTaskModule().ModifyDailyTaskProgress(MDailyTaskTypeEnum::item_use, count, static_cast<int>(item));
}

}  // namespace Menagerie::MahjPlayGameLogic
