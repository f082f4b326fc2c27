/*
 * Turns game happenings into named records of text values and hands them to the base statistics
 * module. Data takes three routes: user properties describe the player, common values are carried
 * by later records, and events or resource records tell of one happening. Initialize subscribes to
 * item changes, which keep the first two routes current during play, while SendLaunchData fills
 * both from the save at launch. The Send methods for single events keep no state here, so any
 * limit on repeats is up to their callers.
 */
#include "game/services/statistics/m_statistics_module.h"

#include <fmt/core.h>

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/save/m_completed_purchase.h"
#include "game/services/analytics/m_adjust_analysis.h"
#include "game/services/statistics/m_operate_event_record.h"
#include "platform/host/application.h"
#include "platform/io/http.h"

namespace Menagerie {
namespace {

using std::to_string;

// This array and the next two are indexed by the values of EALADType, EALADEvent and
// EALIPackEvent, so their order must follow the enumerators. EALADEvent::play has the value 2 and
// picks "play", the third name.
constexpr std::array kAdTypeNames{"insert_screen", "video"};
constexpr std::array kAdEventNames{"show", "enter", "play", "click"};
constexpr std::array kPackEventNames{"show", "click"};
/// By `Reachability`.
constexpr std::array ENetworkStatus{"nope", "cellular", "wifi"};

// For a std::array, at() throws on a value beyond the last name, where plain indexing would read
// past the end. An enumerator added without its name therefore shows up at its first use.
const char* NameIn(const auto& names, auto member) {
    return names.at(static_cast<std::size_t>(member));
}

std::string CountOf(EItem item) {
    return to_string(M::ItemModule().GetItemNum(item));
}

}  // namespace

MStatisticsModule& MStatisticsModule::ModuleInstance() {
    return V::RequiredModule<MStatisticsModule>();
}

// The base is initialized before the subscription. The signal's middle argument is dropped,
// because the handler needs only the item and its new count.
void MStatisticsModule::Initialize() {
    VStatisticsModule::Initialize();
    M::ItemModule().onItemChange.Subscribe(*this,
                                           [this](EItem item, int, int count) { OnItemModuleChange(item, count); });
}

// The stage goes to the user record and to the common values of both events and resources. The
// level goes to the user record and the event values, and the two currencies to the user record
// alone. Changes of other items are ignored.
void MStatisticsModule::OnItemModuleChange(EItem item, int newCount) {
    const std::string count = to_string(newCount);
    switch (item) {
        case EItem::GOLD: return SendUserData(EUserInfo::current_metal, count);
        case EItem::DOLLAR: return SendUserData(EUserInfo::current_cash, count);
        case EItem::LEVEL:
            SendUserData(EUserInfo::current_zoo_level, count);
            return FillEventCommonValue(EEventCommonKey::current_zoo_level, count);
        case EItem::GAMESTAGE:
            SendUserData(EUserInfo::main_level_progress, count);
            FillEventCommonValue(EEventCommonKey::main_level_progress, count);
            return FillResourceCommonValue(EResourceCommonKey::main_level_progress, count);
        default: return;
    }
}

// Common values are filled before the user properties are sent, so that records released by the
// launch data can already carry the stage and the version.
void MStatisticsModule::SendLaunchData() {
    MArchive& archive = M::Archive();
    const std::string stage = CountOf(EItem::GAMESTAGE);
    FillEventCommonValue({{EEventCommonKey::country, ""},
                          {EEventCommonKey::user_group, ""},
                          {EEventCommonKey::main_level_progress, stage}});
    FillResourceCommonValue(VStatisticsRecord{{EResourceCommonKey::main_level_progress, stage},
                                              {EResourceCommonKey::current_version, Application::version()}});

    SendUserData({{EUserInfo::campaign_name, ""},
                  {EUserInfo::country, ""},
                  {EUserInfo::first_purchase_time, ""},
                  {EUserInfo::main_level_progress, stage},
                  {EUserInfo::user_group, ""},
                  {EUserInfo::last_login, archive.preLoginDateTimeString()},
                  {EUserInfo::current_zoo_level, CountOf(EItem::SHOW_LEVEL)},
                  {EUserInfo::current_cash, CountOf(EItem::DOLLAR)},
                  {EUserInfo::current_metal, CountOf(EItem::GOLD)}},
                 true);
    // Stays below the record that reads preLoginDateTimeString, so that last_login is taken before
    // this launch stores its own time.
    archive.SaveLoginDateTime();
    SendPaymentTotals(true);
    SendUserData({{EUserInfo::days_played, to_string(archive.operateEventRecord().GetAllLoginCount())},
                  {EUserInfo::network_status, NameIn(ENetworkStatus, Network::Current().reachability())},
                  {EUserInfo::adjust_id, MAdjustAnalysis::GetAdid()}},
                 true);
}

void MStatisticsModule::SendAdEvent(EALADType type, int key, EALADEvent event) {
    SendEventData("AD", {{"ad_type", NameIn(kAdTypeNames, type)},
                         {"ad_key", to_string(key)},
                         {"ad_event", NameIn(kAdEventNames, event)}});
}

void MStatisticsModule::SendBalanceEvent(const MBalanceEvent& level) {
    SendEventData("level", {{"level_id", to_string(level.level_id)},
                            {"level_num", to_string(level.level_num)},
                            {"entry_num", to_string(level.entry_num)},
                            {"level_time", to_string(level.level_time)},
                            {"win_lost", to_string(level.win_lost)},
                            {"item_use_hint", to_string(level.item_use_hint)},
                            {"item_use_shuffle", to_string(level.item_use_shuffle)},
                            {"item_use_firework", to_string(level.item_use_firework)},
                            {"item_use_clean", to_string(level.item_use_clean)},
                            {"lose_shuffle", to_string(level.lose_shuffle)},
                            {"lose_clean", to_string(level.lose_clean)},
                            {"result", to_string(level.result)}});
}

// The "{}" format gives the shortest text that reads back as the same float: 4.99 stays "4.99",
// where to_string would give "4.990000".
void MStatisticsModule::SendPurchaseEvent(int productKey, int state, float usdPrice) {
    SendEventData("iap", {{"product_id", to_string(productKey)},
                          {"purchase_state", to_string(state)},
                          {"money_cost", fmt::format("{}", usdPrice)}});
}

// Reads the totals from the save, so a new payment must be added there before this is called. The
// amount is given two decimals, so 12.5 becomes "12.50". The launch passes true for isInit and a
// purchase report passes false.
void MStatisticsModule::SendPaymentTotals(bool isInit) {
    const MPayEventRecord& paid = M::Archive().payEventRecord();
    SendUserData(EUserInfo::purchase_amount, fmt::format("{:.2f}", paid.PayMoney), isInit);
    SendUserData(EUserInfo::purchase_times, fmt::format("{}", paid.PayCount), isInit);
}

// Sends on every call; the once-per-save check is in MHopperEvent::SendHopper.
void MStatisticsModule::SendHopperEvent(int index, const std::string& parameter) {
    SendEventData("hopper", {{"hopper_index", to_string(index)}, {"hopper_param", parameter}});
}

void MStatisticsModule::SendPackEvent(const std::string& packId, EALIPackEvent event) {
    SendEventData("Pack", {{"pack_id", packId}, {"pack_event", NameIn(kPackEventNames, event)}});
}

void MStatisticsModule::SendPopRateEvent(int enterNum, int rateClick, int mailClick, int totalClose) {
    SendEventData("Rate", {{"enter_num", to_string(enterNum)},
                           {"rate_click", to_string(rateClick)},
                           {"mail_click", to_string(mailClick)},
                           {"total_close", to_string(totalClose)}});
}

// Entry and status are joined into one value with no separator: entry "menu" with status 1 is sent
// as "menu1".
void MStatisticsModule::SendFBLoginPopEvent(const std::string& entry, int status) {
    SendEventData("FbLogin", {{"fb_login_status", entry + to_string(status)}});
}

void MStatisticsModule::SendDailyTaskShowEvent(int taskKey) {
    SendEventData("DailyTask", {{"daily_task_show", to_string(taskKey)}});
}

// The reason is sent by name, but the item by its number, so renumbering EItem would change the
// meaning of currency_id in the records. The base method has to be named in full, because this
// overload hides it.
void MStatisticsModule::SendResourceData(EResourcePointKey reason, int parameter, EItem item, int amount) {
    VStatisticsModule::SendResourceData({{EResourceCommonKey::resource_event, NameIn(EnumNames(reason), reason)},
                                         {EResourceCommonKey::parameter, to_string(parameter)},
                                         {EResourceCommonKey::currency_id, to_string(static_cast<int>(item))},
                                         {EResourceCommonKey::amount, to_string(amount)}});
}

}  // namespace Menagerie
