/*
 * Decides which tiles match and searches a pile for pairs to hint, to use for fireworks or to
 * blame for a stalemate. MatchCheck is the base test that FindPair and the hint search build on,
 * while the firework search pairs equal faces by sorting. For a stalemate, CountNoMatchReasons
 * puts tiles two by two to GetNoMatchReason and tallies the answers. Nothing here changes a tile
 * or the pile.
 */
#include "game/mahjong/board/rules/match_rule.h"

namespace Menagerie::MahjPlayGameLogic::MatchRule {
namespace {

/// The first and the last of the tiles with that tag, if they match.
CardStateList FindTaggedPair(CardStateList cards, int cardtag) {
    std::erase_if(cards, [&](const CardState* card) { return card->cardTag() != cardtag; });
    // A lone tagged tile is both front and back; MatchCheck rejects a tile against itself, so the
    // result is empty.
    if (cards.empty() || MatchCheck(*cards.front(), *cards.back()) == EMatchOperater::None) return {};
    return {cards.front(), cards.back()};
}

/// Fog is judged by the face beneath it; otherwise it could never be blamed for a stalemate.
bool MatchWithoutFog(const CardState& first, const CardState& second) {
    const auto showsFace = [](const CardState& card) {
        return card.isMatchedByFace() || card.cardType() == ECardType::Fog;
    };
    if (showsFace(first) && showsFace(second)) return first.cardSign() == second.cardSign();
    return MatchCheck(first, second) != EMatchOperater::None;
}

}  // namespace

EMatchOperater MatchCheck(const CardState& first, const CardState& second) {
    // The identity test lets FindPair run a list against itself. The verdict is the first tile's,
    // so the order of the arguments can matter.
    if (&first == &second || !first.IsCanMatched(second.cardSign(), second.cardType())) return EMatchOperater::None;
    return first.GetMatchOperater();
}

CardStateList FindPair(const CardStateList& cards, const std::function<bool(const CardState&)>& isWanted) {
    for (CardState* first : cards) {
        if (isWanted && !isWanted(*first)) continue;
        for (CardState* second : cards) {
            if (MatchCheck(*first, *second) != EMatchOperater::None) return {first, second};
        }
    }
    return {};
}

CardStateList FindHintPairs(const CardPile& pile, int pairCount, int cardtag) {
    CardStateList unlit = pile.canClickCards();
    CardStateList found;
    for (int index = 0; index < pairCount; ++index) {
        CardStateList pair = cardtag >= 0 ? FindTaggedPair(unlit, cardtag) : CardStateList();
        if (pair.empty()) pair = FindPair(unlit, &CardState::isMatchedByFace);
        for (CardState* card : pair) {
            // Taken out at once, or the next round would find the same pair again.
            std::erase(unlit, card);
            found.push_back(card);
        }
    }
    return found;
}

CardStateList FindFireWorkPairs(const CardPile& pile, int maxpair) {
    CardStateList single;  // Tiles without a partner wait for the next layer down.
    CardStateList found;
    for (auto layer = pile.layers().rbegin(); layer != pile.layers().rend(); ++layer) {
        for (CardState* card : layer->cards()) {
            if (card->isMatchedByFace() && !card->IsHadFactor(ECardType::LongZi)) single.push_back(card);
        }
        // Equal faces now stand side by side, with tiles carried down from upper layers ahead of
        // this layer's.
        std::ranges::stable_sort(single, {}, &CardState::cardSign);

        CardStateList unpaired;
        for (CardState* card : single) {
            // Of three equal tiles the first two pair up and the third waits, so at most one tile
            // per face is carried down.
            if (unpaired.empty() || unpaired.back()->cardSign() != card->cardSign()) {
                unpaired.push_back(card);
                continue;
            }
            // The list holds tiles, not pairs: with a maxpair of 2, the search stops at 4 tiles
            // when a third pair turns up.
            if (std::ssize(found) >= 2 * maxpair) return found;
            found.insert(found.end(), {card, unpaired.back()});
            unpaired.pop_back();
        }
        single = std::move(unpaired);
    }
    return found;
}

EMatchFailReason GetNoMatchReason(const CardState& first, const CardState& second) {
    if (!MatchWithoutFog(first, second)) return EMatchFailReason::NoSign;
    if (!first.isCanClick() && !second.isCanClick()) return EMatchFailReason::Multi;

    // The locked tile is judged, or the second when both are free. CountNoMatchReasons asks in
    // both orders, so a free stone also gets its turn as the second.
    const CardState& held = first.isCanClick() ? second : first;
    if (held.isCanClick() && held.cardType() == ECardType::Stone) return EMatchFailReason::SameSignButStone;
    if (held.IsOnlyLockedByLayout(ECardType::LongZi)) return EMatchFailReason::SameSignButLongZi;
    if (held.IsOnlyLockedByLayout(ECardType::Fog)) return EMatchFailReason::SameSignButFog;
    return EMatchFailReason::Multi;
}

std::vector<MMatchFailReason> CountNoMatchReasons(const CardPile& pile) {
    CardStateList candidates = pile.canClickCards();
    for (CardState* card : pile.CardsFromBottom()) {
        if (card->IsOnlyLockedByLayout(ECardType::Fog) || card->IsOnlyLockedByLayout(ECardType::LongZi))
            candidates.push_back(card);
    }

    OrderedMap<EMatchFailReason, int> counts;
    for (const CardState* first : candidates) {
        for (const CardState* second : candidates) {
            // Two tiles are counted once in each order, so a reason that holds both ways adds 2.
            if (first != second) ++counts[GetNoMatchReason(*first, *second)];
        }
    }

    std::vector<MMatchFailReason> reasons;
    for (const auto& [reason, count] : counts) {
        if (MMatchFailReason::GetRemoveCardTypeByEReason(reason) != ECardType::None) reasons.push_back({reason, count});
    }
    std::ranges::stable_sort(reasons, std::greater(), &MMatchFailReason::Count);
    return reasons;
}

}  // namespace Menagerie::MahjPlayGameLogic::MatchRule
