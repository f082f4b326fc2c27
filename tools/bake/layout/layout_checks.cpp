/*
 * Judges whether a layout can be played. The shape check builds the pile and takes the tag groups
 * off it in order. The deal check has the game's own dealer deal the layout many times and replays
 * the dealer's pairs. Seeds are fixed, so the same layout and code give the same verdict, which
 * makes it fit for caching.
 */
#include "tools/bake/layout/layout_checks.h"

#include <fmt/core.h>

#include <functional>
#include <numeric>
#include <set>

#include "game/mahjong/board/rules/layout_rules.h"
#include "game/mahjong/board/rules/m_card_checker.h"
#include "game/mahjong/dealer/m_first_deal_card.h"

namespace Bake {
namespace {

using namespace Menagerie::MahjPlayGameLogic;
using Trelix::MahjlayoutRowData;
using Fault = std::optional<std::string>;

constexpr int kTrialDeals = 200;
// 200 / 4 = 50 deals must come out.
constexpr int kDealsToClear = kTrialDeals / 4;

// A set, so that a tag shared by many tiles counts once and the tags come in rising order, which
// FindShapeFault relies on.
std::set<int> GroupTagsOf(const MahjlayoutRowData& layout) {
    std::set<int> tags(layout.signList.begin(), layout.signList.end());
    std::erase_if(tags, std::not_fn(IsGroupTag));
    return tags;
}

Fault FindPileFault(const CardPile& pile) {
    for (const CardLayer& layer : pile.layers()) {
        if (layer.cards().empty()) return "a layer is empty below one that is not";
        for (const CardState* card : layer.cards()) {
            if (card->cardType() == ECardType::AIMCard && !MCardChecker::IsCovered(*card, pile.layers())) {
                return "both targets must lie under another tile";
            }
        }
    }
    return std::nullopt;
}

/// Plays the group away.
Fault FindTagFault(CardPile& pile, int tag) {
    // The pile changes only when the group passes. Its tiles are tested together before any is
    // removed, so one tile of a group must not wait for another of the same group.
    CardStateList group = pile.CardsFromBottom();
    std::erase_if(group, [&](const CardState* card) { return card->cardTag() != tag; });

    if (group.size() % 2 != 0) return "must be even in number";
    if (!std::ranges::all_of(group, &CardState::isMatchedByFace)) return "must be ordinary or face down";
    if (!std::ranges::all_of(group, &CardState::isCanClick))
        return "must be free once those of the lower tags are gone";
    pile.RemoveMahjCard(group);
    return std::nullopt;
}

/// The replay follows the dealer's own pairs, so the number of faces makes no difference.
std::optional<CardPairList> ClearSingleDeal(const std::vector<CardState>& cards, bool isNeedTag, int seed) {
    DealRules rules;
    rules.isNeedTag = isNeedTag;
    rules.diffResult.UsedSignList.resize(kLastGroupTag + 1);
    // The faces are 1, 2 and so on up to kLastGroupTag + 1.
    std::iota(rules.diffResult.UsedSignList.begin(), rules.diffResult.UsedSignList.end(), 1);

    Platform::RandomStream random(seed);
    DealAttempt attempt = MFirstDealCard(cards, random).BeginAssignALLCards(rules);
    // Empty when the dealer gives up, and otherwise whatever the replay returns; both kinds of
    // failure count as a deal not cleared.
    if (attempt.hasFailed) return std::nullopt;
    return Replay(std::move(attempt.cards), std::move(attempt.pairs), EReplayGoal::EmptyBoard);
}

Fault FindDealFault(const std::vector<CardState>& cards, bool isNeedTag) {
    int cleared = 0;
    for (int seed = 0; seed < kTrialDeals; ++seed) {
        // Stops at the 50th cleared deal, so a good layout may need far fewer than 200. A layout
        // that fails costs the full 200.
        if (ClearSingleDeal(cards, isNeedTag, seed) && ++cleared == kDealsToClear) return std::nullopt;
    }
    return fmt::format("only {} of {} deals{} can be played to an empty board; at least {} must", cleared, kTrialDeals,
                       isNeedTag ? " with tags" : "", kDealsToClear);
}

}  // namespace

Fault FindShapeFault(const MahjlayoutRowData& layout) {
    if (Fault fault = FindLayoutFault(layout)) return fault;

    std::vector<CardState> cards = CardsOf(layout);
    CardPile pile(cards);
    // Looks at the whole pile, so it must come before the loop below, which takes tiles away.
    if (Fault fault = FindPileFault(pile)) return fault;
    // Lower tags go first: the tiles with tag 2 may lie under those with tag 1, but not the other
    // way round.
    for (const int tag : GroupTagsOf(layout)) {
        if (const Fault fault = FindTagFault(pile, tag)) return fmt::format("the tiles with tag {} {}", tag, *fault);
    }
    return std::nullopt;
}

Fault FindDealFault(const MahjlayoutRowData& layout) {
    const std::vector<CardState> cards = CardsOf(layout);
    if (Fault fault = FindDealFault(cards, false)) return fault;
    // A layout with tag groups must pass both ways, dealt without tags and with them.
    return CountTagGroups(layout) > 0 ? FindDealFault(cards, true) : std::nullopt;
}

std::string SampleOfDeals(const MahjlayoutRowData& layout) {
    const std::vector<CardState> cards = CardsOf(layout);
    std::string sample;
    for (const bool isNeedTag : {false, true}) {
        const int seed = isNeedTag ? 1 : 0;
        // One deal without tags, from seed 0, and one with tags, from seed 1. A pair of 3 and 17
        // adds "3-17 "; a deal that fails adds nothing.
        for (const auto& [first, second] : ClearSingleDeal(cards, isNeedTag, seed).value_or(CardPairList())) {
            sample += fmt::format("{}-{} ", first, second);
        }
    }
    return sample;
}

int CountTagGroups(const MahjlayoutRowData& layout) {
    return static_cast<int>(GroupTagsOf(layout).size());
}

}  // namespace Bake
