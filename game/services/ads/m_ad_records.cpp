/*
 * Finds the table row behind a placement's saved video count, and mends the saved records once
 * they are read.
 */
#include "game/services/ads/m_ad_records.h"

#include <limits>

#include "game/services/ads/m_show_ad_module.h"
#include "platform/core/keep_in_range.h"

namespace Menagerie {

const IncentiveRowData* MADVideoData::row() const {
    const MShowADModule* ads = V::Module<MShowADModule>();
    // While the ad module does not exist, the plain table lookup stands in for the segment's
    // sheet.
    return ads ? ads->GetIncentiveRowData(static_cast<EVideoADKey>(key())) : V::RowData<IncentiveRowData>(key());
}

void MADVideoDataDict::MendAfterReading(const FieldPath& path) {
    // The segment, and with it the sheet, is chosen later, and may change while the game runs.
    const auto sheets = MShowADModule::UsableIncentiveSheets();
    KeepOnePerKnownKey(
        path, Tables::KnownRows({sheets.begin(), sheets.end()}), [](MADVideoData& video, const FieldPath& at) {
            // A negative count would slip under the daily cap and lower the score sum in
            // CheckLimitByMaxScore.
            KeepInRange(FieldPath{&at, "dailyCount"}, video.dailyCount, 0, std::numeric_limits<int>::max());
        });
}

MADVideoDataDict::Records MADVideoDataDict::GetAllVideosDatas() const {
    Records firsts;
    for (const int key : GetKeys()) firsts.push_back(GetData(key));
    return firsts;
}

}  // namespace Menagerie
