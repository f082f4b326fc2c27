/*
 * Deals faces again to the tiles of a board in play, pairing free tiles for as long as there are
 * two. When there are not, it takes one free tile and looks for a partner anywhere on the pile. A
 * partner that is not free may be moved to a spot on the top layer, as long as few pairs have been
 * taken. What went wrong or was changed is noted in the attempt.
 */
#include "game/mahjong/dealer/m_re_deal_card.h"

#include "game/mahjong/board/rules/match_rule.h"
#include "game/mahjong/dealer/m_card_layoutter.h"

namespace Menagerie::MahjPlayGameLogic {

DealAttempt MReDealCard::ReAssignALLCards(const CardDifficultyResult& faces, int minPairCount) {
    _minPairCount = minPairCount;
    return AssignAllCards(faces);
}

void MReDealCard::AssignCanClickCard(const CardStateList& candidates) {
    CardStateList ordinary;
    CardStateList stones;
    for (CardState* card : candidates) (card->IsNeedDoubleMatch() ? stones : ordinary).push_back(card);

    // Stones break two at a time, so an odd one stays a stone for a later round. With 3 stones and
    // 1 ordinary tile, two stones turn ordinary, and the 3 tiles count as one pair.
    if (stones.size() % 2 != 0) stones.pop_back();
    for (CardState* stone : stones) {
        stone->ChangeCardType(ECardType::Normal, false);
        ordinary.push_back(stone);
    }

    if (ordinary.size() < 2) {
        TakeStuckPair();
        return;
    }
    _matchedCount += static_cast<int>(ordinary.size() / 2);
    TakeInPairs(std::move(ordinary));
}

void MReDealCard::TakeStuckPair() {
    const CardStateList& free = _pile.canClickCards();
    if (free.empty()) {
        _attempt.fault = "_canClickCards.Count == 0";
        return;
    }

    const auto notTarget =
        std::ranges::find_if(free, [](const CardState* card) { return card->cardType() != ECardType::AIMCard; });
    // A target is used up here only when nothing else is free.
    CardState& card = notTarget != free.end() ? **notTarget : *free.back();
    CardState* partner = TakePartnerOf(card);
    if (!partner) {
        _attempt.fault = "tryMatchedCardList 出现了问题";
        return;
    }

    // The limit itself still allows a move: with a minimum of 3, a stuck pair is moved at 3 taken
    // pairs and left in place at 4.
    if (partner->isCanClick() || _matchedCount > _minPairCount) {
        _pile.RemoveMahjCard({&card, partner});
    } else {
        TakeAndMove(card, *partner);
    }
}

CardState* MReDealCard::TakePartnerOf(CardState& card) {
    if (CardState* special = PopMatchSpecailCard(card)) {
        _attempt.remarks.push_back("尝试改变障碍牌的位置");
        return special;
    }

    // No tile on the pile has a face yet, so only the kinds decide.
    CardState* partner = nullptr;
    for (CardState* other : _pile.CardsFromBottom()) {
        // No break: the last match wins, which is the one furthest up in the pile's order.
        if (MatchRule::MatchCheck(card, *other) != EMatchOperater::None) partner = other;
    }
    if (partner) Sign2Card(card, *partner);
    return partner;
}

void MReDealCard::TakeAndMove(CardState& card, CardState& partner) {
    ++_matchedCount;
    // Read before the removal, while the pair still counts towards the layers.
    const int top = static_cast<int>(_pile.layers().size()) - 1;
    _pile.RemoveMahjCard({&card, &partner});

    std::vector<MCardPos> layer;  // With the tiles that are taken already: the player will find them all there.
    for (const CardState& other : _attempt.cards) {
        if (other.cardPos().Z == top) layer.push_back(other.cardPos());
    }
    const auto spot = MCardLayoutter::GetCanClickedPos(card.cardPos(), top, layer, _extent, _random);
    if (!spot) {
        _attempt.hasFailed = true;
        return;
    }
    // Changed last, so the search still saw the partner at its old place.
    partner.ChangePosition(*spot);
    _attempt.remarks.push_back("改变了牌的位置");
}

}  // namespace Menagerie::MahjPlayGameLogic
