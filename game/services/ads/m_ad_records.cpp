#include "game/services/ads/m_ad_records.h"

#include "game/services/ads/m_show_ad_module.h"

namespace Menagerie {

const IncentiveRowData* MADVideoData::row() const {
    const MShowADModule* ads = V::Module<MShowADModule>();
    return ads ? ads->GetIncentiveRowData(static_cast<EVideoADKey>(key())) : V::RowData<IncentiveRowData>(key());
}

MADVideoDataDict::Records MADVideoDataDict::GetAllVideosDatas() const {
    Records firsts;
    for (const int key : GetKeys()) firsts.push_back(GetData(key));
    return firsts;
}

}  // namespace Menagerie
