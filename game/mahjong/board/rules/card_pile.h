#pragma once

#include <span>

#include "game/mahjong/board/rules/card_layer.h"

namespace Menagerie::MahjPlayGameLogic {

/// Tiles on their layers, and the list of the free ones, kept true as tiles are taken away. The board that is shown and
/// the dealers' trial runs both play on one. It does not own the tiles.
class CardPile final : public IChangeICardClickState {
public:
    CardPile() = default;
    /// Piles up tiles that are in their first state, and locks those that are not free.
    explicit CardPile(std::span<CardState> cards);

    /// A layer is dropped only when it is emptied while it is the top one.
    const CardLayers& layers() const { return _layer2CardDict; }
    /// Bottom layer first at the start; a tile that becomes free later goes to the end.
    const CardStateList& canClickCards() const { return _canClickCards; }
    /// Each layer in the order in which its tiles were added.
    CardStateList CardsFromBottom() const;
    CardStateList CardsFromTop() const;
    int cardCount() const;
    /// Null when no tile stands there.
    CardState* At(const MCardPos& position) const;
    bool Contains(const CardState& card) const { return At(card.cardPos()) == &card; }

    /// Once every tile is added, `RefreshCanClickCardsForCreateStage` locks them and lists the free ones.
    void AddMahjCard(CardState& card);
    void RefreshCanClickCardsForCreateStage();

    /// Takes the tiles away together, free or not, and releases what they held.
    void RemoveMahjCard(const CardStateList& cards);

    void ChangeCardClickState(CardState& card, bool state, int effectKey, ECardType cardType) override;

private:
    void TakeOut(const CardState& card);

    CardLayers _layer2CardDict;
    CardStateList _canClickCards;
};

}  // namespace Menagerie::MahjPlayGameLogic
