/*
 * Repeats whole deals until a replay proves one winnable or the attempts run out. Each attempt
 * builds a new dealer from the same untouched tiles, and the random stream moves on in between, so
 * the results differ.
 */
#include "game/mahjong/dealer/deal.h"

#include <limits>

#include "game/mahjong/dealer/m_first_deal_card.h"
#include "game/mahjong/dealer/m_re_deal_card.h"
#include "platform/core/log.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

constexpr int kMostAttempts = 50;
/// After so many, a shuffle may move as many tiles as it needs.
constexpr int kAttemptsWithFewMoves = 10;

Deal DealUntilWinnable(const std::function<DealAttempt(int number)>& makeAttempt) {
    DealAttempt attempt;
    std::optional<CardPairList> moves;
    for (int number = 1; number <= kMostAttempts && !moves; ++number) {
        attempt = makeAttempt(number);
        // A failed attempt is not replayed. Its moves stay empty, which keeps the loop going.
        if (!attempt.hasFailed) moves = Replay(attempt.cards, attempt.pairs, EReplayGoal::Targets);
    }

    // Only the last attempt is still held here, so the remarks of discarded ones are never logged.
    for (const std::string_view remark : attempt.remarks) Log::Write(LogLevel::Info, remark);
    if (!moves) {
        if (!attempt.fault.empty()) Log::Write(LogLevel::Error, attempt.fault);
        Log::Error("这个分配存在问题");
    }
    return {std::move(attempt.cards), std::move(moves)};
}

}  // namespace

Deal DealFirst(const std::vector<CardState>& cards, const DealRules& rules, RandomStream& random) {
    return DealUntilWinnable([&](int) { return MFirstDealCard(cards, random).BeginAssignALLCards(rules); });
}

Deal DealAgain(const std::vector<CardState>& cards, const GridExtent& extent, const DealRules& rules,
               RandomStream& random) {
    Deal deal = DealUntilWinnable([&](int number) {
        // Attempts 1 to 10 keep to the rule's own limit; from the 11th on, the limit is in effect
        // gone.
        const int minPairCount =
            number <= kAttemptsWithFewMoves ? rules.minShufflePair : std::numeric_limits<int>::max();
        return MReDealCard(cards, extent, random).ReAssignALLCards(rules.diffResult, minPairCount);
    });
    Log::Info("------洗牌后能否通关 = {}", deal.moves ? "True" : "False");
    return deal;
}

}  // namespace Menagerie::MahjPlayGameLogic
