#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"

namespace Platform {
class FieldVisitor;
struct FieldPath;
}  // namespace Platform

namespace Trelix {
struct Daily_rewardRowData;
}

namespace Menagerie {

/// One day's gift.
struct DailyReward {
    std::vector<MProductItem> items;
    int key = -1;  ///< Its row of the Daily_reward table.
};

/// Decides whether today has a gift. A player who stays at one stage gets only so many in a row.
struct MDailyRewardData {
    /// Takes today's gift, if there is one. Whoever asks must grant it: see `MDailyRewardPanel::OpenIfDue`.
    std::optional<DailyReward> Try2ToGetReward();
    /// The segment's first row that covers the stage, or else the table's first. Null when a table lacks it.
    static const Daily_rewardRowData* GetRowData(int stage, int segmentKey);

    /// Of a damaged save: the stage of the last gift no later than the stage reached, and no negative count.
    void MendAfterReading(const FieldPath& path, int stage);

    void Fields(FieldVisitor& field);

private:
    int _lastGetReward = 0;    ///< The game stage at the last gift.
    int _continuousCount = 0;  ///< Gifts at that stage.
    std::string _lastTimeStr;  ///< The day of the last gift.
};

}  // namespace Menagerie
