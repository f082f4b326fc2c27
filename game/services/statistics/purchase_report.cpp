/*
 * Reports one completed purchase to the attribution service, the game's own statistics and the GA
 * analytics. The saved token record decides which attribution events are still due, and the
 * payment totals are read from the save and not changed here. Calling it twice for a purchase
 * would repeat the events and resource records.
 */
#include "game/services/statistics/purchase_report.h"

#include "game/foundation/save/m_archive.h"
#include "game/foundation/save/m_completed_purchase.h"
#include "game/services/analytics/m_ga_analysis.h"
#include "game/services/statistics/m_adjust_token_record.h"
#include "game/services/statistics/m_statistics_module.h"

namespace Menagerie {

void ReportPurchase(MArchive& archive, const MCompletedPurchase& purchase) {
    MStatisticsModule& statistics = MStatisticsModule::ModuleInstance();
    MAdjustTokenRecord& tokens = archive.adjustTokenRecord();

    tokens.SendOnceToday(MAdjustAnalysis::TokenOf(EAnalysisToken::HadPayPlayerOfDay));
    // The result doubles as the test for a first purchase, so first_purchase_time is set just once
    // per save.
    if (tokens.SendOnceEver(MAdjustAnalysis::TokenOf(EAnalysisToken::HadPayPlayer))) {
        statistics.SendUserData(EUserInfo::first_purchase_time, MArchive::now().ToString());
    }
    // Compares the paid total and not this price: going from 4 to 12 passes milestones at 5 and 10
    // together.
    tokens.SendReached(MAdjustAnalysis::PayMoney2TokenDict(), archive.payEventRecord().PayMoney);

    MGAAnalysis::LogGADesignEvent("Shop:" + purchase.eventName + ":Purchased");
    statistics.SendPurchaseEvent(purchase.productKey, 1, purchase.usdPrice);
    statistics.SendPaymentTotals(false);
    // Each granted item gets its own record, tied to the purchase by the product key.
    for (const MProductItem& granted : purchase.items) {
        statistics.SendResourceData(EResourcePointKey::in_app_purchase, purchase.productKey, granted.item,
                                    granted.count);
    }
    MGAAnalysis::LogGAIAPEventGooglePlay("USD", purchase.cents(), purchase.itemType, purchase.eventName, "undefine",
                                         purchase.receipt, purchase.signature);
}

}  // namespace Menagerie
