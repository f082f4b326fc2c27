/*
 * Plays a board without faces and hands out faces in the order in which pairs are taken away. Each
 * pass first removes a free special pair, then gives the shuffled free tiles to the subclass,
 * which signs them and takes them off the pile. Whatever the passes cannot reach is paired
 * blindly, and the attempt is marked as failed. The finished attempt is moved out, so a dealer
 * cannot be used twice.
 */
#include "game/mahjong/dealer/card_dealer.h"

#include "game/mahjong/board/rules/match_rule.h"
#include "game/mahjong/dealer/list_random.h"

namespace Menagerie::MahjPlayGameLogic {

CardDealer::CardDealer(std::vector<CardState> cards, RandomStream& random) : _random(random) {
    _attempt.cards = std::move(cards);
    // The pile and the special list point into this vector, so it must not grow or shrink from
    // here on.
    _pile = CardPile(_attempt.cards);
    for (CardState& card : _attempt.cards) {
        if (card.isSpecial()) _SpecialBarriers.push_back(&card);
    }
}

DealAttempt CardDealer::AssignAllCards(const CardDifficultyResult& faces) {
    InitNormalSignList(faces);

    // A pass that takes nothing would meet the same board again.
    for (int before = 0; _pile.cardCount() != before;) {
        before = _pile.cardCount();
        CheckAndOutputSpecialBarriersCard();
        if (_pile.cardCount() == 0) break;

        CardStateList candidates = _pile.canClickCards();
        std::erase_if(candidates, std::mem_fn(&CardState::isSpecial));
        GLTools::ListRandom(candidates, _random);
        AssignCanClickCard(candidates);
    }

    AssignUnreachedCards();
    for (CardState& card : _attempt.cards) card.ResetCardState();
    return std::move(_attempt);
}

void CardDealer::Sign2Card(CardState& first, CardState& second) {
    // Faces are dealt in rotation: with 3 faces, the fourth pair gets the first face again.
    const int sign = _signList[_AssignCanClickCardIndex++ % _signList.size()];
    first.SetCardSign(sign);
    second.SetCardSign(sign);
    RecordPair(first, second);
}

void CardDealer::TakeInPairs(CardStateList cards) {
    if (cards.size() % 2 != 0) cards.pop_back();
    for (size_t index = 0; index < cards.size(); index += 2) Sign2Card(*cards[index], *cards[index + 1]);
    _pile.RemoveMahjCard(cards);
}

void CardDealer::RecordPair(const CardState& first, const CardState& second) {
    // Stored as positions in the vector, which stay valid when the attempt is moved out. Both
    // tiles must therefore be the dealer's own, not copies.
    _attempt.pairs.emplace_back(&first - _attempt.cards.data(), &second - _attempt.cards.data());
}

CardState* CardDealer::PopMatchSpecailCard(CardState& card) {
    for (CardState* partner : _SpecialBarriers) {
        if (MatchRule::MatchCheck(card, *partner) == EMatchOperater::None) continue;
        // Erasing upsets the running loop, so the function must return right after it. The pile is
        // left alone; taking the tiles away is up to the caller.
        std::erase(_SpecialBarriers, &card);
        std::erase(_SpecialBarriers, partner);
        return partner;
    }
    return nullptr;
}

void CardDealer::InitNormalSignList(const CardDifficultyResult& faces) {
    _signList = faces.UsedSignList.empty() ? faces.RemainSignList : faces.UsedSignList;
    // Sign2Card divides by the size of this list, so it must not be empty.
    if (_signList.empty()) throw std::invalid_argument("there is no face to deal");
}

void CardDealer::CheckAndOutputSpecialBarriersCard() {
    CardStateList free = _SpecialBarriers;
    std::erase_if(free, std::not_fn(&CardState::isCanClick));

    const CardStateList pair = MatchRule::FindPair(free);
    for (CardState* card : pair) std::erase(_SpecialBarriers, card);
    _pile.RemoveMahjCard(pair);
}

void CardDealer::AssignUnreachedCards() {
    CardStateList unreached = _pile.CardsFromTop();
    std::erase_if(unreached, std::mem_fn(&CardState::isSpecial));
    if (!unreached.empty()) _attempt.hasFailed = true;
    TakeInPairs(std::move(unreached));
}

}  // namespace Menagerie::MahjPlayGameLogic
