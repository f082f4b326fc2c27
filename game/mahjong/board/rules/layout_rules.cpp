/*
 * Builds the tiles of a layout row and looks for the first reason to refuse it. The list lengths
 * are compared first, then each tile is tested against the grid and the tiles before it, and last
 * come the counts over the whole layout. A tile's fault is only the end of a sentence, to which
 * `FindLayoutFault` adds the position.
 */
#include "game/mahjong/board/rules/layout_rules.h"

#include <fmt/core.h>

namespace Menagerie::MahjPlayGameLogic {
namespace {

using Fault = std::optional<std::string>;

// Kinds are cast from stored numbers, so any value can arrive. 1 to 7 have no gap and 100 stands
// apart; `None` is refused.
bool IsKind(ECardType type) {
    return (type >= ECardType::Normal && type <= ECardType::SunShine) || type == ECardType::AIMCard;
}

Fault FindTileFault(const CardState& card, std::span<const CardState> earlier) {
    const auto [x, y, z] = card.cardPos();
    // A tile covers two columns and two rows, so the last corner that fits is column 26 of 0 to 27
    // and row 12 of 0 to 13.
    if (x > MaxColumn - 2 || y > MaxRow - 2) return "is off the grid";
    if (card.positionKey() == kLayoutLock) return "stands where no tile may";
    if (!IsKind(card.cardType())) return "is of no known kind";

    for (const CardState& other : earlier) {
        const MCardPos& near = other.cardPos();
        // On one layer, corners (4, 2) and (5, 3) overlap, while (4, 2) and (6, 2) only touch.
        // Comparing with earlier tiles alone still covers each pair once.
        if (near.Z == z && std::abs(near.X - x) <= kOverlapping && std::abs(near.Y - y) <= kOverlapping)
            return "overlaps another";
    }
    return std::nullopt;
}

Fault FindCountFault(std::span<const CardState> cards) {
    const auto count = [&](ECardType type) { return std::ranges::count(cards, type, &CardState::cardType); };

    if (count(ECardType::AIMCard) != 2) return "there must be exactly two targets";
    // This counts stones and fog as well, since both turn into ordinary tiles that then need a
    // partner of their face.
    if (std::ranges::count(cards, false, &CardState::isSpecial) % 2 != 0)
        return "the tiles with a dealt face must be even in number";
    if (count(ECardType::Stone) % 2 != 0) return "the stones must be even in number";
    if (count(ECardType::LongZi) != count(ECardType::Key)) return "there must be as many keys as cages";
    if (count(ECardType::SunShine) % 2 != 0) return "the sunshines must be even in number";
    // Fog accepts no partner and is cleared by a leaving sunshine. The count is known to be even
    // here, so any sunshine means at least two.
    if (count(ECardType::Fog) > 0 && count(ECardType::SunShine) == 0) return "fog needs a pair of sunshines";
    return std::nullopt;
}

}  // namespace

Fault FindLayoutFault(const MahjlayoutRowData& layout) {
    for (const auto* list : {&layout.XPosList, &layout.YPosList, &layout.ZPosList, &layout.signList}) {
        if (list->size() != layout.TypePosList.size()) return "the five lists must be equally long";
    }

    // Must follow the length check, because `CardsOf` uses one index for all five lists.
    const std::vector<CardState> cards = CardsOf(layout);
    for (size_t index = 0; index < cards.size(); ++index) {
        const auto [x, y, z] = cards[index].cardPos();
        if (const Fault fault = FindTileFault(cards[index], std::span(cards).first(index))) {
            return fmt::format("the tile at ({}, {}, {}) {}", x, y, z, *fault);
        }
    }
    return FindCountFault(cards);
}

std::vector<CardState> CardsOf(const MahjlayoutRowData& layout) {
    std::vector<CardState> cards;
    cards.reserve(layout.TypePosList.size());
    for (size_t i = 0; i < layout.TypePosList.size(); ++i) {
        const MCardPos position{layout.XPosList[i], layout.YPosList[i], layout.ZPosList[i]};
        // The entry of `signList` becomes the tag, not the face.
        cards.emplace_back(position, static_cast<ECardType>(layout.TypePosList[i]), layout.signList[i]);
    }
    return cards;
}

// Without tiles the extent stays inverted, with minX 27 above maxX 0.
GridExtent ExtentOf(std::span<const CardState> cards) {
    GridExtent extent;
    for (const CardState& card : cards) extent.Include(card.cardPos());
    return extent;
}

}  // namespace Menagerie::MahjPlayGameLogic
