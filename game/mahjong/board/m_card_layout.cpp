/*
 * Builds a board from a layout, loads and drives its tiles, and keeps the account of which are
 * still in play. `InitVirtualCards` deals and starts the loading, `DoUpdate` watches for its end,
 * and `PlayStartAnim` opens the board for play. Two records run side by side: `_dealtCards` owns
 * the tiles of the current deal, and `_pile` points at those still on the board. Matches and
 * fireworks take tiles off through `RemoveMahjCard`, which updates the pile and then the level.
 */
#include "game/mahjong/board/m_card_layout.h"

#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/tools/m_tools.h"
#include "game/mahjong/board/rules/layout_rules.h"
#include "game/mahjong/board/rules/m_card_checker.h"
#include "game/mahjong/board/rules/match_rule.h"
#include "game/mahjong/dealer/deal.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/tiles/animation/card_sweeps.h"
#include "game/mahjong/tiles/card_factory.h"
#include "game/mahjong/tiles/i_card.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr float kMoneyShrinkSeconds = 0.3f;

}  // namespace

MCardLayout::MCardLayout(Ref<Node> mahjongParent, Ref<Node> effectParent, DealRules rules)
    : _mahjongParent(std::move(mahjongParent)), _effectParent(std::move(effectParent)), _rules(std::move(rules)) {}

// Building.

bool MCardLayout::InitVirtualCards(const MahjlayoutRowData& layout) {
    // Kept untouched for the board's whole life: the camera extents and later shuffles measure
    // this, not the tiles that are left.
    _layoutCards = CardsOf(layout);

    const Deal deal = DealFirst(_layoutCards, _rules, Random::stream());
    CreateICards(deal.cards);
    // The tiles are made and loading even when this is false, so the caller decides whether to
    // keep the board.
    return deal.moves.has_value();
}

void MCardLayout::CreateICards(const std::vector<CardState>& dealt) {
    // The pile goes before `_dealtCards`, because it points at tiles which that list keeps alive.
    // On a shuffle, this is where the old tiles are let go.
    _pile = CardPile();
    _dealtCards.clear();
    for (const CardState& state : dealt) {
        const std::shared_ptr<ICard> card = CardFactory::CreateCards(*this, state, _mahjongParent);
        AddToDirveList(card);
        _dealtCards.push_back(card);
        _pile.AddMahjCard(*card);
    }
    // Done once the pile is complete, because whether a tile is free depends on the tiles around
    // it.
    _pile.RefreshCanClickCardsForCreateStage();

    LoadICardsEntity();
}

void MCardLayout::LoadICardsEntity() {
    for (const auto& card : _dealtCards) card->LoadEntity();
    _isBeginLoad = true;
}

void MCardLayout::PlayStartAnim() {
    if (isDestroyed()) return;

    PlaySweep(Make<MICardStartAnimatior>(), [this] {
        // Brings `isLoaded` up to date at once instead of at the next `DoUpdate`, before play
        // opens.
        CheckIsLoaded();
        _isCanGaming = true;
        // A fresh deal may hold no move, so the level has to look before the player does.
        MGamePlaySingle::Current().CheckIsAlive();
    });
}

void MCardLayout::PlaySweep(const std::shared_ptr<CardSweep>& sweep, std::function<void()> onFinished) {
    // Sweeps do not give play back by themselves. That is left to `onFinished`, and of the two
    // sweeps only the start sweep does it, so play stays closed from a shuffle's first sweep to
    // the end of its second.
    _isCanGaming = false;
    AddToDirveList(sweep);
    // The handler holds a plain reference, as a shared pointer would let the sweep keep itself
    // alive through its own event. It subscribes before the animation starts, so an early finish
    // is heard too.
    sweep->onFinished.Subscribe(*this, [&finished = *sweep, onFinished = std::move(onFinished)] {
        finished.Destroy();
        onFinished();
    });
    sweep->PlayAnimation(cards());
}

void MCardLayout::DoUpdate() {
    CheckIsLoaded();
    VLogic::DoUpdate();
}

void MCardLayout::CheckIsLoaded() {
    // Nothing is checked unless a load is under way, so this settles once per deal. A deal without
    // tiles counts as loaded.
    if (!_isBeginLoad || !std::ranges::all_of(_dealtCards, &ICard::isLoaded)) return;
    _isBeginLoad = false;
    _isLoaded = true;
}

bool MCardLayout::hasLoadFailed() const {
    return std::ranges::any_of(_dealtCards, &ICard::hasLoadFailed);
}

void MCardLayout::DoDestroy() {
    _isBeginLoad = false;
    _isLoaded = false;
    _isCanGaming = false;
    // The pile and the flying sunshines hold plain pointers, so they are emptied before the lists
    // that own the tiles.
    _pile = CardPile();
    _flyingSunshines.clear();
    _FireWorkingCards.clear();
    _dealtCards.clear();
    VLogic::DoDestroy();
}

// Play.

CardList MCardLayout::AsCards(const CardStateList& states) {
    CardList cards;
    // The cast holds for states taken from `_pile`, where `CreateICards` puts nothing but
    // `ICard`s. Never pass it `_layoutCards`, which are plain states.
    for (CardState* state : states) cards.push_back(static_cast<ICard*>(state)->SharedAs<ICard>());
    return cards;
}

CardList MCardLayout::cards() const {
    return AsCards(_pile.CardsFromBottom());
}

std::shared_ptr<ICard> MCardLayout::Try2FindICardFromEntity(int colliderInstanceID) const {
    for (const auto& card : _dealtCards) {
        // `_dealtCards` still lists tiles that have left the board, so the pile has the last word.
        if (card->GetColliderInstanceID() == colliderInstanceID && _pile.Contains(*card)) return card;
    }
    return nullptr;
}

void MCardLayout::PlayCannotClickAnim(ICard& card) {
    card.PlayAnimation(ECardAnim::Shake);

    // The first factor found decides the answer: a tile that is both blocked and caged shakes its
    // blockers and plays the plain sound.
    if (card.IsHadFactor(ECardType::None)) {
        for (const auto& blocker : AsCards(MCardChecker::GetNearsetCardList(card, _pile.layers()))) {
            // The list can hold the tapped tile itself, which is shaking already.
            if (blocker.get() != &card) blocker->PlayAnimation(ECardAnim::Shake);
        }
        MTools::PlaySound(CAudioID::Mahjong_CantClick);
    } else if (card.IsHadFactor(ECardType::LongZi)) {
        MTools::PlaySound(CAudioID::Mahjong_CantClickByLongZi);
    } else {
        MTools::PlaySound(card.IsHadFactor(ECardType::Fog) ? CAudioID::Mahjong_CantClickByIce
                                                           : CAudioID::Mahjong_CantClick);
    }
}

MatchedResult MCardLayout::Try2MatchCard(ICard& first, ICard& second) {
    if (MatchRule::MatchCheck(first, second) == EMatchOperater::Sunshine) {
        // The pair stays on the pile until it collides. Until then this entry makes
        // `ReAssignICards` refuse, and it tells `RemoveMahjCard` to call for a stalemate check
        // afterwards.
        _flyingSunshines.insert(_flyingSunshines.end(), {&first, &second});
    }
    return _cardMatcher.Try2MatchCard(first, second);
}

void MCardLayout::RemoveMahjCard(ICard& card) {
    RemoveMahjCard(CardStateList{&card});
}

void MCardLayout::RemoveMahjCard(ICard& first, ICard& second) {
    RemoveMahjCard(CardStateList{&first, &second});
}

void MCardLayout::RemoveMahjCard(CardStateList cards) {
    // Drops tiles that have left already, so none is counted twice: a pair with one tile gone adds
    // 1 to the level's count. The list may end up empty, hence the test before `front()`.
    std::erase_if(cards, [this](const CardState* card) { return !_pile.Contains(*card); });
    if (cards.empty()) return;

    // The kind of the first remaining tile speaks for the whole list.
    if (cards.front()->cardType() == ECardType::AIMCard) _isAimCardRemoved = true;
    _pile.RemoveMahjCard(cards);
    MGamePlaySingle::Current().AddMatchCardCount(static_cast<int>(cards.size()));

    // When these were matched they still counted as a move, so the level has not seen what they leave behind.
    const auto hasLanded = [this](const CardState* sunshine) { return !_pile.Contains(*sunshine); };
    // This has to follow the removal from the pile, since a sunshine counts as landed once the
    // pile no longer holds it.
    if (std::erase_if(_flyingSunshines, hasLanded) > 0) MGamePlaySingle::Current().CheckIsAlive();
}

void MCardLayout::ChangeCardClickState(CardState& card, bool state, int effectKey, ECardType cardType) {
    _pile.ChangeCardClickState(card, state, effectKey, cardType);
}

std::shared_ptr<ICard> MCardLayout::GetMatchedCard(const ICard* card) const {
    CardList free = AsCards(_pile.canClickCards());
    if (card)
        std::erase_if(free,
                      [&](const auto& other) { return MatchRule::MatchCheck(*card, *other) == EMatchOperater::None; });
    if (free.empty()) return nullptr;
    if (!card) return free[Random::Range(0, static_cast<int>(free.size()))];
    // Among equally high tiles, the first in the pile's order wins.
    return *std::ranges::max_element(free, {}, [](const auto& other) { return other->cardPos().Z; });
}

bool MCardLayout::CheckIsAlive() const {
    // An empty board counts as alive, so that clearing it is not taken for a stalemate.
    // `CheckIsFinished` reports the win.
    return _pile.layers().empty() || !MatchRule::FindPair(_pile.canClickCards()).empty();
}

bool MCardLayout::CheckIsFinished() const {
    // Taking away a target ends the board even with other tiles left.
    return _isAimCardRemoved || _pile.layers().empty();
}

std::vector<MMatchFailReason> MCardLayout::CheckNoMatchedReason() const {
    return MatchRule::CountNoMatchReasons(_pile);
}

std::vector<Vec3> MCardLayout::ChangeRemainCardsToMoney() {
    std::vector<Vec3> positions;
    for (const auto& card : cards()) {
        if (card->isDestroyed() || card->cardType() == ECardType::AIMCard) continue;
        // The position is read before the pop starts. The pile is not touched, which is why the
        // tiles still count as remaining.
        positions.push_back(card->gameobject()->position());
        card->PlayPopAnimation(kMoneyShrinkSeconds);
    }
    return positions;
}

// Effects.

void MCardLayout::AddFullScreenEffect(const std::shared_ptr<VGameObject>& effect, Vec3 position) {
    AddEffect(effect, *_effectParent, position);
}

void MCardLayout::AddInnerEffect(const std::shared_ptr<VGameObject>& effect, Vec3 position) {
    AddEffect(effect, *_mahjongParent, position);
}

void MCardLayout::AddEffect(const std::shared_ptr<VGameObject>& effect, Node& parent, Vec3 position) {
    if (const Ref<Node>& node = effect->gameobject()) {
        // The parent comes first, because the position and scale that follow are meant relative to
        // it. An effect without a node is not placed, but it is still driven.
        node->SetParent(parent);
        node->SetLocalPosition(position);
        node->SetLocalScale(1);
    }
    AddToDirveList(effect);
}

}  // namespace Menagerie::MahjPlayGameLogic
