/*
 * Runs the screen around the board: boosters, tips, options, money and the strip of footprints.
 * Open() resets the state of the level and hides the animated content, PlayEnterAnim() brings it
 * in, and PlayQuiteAnim() takes it away for the shop or for closing. Level events arrive through
 * subscriptions on _opening, which last from Open() to Close(). Highlights go through
 * ShowPropBtnHighLight(), which turns down a new one while a booster is lit. DoUpdate() handles
 * what has to wait: the first free super booster and the guide's countdown to the entry.
 */
#include "game/mahjong/ui/m_gaming_panel.h"

#include "game/foundation/currency_bar/m_dollar_fly_comp.h"
#include "game/foundation/dialogs/m_quite_game_tips_panel.h"
#include "game/foundation/events/m_event_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/transition/m_transition_panel.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/foundation/widgets/m_text_expand.h"
#include "game/mahjong/dealer/m_layout_manager_data.h"
#include "game/mahjong/level/level_events.h"
#include "game/mahjong/ui/boosters/m_super_prop_show.h"
#include "game/mahjong/ui/boosters/prop_buttons.h"
#include "game/mahjong/ui/boosters/prop_tips.h"
#include "game/mahjong/ui/m_options_list.h"
#include "game/progression/guide/m_guide_data.h"
#include "game/services/analytics/m_ga_analysis.h"
#include "game/services/statistics/m_operate_event_record.h"
#include "game/shop/bank/m_bank_panel.h"
#include "platform/anim/animator.h"
#include "platform/ui/coordinates.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

namespace {

constexpr char Foot_Empty[] = "img_footprints_pass_empty";
constexpr char Foot_Pass[] = "img_footprints_pass";

constexpr float kDollarRollSeconds = 0.2f;
constexpr int kGuideFramesUntilEnter = 6;
/// How much of its animation the panel must have played before the guide points at a button.
constexpr float kSettledTime = 0.9f;

// One function unlocks the options, the money button and the back key together.
bool HasOptions() {
    return M::OpenModule().HasFunction(EFunction::GameInnerOptionUI);
}

// Sorts the guide's targets by what IsReady2Guide() has to wait for: buttons that have settled, or
// a board in play. None makes EnterGuidingState() keep the type it had.
MGamingPanel::EGuideType GuideTypeOf(const MGuideData& step) {
    switch (step.targetType()) {
        case EGuideTargetType::UI:
        case EGuideTargetType::GuideUI: return MGamingPanel::EGuideType::UI;
        case EGuideTargetType::SingleMahjongCard:
        case EGuideTargetType::TwoMahjongCard: return MGamingPanel::EGuideType::Mahjong;
        default: return MGamingPanel::EGuideType::None;
    }
}

}  // namespace

struct MGamingPanelView : VView {
    Ref<Animator> game_animator;
    Ref<Button> money_button;
    Ref<Label> dollar_label;
    Ref<Node> options_node;
    Ref<Node> super_show_node;

    Ref<RectTransform> progress_recttransform;
    Ref<Node> feet_node;  ///< One footprint for each board that a level can have.
    Ref<Image> target_image;

    Ref<Node> hint_node;
    Ref<Node> shuffle_node;
    Ref<Node> firework_node;
    Ref<Node> clean_node;

    VIEW_FIELDS(MGamingPanelView, game_animator, money_button, dollar_label, options_node, super_show_node,
                progress_recttransform, feet_node, target_image, hint_node, shuffle_node, firework_node, clean_node);
};

MGamingPanel::MGamingPanel() : MGuidedPanel("gaming_panel") {
    Needs({MTools::GetComponentPath(MDollarFlyComp::kTemplate)});
}

void MGamingPanel::DoStart() {
    MGuidedPanel::DoStart();
    // The order matters to ShowSuperProp(), which takes the first upgraded button: hint, shuffle,
    // fireworks, clean.
    _propBtnComponents = {
        MakeChild<MHintPropBtn>(MV->hint_node, *this), MakeChild<MShuffleProp>(MV->shuffle_node, *this),
        MakeChild<MFireworksPropBtn>(MV->firework_node, *this), MakeChild<MCleanPropBtn>(MV->clean_node, *this)};
    _tips = {MakeChild<MPropTipFuncByTime>(*this), MakeChild<MPropTipFuncByClick>(*this)};
    _superPropShow = MakeChild<MSuperPropShow>(MV->super_show_node, *this);
    _options = MakeChild<MOptionsList>(MV->options_node);

    _options->onQuit.Subscribe(*this, [this] { OnClickQuitGame(); });
    OnClick(MV->money_button, [this] { OnOpenShop(); });
}

/// The boosters have a sound of their own.
ButtonList MGamingPanel::AddButtonAudioListener() const {
    // Hidden buttons are included, because the options can be switched off as a whole and their
    // buttons would then be missed.
    ButtonList buttons = MV->options_node->GetAllInChildren<Button>(Search::IncludeInactive);
    buttons.push_back(MV->money_button);
    return buttons;
}

void MGamingPanel::Open(bool direct, const VArgs& args) {
    MGuidedPanel::Open(direct, args);
    m_CurrentGameLayoutData = args.Get<Args>();
    // The panel is used again for later levels, so what the last one left has to be cleared. With
    // this flag false, the next PlayEnterAnim() plays "enter".
    m_isGameUIShowed = false;
    m_isGameFinished = false;
    m_WaitEnterUIEvent = true;
    _clearedBoards = 0;

    _superPropShow->Cancel();
    _options->DoRefresh(spriteAtlas());
    for (const auto& button : _propBtnComponents) {
        button->DoRefresh();
        // Undone by UnRegistEvents() in Closed(), not in Close(), so the buttons keep their events
        // until the closing is over.
        button->RegistEvents();
    }
    MV->dollar_label->SetText(MTools::FormatMoney(M::ItemModule().GetDollar()));
    MV->options_node->SetActive(HasOptions());
    MV->money_button->node().SetActive(HasOptions());
    if (const MTargetCardData* target = MGamePlaySingle::Current().GetMTargetCardMsg()) {
        MV->target_image->SetSprite(GetSprite(target->PicName));
    }
    // Hidden until the first board is playable.
    MV->game_animator->node().SetActive(false);

    Listen();
}

void MGamingPanel::Listen() {
    // Drops the subscriptions of an earlier opening. Without this, a second Open() with no Close()
    // between would handle each event twice.
    _opening.Renew();
    M::ItemModule().onItemChange.Subscribe(_opening, [this](EItem item, int oldNum, int num) {
        if (item == EItem::DOLLAR) MTextExpand::DoFormatDollar(*MV->dollar_label, oldNum, num, kDollarRollSeconds);
    });
    M::EventModule().Subscribe<TurnMahjongIntoMoneyEventArgs>(
        _opening, [this](const auto& money) { OnTurnMahjongToDollar(money); });
    MGamePlaySingle::Current().onNotifyGameResult.Subscribe(_opening, [this](EGameProgresss progress) {
        // This covers the later boards only. The first one is handled in DoUpdate(), once the
        // entry animation has come to rest.
        if (progress == EGameProgresss::EnterOtherLittleLevel) ShowSuperProp(false);
    });
}

void MGamingPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // Comes before the base class closes the panel, because PlayQuiteAnim() does nothing once
    // isShown() is false.
    PlayQuiteAnim();
    MGuidedPanel::Close(direct, gcAssetsMemoryWhenClosed);
    _opening.Renew();
    m_WaitEnterUIEvent = false;
    _superPropShow->Cancel();
    // Stop(), unlike Break(), also forgets the matched pairs, so the tips of the next level count
    // from zero.
    for (const auto& tip : _tips) tip->Stop();
}

void MGamingPanel::Closed() {
    MV->game_animator->Play("hide");
    for (const auto& button : _propBtnComponents) button->UnRegistEvents();
    MGuidedPanel::Closed();
}

void MGamingPanel::DoDestroy() {
    _opening.EndLife();
    MGuidedPanel::DoDestroy();
}

void MGamingPanel::DoUpdate() {
    MGuidedPanel::DoUpdate();
    // The flag is cleared at once, so the super booster is offered a single time for each opening,
    // however long the animator stays idle.
    if (m_WaitEnterUIEvent && MV->game_animator->IsInState("idle")) {
        m_WaitEnterUIEvent = false;
        ShowSuperProp(true);
    }
    // Zero means that no countdown is running. Set to 6, it reaches 0 in the sixth update and the
    // entry plays then.
    if (_framesUntilEnter > 0 && --_framesUntilEnter == 0) PlayEnterAnim();
}

// Coming and going.

void MGamingPanel::PlayEnterAnim() {
    // The shop's callback and the countdown can both lead here; a call that comes while the panel
    // is not shown is dropped.
    if (!isShown()) return;

    // Open() left this node inactive, so it is switched on before an animation is played on it.
    MV->game_animator->node().SetActive(true);
    DrawProgressStrip();
    // "enter" is skipped when the buttons are in already or the level has been won. Input and
    // _hasEntered are still set below, since the guide waits for the latter.
    if (!m_isGameUIShowed && !m_isGameFinished) {
        MV->game_animator->Play("enter");
        m_isGameUIShowed = true;
    }
    canvasGroup()->SetInteractable(true);
    _hasEntered = true;
    _framesUntilEnter = 0;
}

void MGamingPanel::PlayQuiteAnim() {
    if (!isShown()) return;

    // "leave" plays only if the buttons had come in, so closing after a visit to the shop does not
    // play it twice.
    if (std::exchange(m_isGameUIShowed, false)) MV->game_animator->Play("leave");
    canvasGroup()->SetInteractable(false);
    _options->ResetSetList();
    _hasEntered = false;
    // Cancels a running countdown, which would otherwise bring the buttons back in the middle of
    // leaving.
    _framesUntilEnter = 0;
}

void MGamingPanel::GoNextLevel(int currentIndex, bool isWin) {
    if (!isOpened()) return;
    m_isGameFinished = isWin;
    // The index is used as a number of boards done: 2 marks the footprints 0 and 1 as passed.
    _clearedBoards = currentIndex;
    DrawProgressStrip();
}

/// Not before the boards are loaded: one that fails to load is not counted.
void MGamingPanel::DrawProgressStrip() {
    const int boards = m_CurrentGameLayoutData->maxLayoutCount();
    const std::vector<Node*>& feet = MV->feet_node->children();
    // With five footprints, three boards and one cleared, footprint 0 is passed, 1 and 2 are
    // empty, and 3 and 4 are hidden.
    for (int i = 0; i < std::ssize(feet); ++i) {
        feet[i]->SetActive(i < boards);
        feet[i]->Get<Image>()->SetSprite(GetSprite(i < _clearedBoards ? Foot_Pass : Foot_Empty));
    }
    // With no boards, or more than there are footprints, the strip could not show the count, so it
    // is hidden as a whole.
    MV->progress_recttransform->node().SetActive(boards >= 1 && boards <= std::ssize(feet));
    Layout::Rebuild(*MV->progress_recttransform);
}

void MGamingPanel::OnTurnMahjongToDollar(const TurnMahjongIntoMoneyEventArgs& args) {
    for (const Vec3& tile : args.MahjongCardPositionList) {
        // Two cameras take part: the game's turns the tile's place into a screen point, and the
        // panel's turns that into a point of this panel, where the flying money is made.
        const Vec2 point = ScreenToLocal(*rectTransform(), WorldToScreen(tile, *args.GameCamera), *camera());
        MakeChild<MDollarFlyComp>(point, gameobject());
    }
}

// Boosters.

bool MGamingPanel::ShowPropBtnHighLight(EItem item, bool state, bool isDead) {
    if (state) {
        // This check comes before the tips are reset, so a refused request leaves their counts
        // alone.
        if (std::ranges::any_of(_propBtnComponents, &MBasePropBtn::IsInHighLight)) return false;
        // Break() may call back into this method, but with state false, which skips this block, so
        // it goes no deeper.
        for (const auto& tip : _tips) tip->Break();
    }
    for (const auto& button : _propBtnComponents) {
        if (button->GetEItem() == item) button->SetHighLightState(state, isDead);
    }
    // True means that the request was not turned down; an item without a button here gets it as
    // well.
    return true;
}

Vec2 MGamingPanel::GetPropBtnPoint(EItem item) const {
    const auto button = std::ranges::find(_propBtnComponents, item, &MBasePropBtn::GetEItem);
    // An item without a button gives (0, 0), which a caller cannot tell from a real position.
    return button != _propBtnComponents.end() ? GetViewPortPointByTF((*button)->GetNormalImage()->node()) : Vec2(0);
}

void MGamingPanel::ShowSuperProp(bool isFirstBoard) {
    if (!MGamePlaySingle::Current().mahjongGameData().HasFreeSuperChance) return;
    const auto upgraded = std::ranges::find_if(_propBtnComponents, &MBasePropBtn::IsUpgrade);
    // The free chance is worth nothing without an upgraded booster, so the show is skipped.
    if (upgraded == _propBtnComponents.end()) return;

    const int layoutID = m_CurrentGameLayoutData->currentLayoutDataID();
    if (isFirstBoard) {
        _superPropShow->PlayAtFirstBoard(**upgraded, layoutID);
    } else {
        _superPropShow->PlayAtLaterBoard(**upgraded, layoutID);
    }
}

// Ways out.

void MGamingPanel::OnOpenShop() {
    M::Archive().operateEventRecord().AddPlayerOpenShopCount();
    MGAAnalysis::LogGADesignEvent("Shop:Enter:Ingame");
    PlayQuiteAnim();
    // PlayQuiteAnim() has cleared m_isGameUIShowed, so the callback plays "enter" again when the
    // bank closes, unless the level has been won.
    V::UIModule().OpenPanel<MBankPanel>({.CloseCallBack = {*this, [this] { PlayEnterAnim(); }}});
}

void MGamingPanel::OnClickQuitGame() {
    _options->HideSetList();
    V::UIModule().OpenPanel<MQuiteGameTipsPanel>();
}

void MGamingPanel::OnPressBack() {
    // While the options are locked, or the board is not in play, the back key does nothing.
    if (MGamePlaySingle::Current().IsGaming() && HasOptions()) OnClickQuitGame();
}

// The guide.

void MGamingPanel::EnterGuidingState(const MGuideData& guideData, bool state) {
    const EGuideType type = GuideTypeOf(guideData);
    // The end of a step, or a step of type None, keeps the earlier type.
    if (state && type != EGuideType::None) eGuideType = type;

    // When a step begins, one on a tile restarts the countdown in any case, and another only
    // prolongs one that is running: with 2 frames left it goes back to 6. When a step ends, the
    // countdown starts only if the entry has not happened yet.
    const bool restartsCountdown = state ? type == EGuideType::Mahjong || _framesUntilEnter > 0 : !_hasEntered;
    if (!restartsCountdown) return;
    // Holds back steps on buttons until PlayEnterAnim() sets it again.
    _hasEntered = false;
    _framesUntilEnter = kGuideFramesUntilEnter;
}

bool MGamingPanel::IsReady2Guide() const {
    // The win raises the stage, and so triggers the next level's steps while this one is still on screen.
    if (!isOpened() || m_isGameFinished || !V::Panel<MTransitionPanel>()->isClosed()) return false;
    switch (eGuideType) {
        // The entry alone is not enough: the animation must be more than 0.9 through, or the guide
        // would point at a button that is still moving.
        case EGuideType::UI: return _hasEntered && MV->game_animator->currentState().normalizedTime > kSettledTime;
        case EGuideType::Mahjong: return MGamePlaySingle::Current().IsGaming();
        case EGuideType::None: break;
    }
    return true;
}

}  // namespace Menagerie
