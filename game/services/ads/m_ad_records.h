#pragma once

#include "framework/tables/service_tables.h"
#include "framework/tables/v_data.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// How many of one placement's videos were rewarded today.
struct MADVideoData : VData<IncentiveRowData> {
    using VData::VData;

    int dailyCount = 0;

    /// From the sheet of the player's segment, which can change at any time.
    const IncentiveRowData* row() const;
    void CleandailyData() { dailyCount = 0; }

    void Fields(FieldVisitor& field) {
        VData::Fields(field);
        field("dailyCount", dailyCount);
    }
};

struct MADVideoDataDict : VDataDict<MADVideoData> {
    /// The first record of each placement.
    Records GetAllVideosDatas() const;
    /// One record to each placement that an Incentive sheet of some segment has, and no negative count in those.
    void MendAfterReading(const FieldPath& path);
};

/// Interstitials are spaced by level starts.
struct MADInsertData {
    int LastPopIntersAdNum() const { return lastPopIntersAdNum; }
    void SetLastPopIntersAdNum(int count) { lastPopIntersAdNum = count; }
    int EnterGameCount() const { return enterGameCount; }
    void AddEnterGameCount() { enterGameCount = SaturatingAdd(enterGameCount, 1); }

    void Fields(FieldVisitor& field) {
        field("lastPopIntersAdNum", lastPopIntersAdNum);
        field("enterGameCount", enterGameCount);
    }

private:
    int lastPopIntersAdNum = 0;
    int enterGameCount = 0;
};

}  // namespace Menagerie
