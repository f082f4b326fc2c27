/*
 * Holds the changes to the save that take more than a plain setter: the start of a new day, the
 * piggy bank and the booking of purchases. Creation reads an empty object first, so the records
 * exist before the other methods dereference them. The methods change the state in memory, and of
 * those here only the booking of a purchase calls for a write itself.
 */
#include "game/foundation/save/m_archive.h"

#include "game/foundation/m.h"
#include "game/foundation/save/m_completed_purchase.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/progression/login_rewards/m_daily_reward_data.h"
#include "game/services/ads/m_ad_records.h"
#include "game/services/statistics/m_adjust_token_record.h"
#include "game/services/statistics/m_operate_event_record.h"
#include "game/services/statistics/purchase_report.h"
#include "game/shop/sales/sale_save_records.h"
#include "game/zoo/buildings/design_house/m_blue_print_data.h"
#include "platform/core/log.h"

namespace Menagerie {

MArchive& M::Archive() {
    return V::RequiredModule<MArchive>();
}

void MArchive::OnCreate() {
    VArchiveModule::OnCreate();
    // Walking the fields is what makes the records.
    ReadJson("{}");
}

void MArchive::DoWhenPlayerLoginGame() {
    // An empty stamp is a first login and starts a day at once. Otherwise calendar dates count,
    // not hours: a stamp of 23:59 and a login at 00:01 make a new day, while a clock set back
    // makes none.
    if (!_loginTimeString.empty()) {
        const std::optional<DateTime> lastNewDay = DateTime::Parse(_loginTimeString);
        if (!lastNewDay || lastNewDay->date() >= now().date()) return;
    }
    _loginTimeString = now().ToString();
    Log::Info("新的一天");

    _adjustTokenRecord->ClearDailyToken();
    _payEventRecord->PayCountOfDay = 0;
    _operateEventRecord->AddAllLoginCount();
    _operateEventRecord->ClearMOperateEventRecordOfDay();

    _mSalePackRecordData->CleanDataDaily();
    // The sign marks the reward as due: 3 becomes -3. A day still negative was not collected and
    // stays as it is, so missed days do not advance the count.
    if (_sevendayLogin > 0) _sevendayLogin = -_sevendayLogin;
    for (const auto& video : _adVideoDataDict->GetAllVideosDatas()) video->CleandailyData();
}

bool MArchive::IsNeed2PopSevenDayPanel() const {
    // With 7 reward days, -7 still opens the panel, but -8, which follows the last reward, does
    // not.
    return _sevendayLogin < 0 && _sevendayLogin >= -kLoginRewardDays;
}

int MArchive::AddDepositBoxDollar(int dollars, int maximum) {
    int& saved = _depositBoxData.DepositDolar;
    // With 90 saved and a maximum of 100, adding 20 gives 100.
    if (dollars > 0) saved = std::min(SaturatingAdd(saved, dollars), maximum);
    return saved;
}

DateTime MArchive::GetDepositBoxBeginTime() {
    const std::optional<DateTime> time = DateTime::Parse(_depositBoxData.BeginTime);
    if (!time) SetDepositBoxBeginBuyTime(DateTime());
    return time.value_or(DateTime());
}

void MArchive::RestDespositBoxData() {
    SetDepositBoxBeginBuyTime(DateTime());
    _depositBoxData.DepositDolar = 0;
    _depositBoxData.Poped = false;
}

void MArchive::AddDepositIndex() {
    _depositBoxData.SortIndex = SaturatingAdd(_depositBoxData.SortIndex, 1);
}

bool MArchive::HasProduct(const std::string& storeId) const {
    return std::ranges::find(_nonConsumableProduct, storeId) != _nonConsumableProduct.end();
}

void MArchive::AddPurchasedProduct(const std::string& storeId) {
    if (!HasProduct(storeId)) _nonConsumableProduct.push_back(storeId);
}

void MArchive::OnPurchaseCompleted(const MCompletedPurchase& purchase) {
    _payEventRecord->PayCount += 1;
    _payEventRecord->PayCountOfDay += 1;
    _payEventRecord->PayMoney += purchase.usdPrice;
    // The report is handed this archive, so the totals are raised first and already include the
    // purchase. Saving last keeps them too.
    ReportPurchase(*this, purchase);
    SaveAll();
}

}  // namespace Menagerie
