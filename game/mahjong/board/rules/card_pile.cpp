/*
 * Sorts tiles into layers and keeps the list of free ones in step with their locks. Building takes
 * two steps: all tiles are added, then one refresh sets the locks and lists what is left free.
 * From then on `MCardChecker` reads the layers and reports each lock change back through
 * `ChangeCardClickState`, which edits the list.
 */
#include "game/mahjong/board/rules/card_pile.h"

#include "game/mahjong/board/rules/m_card_checker.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

// Plain iterators give the bottom layer first, reverse ones the top layer first. Within a layer
// the order of adding holds both ways.
template <class LayerIterator>
CardStateList CardsOfLayers(LayerIterator layer, LayerIterator end) {
    CardStateList cards;
    for (; layer != end; ++layer) cards.insert(cards.end(), layer->cards().begin(), layer->cards().end());
    return cards;
}

}  // namespace

CardPile::CardPile(std::span<CardState> cards) {
    for (CardState& card : cards) AddMahjCard(card);
    RefreshCanClickCardsForCreateStage();
}

CardStateList CardPile::CardsFromBottom() const {
    return CardsOfLayers(_layer2CardDict.begin(), _layer2CardDict.end());
}

CardStateList CardPile::CardsFromTop() const {
    return CardsOfLayers(_layer2CardDict.rbegin(), _layer2CardDict.rend());
}

int CardPile::cardCount() const {
    int count = 0;
    for (const CardLayer& layer : _layer2CardDict) count += static_cast<int>(layer.cards().size());
    return count;
}

CardState* CardPile::At(const MCardPos& position) const {
    if (position.Z < 0 || position.Z >= std::ssize(_layer2CardDict)) return nullptr;
    return _layer2CardDict[position.Z].At(position.X, position.Y);
}

void CardPile::AddMahjCard(CardState& card) {
    const int z = card.cardPos().Z;
    // Tiles may come in any order of layers: one with Z 3 in an empty pile makes layers 0 to 3,
    // the lower ones still empty. Z must not be negative.
    if (z >= std::ssize(_layer2CardDict)) _layer2CardDict.resize(z + 1);
    _layer2CardDict[z].Add(card);
}

void CardPile::RefreshCanClickCardsForCreateStage() {
    CardStateList cards = CardsFromBottom();
    for (CardState* card : cards) {
        // The lock is set directly, as the free list is built only at the end. This pass adds
        // locks and lifts none.
        if (!MCardChecker::CheckCardIsCanClick(*card, _layer2CardDict))
            card->SetClickState(false, kLayoutLock, ECardType::None);
    }
    for (const CardState* card : cards) {
        if (card->IsAffectOther()) MCardChecker::AffectOtherCard(*this, *card, _layer2CardDict, false);
    }

    std::erase_if(cards, [](const CardState* card) { return !card->isCanClick(); });
    _canClickCards = std::move(cards);
}

void CardPile::RemoveMahjCard(const CardStateList& cards) {
    // All leave before any neighbour is tested: a tile may lie under both tiles of a pair.
    for (const CardState* card : cards) TakeOut(*card);
    // The leaving tiles are out of the layers by now, so a release cannot put one of them back on
    // the free list.
    for (const CardState* card : cards) {
        if (card->IsAffectOther()) MCardChecker::AffectOtherCard(*this, *card, _layer2CardDict, true);
    }
    for (const CardState* card : cards) MCardChecker::FindAffectedCardsAndCheck(*this, *card, _layer2CardDict);
}

void CardPile::ChangeCardClickState(CardState& card, bool state, int effectKey, ECardType cardType) {
    const bool wasFree = card.isCanClick();
    card.SetClickState(state, effectKey, cardType);
    // A tile that loses one of two locks is still locked. Editing the list only when the state
    // flips also keeps a tile from being listed twice.
    if (card.isCanClick() == wasFree) return;

    if (wasFree) {
        std::erase(_canClickCards, &card);
    } else {
        _canClickCards.push_back(&card);
    }
}

void CardPile::TakeOut(const CardState& card) {
    if (!Contains(card)) return;

    CardLayer& layer = _layer2CardDict[card.cardPos().Z];
    layer.Remove(card);
    // Z is the index of a layer, so one that is emptied further down must keep its place. `layer`
    // dangles after the pop.
    if (&layer == &_layer2CardDict.back() && layer.cards().empty()) _layer2CardDict.pop_back();
    std::erase(_canClickCards, &card);
}

}  // namespace Menagerie::MahjPlayGameLogic
