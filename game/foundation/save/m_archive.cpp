#include "game/foundation/save/m_archive.h"

#include <limits>

#include "framework/core/v_tools.h"
#include "framework/tables/shop_tables.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/dialogs/m_msg_panel.h"
#include "game/foundation/items/m_item_module.h"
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
#include "platform/core/keep_in_range.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace Menagerie {
namespace {

constexpr int kLoginRewardDays = 7;
constexpr int kNotSavedText = 100416;

/// Lasts the run, over soft restarts.
struct WriteFailureNotice {
    bool isShown = false;
};

}  // namespace

MArchive& M::Archive() {
    return V::RequiredModule<MArchive>();
}

void MDepositBoxData::Fields(FieldVisitor& field) {
    field("DepositDolar", DepositDolar);
    field("BeginTime", BeginTime);
    field("SortIndex", SortIndex);
    field("Poped", Poped);
}

void MArchive::OnCreate() {
    VArchiveModule::OnCreate();
    // Walking the fields is what makes the records.
    ReadJson("{}");
}

/// Once a run is enough: every later write tries again, and the first that succeeds writes all that was missed.
void MArchive::OnWriteFailed() {
    bool& isShown = Runtime::Get<WriteFailureNotice>().isShown;
    MMsgPanel* toast = V::Panel<MMsgPanel>();
    // Before the toast is open, a later failure tells it instead.
    if (isShown || !toast || !(toast->isOpening() || toast->isOpened())) return;
    isShown = true;
    toast->Msg(VTools::GetLanguageText(kNotSavedText));
}

void MArchive::DoWhenPlayerLoginGame() {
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
    if (_sevendayLogin > 0) _sevendayLogin = -_sevendayLogin;
    for (const auto& video : _adVideoDataDict->GetAllVideosDatas()) video->CleandailyData();
}

void MArchive::KeepNumbersInRange() {
    // The day after the last reward, either way round.
    KeepInRange("_sevendayLogin", _sevendayLogin, -(kLoginRewardDays + 1), kLoginRewardDays + 1);
    KeepInRange("_fbLoginReward", _fbLoginReward, kNoLoginRewardDue, kLoginRewardDue);

    const auto tiers = V::Rows<DepositboxRowData>();
    if (!tiers.empty()) {
        const auto most = std::ranges::max(tiers, {}, &DepositboxRowData::maxValue).maxValue;
        KeepInRange("_depositBoxData DepositDolar", _depositBoxData.DepositDolar, 0, std::max(0, most));
    }

    // A booster that a video upgraded; the shuffle never is. Any other is no gift of the nearest one.
    const int upgraded = _mahjGameEvent->UpPropAble;
    if (upgraded < 0 || upgraded > static_cast<int>(MahjPlayGameLogic::EPropType::Firework)) {
        Log::Warning("_mahjGameEvent UpPropAble {} names no booster, and is read as none", upgraded);
        _mahjGameEvent->CancelUpPropAble();
    }
    for (const auto& video : _adVideoDataDict->GetAllVideosDatas()) {
        KeepInRange("_adVideoDataDict dailyCount", video->dailyCount, 0, std::numeric_limits<int>::max());
    }
    _mDailyRewardData->KeepNumbersInRange(M::ItemModule().GetGameStage());
    for (const auto& blueprint : _mBluePrintDatas) {
        if (blueprint) blueprint->KeepNumbersInRange();
    }
}

bool MArchive::IsNeed2PopSevenDayPanel() const {
    return _sevendayLogin < 0 && _sevendayLogin >= -kLoginRewardDays;
}

int MArchive::AddDepositBoxDollar(int dollars, int maximum) {
    int& saved = _depositBoxData.DepositDolar;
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
    ReportPurchase(*this, purchase);
    SaveAll();
}

}  // namespace Menagerie
