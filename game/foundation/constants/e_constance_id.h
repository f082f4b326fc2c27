#pragma once

#include <optional>

namespace Menagerie {

/// The keys of the Constance table.
enum class EConstanceID {
    DollarsPerTile = 90001,  ///< What each tile left over from a won board pays.
    VideoMaxScore = 90003,   ///< The daily cap that all rewarded videos share.
    // The counts at or below which an item is scarce.
    CashPackAttention = 90004,
    HintPackAttention = 90005,
    ShufflePackAttention = 90006,
    FireworkPackAttention = 90007,
    CleanPackAttention = 90008,
    TimePackAttention = 90009,  ///< A pack with fewer minutes left is about to end.
    PairsBeforeTips = 90009,    ///< The booster tips read the same row.
};

/// The row's first value; nothing when the table lacks it.
std::optional<int> ConstanceValue(EConstanceID id);

}  // namespace Menagerie
