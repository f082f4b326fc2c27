#pragma once

#include "framework/statistics/v_statistics_module.h"
#include "game/foundation/items/e_item.h"
#include "game/foundation/menagerie.h"
#include "game/services/statistics/statistics_keys.h"

namespace Menagerie {

enum class EALADType { insert_screen, video };
enum class EALADEvent {
    show,   ///< A video button found a loaded video.
    enter,  ///< An ad was asked for.
    play,
    click
};
enum class EALIPackEvent { show, click };

/// How a level went.
struct MBalanceEvent {
    int level_id = 0;
    int level_num = 0;
    int entry_num = 0;
    int level_time = 0;
    int win_lost = 0;
    int item_use_hint = 0;
    int item_use_shuffle = 0;
    int item_use_firework = 0;
    int item_use_clean = 0;
    int lose_shuffle = 0;
    int lose_clean = 0;
    int result = 0;
};

/// The game's own statistics records. It also keeps level, stage and currencies up to date in the user record.
class MStatisticsModule : public VStatisticsModule {
public:
    static MStatisticsModule& ModuleInstance();

    void Initialize() override;

    /// Supplies the common values and the user properties of a launch, which releases the records held back till then.
    void SendLaunchData();

    void SendAdEvent(EALADType type, int key, EALADEvent event);
    void SendBalanceEvent(const MBalanceEvent& level);
    /// The state is 0 for a failure and 1 for a purchase.
    void SendPurchaseEvent(int productKey, int state, float usdPrice);
    /// The paid total and the number of payments, as user properties.
    void SendPaymentTotals(bool isInit);
    void SendHopperEvent(int index, const std::string& parameter);
    void SendPackEvent(const std::string& packId, EALIPackEvent event);
    void SendPopRateEvent(int enterNum, int rateClick, int mailClick, int totalClose);
    void SendFBLoginPopEvent(const std::string& entry, int status);
    void SendDailyTaskShowEvent(int taskKey);
    void SendResourceData(EResourcePointKey reason, int parameter, EItem item, int amount);

private:
    void OnItemModuleChange(EItem item, int newCount);
};

}  // namespace Menagerie
