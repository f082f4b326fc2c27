// The play on a board: taps and matches, the boosters, and the guide's limits.

#include <algorithm>

#include "framework/core/v.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/e_layer.h"
#include "game/foundation/constants/m_define.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/dealer/m_card_layout_entity.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/tiles/i_card.h"
#include "platform/host/debug_gui.h"
#include "platform/host/input.h"
#include "platform/host/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/coordinates.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

// Two fingers can choose a whole pair in one frame; further touches are ignored.
constexpr int kMostTouches = 2;
/// A selected or guided tile is on the effect layer.
constexpr LayerMask kTileLayers = MaskOf(ELayer::MahjongCard, ELayer::MahjongEffect);
constexpr Rect kAutoButton{200, 100, 200, 100};

// A tile whose destruction is only delayed still exists but is out of play. Code that merely turns
// an effect off tests isDestroyed alone, so it still reaches such a tile.
bool IsGone(const std::shared_ptr<ICard>& card) {
    return card->isDestroyed() || card->isDelayDestroying();
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

// Taps.

void MGamePlaySingle::DoUpdateRealGameLogic() {
    // A booster may have taken a chosen tile since the last frame; it must go before it can be
    // paired with a new one.
    std::erase_if(_tryMatchICardList, IsGone);
    if (_isAuto && _isOpenGUI) return;

    for (const std::shared_ptr<ICard>& card : GetClickedICard()) {
        // MatchChosenCards leaves none or one tile waiting, so each frame starts with room for at
        // least one. If one waits and two are touched, the first touch completes the pair and the
        // second is not chosen.
        if (_tryMatchICardList.size() < 2) Choose(card);
    }
    if (_tryMatchICardList.size() == 2) MatchChosenCards();
}

MGamePlaySingle::Cards MGamePlaySingle::GetClickedICard() {
    Cards touched;
    for (int i = 0; i < std::min(Input::touchCount(), kMostTouches); ++i) {
        const Touch touch = Input::touches()[i];
        // Only the start of a touch counts, so a resting finger does not choose again. The panel
        // check is not told which touch is meant, so it speaks for all of them.
        if (touch.phase != TouchPhase::Began || V::UIModule().AnyTouchOrMouseOnUI()) continue;

        const Ray ray = GetRenderCamera()->ScreenPointToRay(touch.position);
        const std::optional<RaycastHit> hit = Physics::Raycast(ray, MDefine::RAYCAST_DISTANCE, kTileLayers);
        const auto card = hit ? _layoutManager->currentLayout()->Try2FindICardFromEntity(hit->node->id()) : nullptr;
        // Skips hits that belong to no tile of this board, and a second finger on the same tile.
        if (!card || Contains(touched, card)) continue;

        touched.push_back(card);
        // Raised before Choose decides, so blocked tiles and those outside the guide's limit are
        // reported too.
        onClickCard.Raise();
    }
    return touched;
}

void MGamePlaySingle::Choose(const std::shared_ptr<ICard>& card) {
    const bool isGuided = !_guideCardKeyList.empty();
    // Tapping a chosen tile again leaves it chosen. Under a guide, other tiles are ignored
    // silently, and even a blocked guided tile plays no refusal.
    if (Contains(_tryMatchICardList, card)) return;
    if (isGuided && !Contains(_guideCardKeyList, card->positionKey())) return;
    if (!card->isCanClick()) {
        if (!isGuided) _layoutManager->currentLayout()->PlayCannotClickAnim(*card);
        return;
    }

    _tryMatchICardList.push_back(card);
    card->ShowClickedEffect(true);
    if (_guideCardKeyList.size() == 1) onGuide2ClickSingleICard.Raise(card->positionKey());
}

void MGamePlaySingle::MatchChosenCards() {
    // Copies, not references, because the list is replaced or cleared below while both tiles are
    // still needed.
    const std::shared_ptr<ICard> first = _tryMatchICardList[0];
    const std::shared_ptr<ICard> second = _tryMatchICardList[1];
    MCardLayout& layout = *_layoutManager->currentLayout();
    if (!layout.Try2MatchCard(*first, *second).isMatched) {
        // The latest tile becomes the first of the next try.
        first->ShowClickedEffect(false);
        _tryMatchICardList = {second};
        return;
    }

    _tryMatchICardList.clear();
    // A limit of two tiles ends with their match, while a limit of one stays until
    // CloseSingleCardGuide. The limit and the hints are settled before the events, so a listener
    // that sets up the next guide step does not have it wiped here.
    if (_guideCardKeyList.size() == 2) _guideCardKeyList.clear();
    DropHintOfMatch(first, second);
    onMatchedCard.Raise(first->positionKey(), second->positionKey());
    onUsefulOperate.Raise();

    if (layout.CheckIsFinished()) return OnPassLittleLevel();
    CheckIsAlive();
}

void MGamePlaySingle::CleanSelectedCards() {
    for (const std::shared_ptr<ICard>& card : std::exchange(_tryMatchICardList, {})) {
        if (!card->isDestroyed()) card->ShowClickedEffect(false);
    }
}

void MGamePlaySingle::OnGui() {
    // The label names the mode that a press goes to.
    if (_isOpenGUI && DebugGui::Button(kAutoButton, _isAuto ? "手动模式" : "自动模式")) _isAuto = !_isAuto;
}

// Hints.

void MGamePlaySingle::DropHintOfMatch(const std::shared_ptr<ICard>& first, const std::shared_ptr<ICard>& second) {
    // When the matched tiles are both lit, only they go dark, and other hinted pairs stay lit.
    if (Contains(_findedCardList, first) && Contains(_findedCardList, second)) {
        DropHint(first);
        DropHint(second);
        return;
    }

    // A hinted tile has gone with another of its face, so its hinted partner leads nowhere any more.
    for (const std::shared_ptr<ICard>& matched : {first, second}) {
        if (!Contains(_findedCardList, matched)) continue;
        const auto partner = std::ranges::find_if(_findedCardList, [&](const std::shared_ptr<ICard>& other) {
            return other != matched && matched->IsCanMatched(other->cardSign(), other->cardType());
        });
        // Without a lit partner the tile stays listed; HighlightMatchedCards clears the list once
        // it finds a tile in it that is gone.
        if (partner == _findedCardList.end()) continue;

        // If A1 and A2 were lit and the player matched A1 with an unlit A3, both A2 and A1 lose
        // their hint here.
        DropHint(*partner);
        DropHint(matched);
        return;
    }
}

// The tile is taken by value because callers pass elements of _findedCardList itself, as
// DropAllHints does with back(), and a reference would be disturbed by the erase.
void MGamePlaySingle::DropHint(std::shared_ptr<ICard> card, bool isGuide) {
    if (!card->isDestroyed()) card->ShowFindTipEffect(false, isGuide);
    std::erase(_findedCardList, card);
}

void MGamePlaySingle::DropAllHints() {
    while (!_findedCardList.empty()) DropHint(_findedCardList.back());
}

// Boosters.

MCardLayout* MGamePlaySingle::LayoutForBooster(bool isPropBtn) const {
    // A stalemate sets the board's pause itself, so boosters offered there must pass it. A booster
    // button is refused under either pause.
    return isPropBtn && isPause() ? nullptr : playableLayout();
}

bool MGamePlaySingle::CompleteBooster() {
    // A booster may have moved or removed the chosen tiles, so the choice starts afresh. Callers
    // put this method last in an && chain, so it runs only after the booster has acted.
    CleanSelectedCards();
    onUsefulOperate.Raise();
    return true;
}

bool MGamePlaySingle::HighlightMatchedCards(int pairCount) {
    if (!IsGaming()) return false;
    // Hints with a tile gone are out of date and make way for new ones. Hints that still hold make
    // the call return false, so the caller learns that nothing was done.
    if (std::ranges::any_of(_findedCardList, IsGone)) DropAllHints();
    if (!_findedCardList.empty()) return false;

    _findedCardList = playableLayout()->HighLightFindedCards(pairCount);
    return !_findedCardList.empty() && CompleteBooster();
}

bool MGamePlaySingle::ReAssign(bool isPropBtn) {
    MCardLayout* layout = LayoutForBooster(isPropBtn);
    return layout && layout->ReAssignICards() && CompleteBooster();
}

bool MGamePlaySingle::FireWorks(bool isPropBtn, int maxPair) {
    MCardLayout* layout = LayoutForBooster(isPropBtn);
    // Any result but Started counts as not having acted, and then the player's choice is kept.
    return layout && layout->FireWorkRemoveNormalCard(maxPair) == EFireWorkResult::Started && CompleteBooster();
}

bool MGamePlaySingle::Clean(bool isPropBtn, int removeTypeCount) {
    MCardLayout* layout = LayoutForBooster(isPropBtn);
    if (!layout) return false;

    const std::vector<ECardType> types = ChooseTypesToClean(*layout, !isPropBtn, removeTypeCount);
    return !types.empty() && layout->RemoveObstacleCard(types) && CompleteBooster();
}

std::vector<ECardType> MGamePlaySingle::ChooseTypesToClean(const MCardLayout& layout, bool isStalemate, int count) {
    // In a stalemate only the obstacle behind the first reason is removed, whatever the count.
    // Without a reason that names one, the ordinary choice below applies.
    if (isStalemate) {
        const std::vector<MMatchFailReason> reasons = layout.CheckNoMatchedReason();
        const ECardType cause =
            reasons.empty() ? ECardType::None : MMatchFailReason::GetRemoveCardTypeByEReason(reasons.front().EReason);
        if (cause != ECardType::None) return {cause};
    }

    // Cages and keys go together, so they must not use up both halves of an upgraded clean.
    std::vector<ECardType> types;
    // With a count of 2 and a cage, its key and a third type on the board, the cage is taken, the
    // key is skipped as its contact, and the third type fills the second place. A count of 0 or
    // less chooses nothing, and Clean returns false.
    for (const ECardType type : layout.GetAllObastacleCardInScene()) {
        const bool isTaken = std::ranges::find(types, ObstacleHelper::GetContactType(type)) != types.end();
        if (!isTaken && std::ssize(types) < count) types.push_back(type);
    }
    return types;
}

EItem MGamePlaySingle::GetRecommondPropItem() const {
    // Ignores the pauses, so it can also advise during a stalemate. Without a playable board the
    // hint is the answer.
    const MCardLayout* layout = playableLayout();
    return layout ? layout->GetRecommondPropItem() : EItem::HINT_FUN;
}

// The guide.

Vec2 MGamePlaySingle::AddGuideLimitCardKey(const std::vector<int>& keylist) {
    // The old limit goes first, so a call that finds no board or no tile leaves the player free to
    // choose.
    _guideCardKeyList.clear();
    MCardLayout* layout = playableLayout();
    if (!layout) return {};

    DropAllHints();
    for (const int key : keylist) {
        if (auto card = layout->HighlightOneCard(key, true)) _findedCardList.push_back(std::move(card));
    }
    if (_findedCardList.empty()) {
        Log::Error("引导没有找到牌");
        return {};
    }

    // Set only once a tile has been lit, since a limit whose keys match no tile would block every
    // tap.
    _guideCardKeyList = keylist;
    _layoutManager->currentLayoutEntity()->ShowMask(true);
    // A zero vector means that there is no single point to show, as in the early returns above.
    if (_findedCardList.size() > 1) return {};
    return WorldToScreen(_findedCardList.front()->gameobject()->position(), *GetRenderCamera());
}

std::vector<Vec2> MGamePlaySingle::TapPointsOf(int positionKey) const {
    const MCardLayout* layout = IsGaming() ? playableLayout() : nullptr;
    const Ref<Camera> camera = GetRenderCamera();
    if (!layout || !camera) return {};
    const CardList cards = layout->cards();
    const auto card = std::ranges::find_if(cards, [&](const auto& each) { return each->positionKey() == positionKey; });
    if (card == cards.end() || !(*card)->gameobject()) return {};

    // The middle of the face and the parts around it, which may show where the middle is covered.
    constexpr float kSteps[] = {0, -0.6f, 0.6f};
    std::vector<Vec2> points;
    // Tries nine points with the middle first, so the middle leads the result whenever it can be
    // tapped.
    for (const float row : kSteps) {
        for (const float column : kSteps) {
            const Vec3 onTop = (*card)->gameobject()->TransformPoint({column * SizeX, SizeY / 2, row * SizeZ});
            const Vec2 point = camera->WorldToScreenPoint(onTop);
            // Clamping changes a point that lies off the screen: on a width of 1080, an x of 1100
            // becomes 1080, differs, and is skipped.
            if (glm::clamp(point, Vec2(0), Screen::size()) != point) continue;
            // Uses the same distance and layers as GetClickedICard, so the answer agrees with what
            // a real tap would hit.
            const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), MDefine::RAYCAST_DISTANCE, kTileLayers);
            if (hit && hit->node->id() == (*card)->GetColliderInstanceID()) points.push_back(point);
        }
    }
    return points;
}

void MGamePlaySingle::CloseSingleCardGuide() {
    // Loops over a copy because DropHint erases from the list. Lit tiles outside the guide's keys
    // keep their hint, and the mask is left to CloseGuideMask.
    for (const std::shared_ptr<ICard>& card : Cards(_findedCardList)) {
        if (Contains(_guideCardKeyList, card->positionKey())) DropHint(card, true);
    }
    _guideCardKeyList.clear();
}

void MGamePlaySingle::CloseGuideMask() {
    // May be called with no level, or before there is a board, and then does nothing.
    MCardLayoutEntity* board = _layoutManager ? _layoutManager->currentLayoutEntity() : nullptr;
    if (board) board->ShowMask(false);
}

}  // namespace Menagerie::MahjPlayGameLogic
