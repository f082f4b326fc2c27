#pragma once

#include <optional>
#include <span>

#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"
#include "platform/core/math.h"

namespace Menagerie {

/// Reads a table's list of item and count. One that is too short is logged, and is no reward.
std::optional<MProductItem> RewardOf(std::span<const int> itemAndCount);

/// Whether the stage lies within a table's list of first and last stage. One that is too short is logged, and holds
/// none.
bool IsStageWithin(std::span<const int> firstAndLast, int stage);

/// Flies a reward that has been granted from a screen point to the currency bar.
void FlyReward(Vec2 from, MProductItem reward);

}  // namespace Menagerie
