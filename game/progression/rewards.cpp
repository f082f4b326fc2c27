/*
 * Shared helpers for rewards: two read number lists from the tables, with IsPair checking the
 * length before a value is touched, and one picks the flight that suits the item.
 */
#include "game/progression/rewards.h"

#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/m.h"
#include "platform/core/log.h"

namespace Menagerie {
namespace {

constexpr float kBanknoteSpread = 300;
constexpr int kBanknotes = 6;

bool IsPair(std::span<const int> values, std::string_view meaning) {
    if (values.size() < 2) Log::Error("A table gives {} values for {}.", values.size(), meaning);
    return values.size() >= 2;
}

}  // namespace

// The values after the second are ignored: {3, 50, 7} is 50 of item 3.
std::optional<MProductItem> RewardOf(std::span<const int> itemAndCount) {
    if (!IsPair(itemAndCount, "a reward's item and count")) return std::nullopt;
    return MProductItem{static_cast<EItem>(itemAndCount[0]), itemAndCount[1]};
}

// Both ends belong to the range: {5, 9} holds 5 and 9 but not 10. The length check must stay
// first, as it guards the indexing.
bool IsStageWithin(std::span<const int> firstAndLast, int stage) {
    return IsPair(firstAndLast, "a first and a last stage") && firstAndLast[0] <= stage && stage <= firstAndLast[1];
}

void FlyReward(Vec2 from, MProductItem reward) {
    // Dollars fly as a fixed number of banknotes, whatever the amount; other items pass their
    // count on.
    if (reward.item == EItem::DOLLAR) {
        M::FloatPanel().GetDollarEffect(from, {}, kBanknoteSpread, kBanknotes);
    } else {
        M::FloatPanel().GetItemEffect(from, reward.item, reward.count);
    }
}

}  // namespace Menagerie
