// The format of the save. This is the one file that needs every record's header.

#include "game/foundation/items/m_item_data.h"
#include "game/foundation/items/m_open_data.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/save/m_completed_purchase.h"
#include "game/mahjong/level/level_save_records.h"
#include "game/progression/achievements/m_achievement_data.h"
#include "game/progression/daily_tasks/m_daily_task_save_data.h"
#include "game/progression/guide/m_guide_data.h"
#include "game/progression/login_rewards/m_daily_reward_data.h"
#include "game/services/ads/m_ad_records.h"
#include "game/services/segments/m_player_segment.h"
#include "game/services/statistics/m_adjust_token_record.h"
#include "game/services/statistics/m_hopper_event.h"
#include "game/services/statistics/m_operate_event_record.h"
#include "game/shop/sales/sale_save_records.h"
#include "game/zoo/buildings/design_house/m_blue_print_data.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/fields.h"
#include "platform/core/keep_in_range.h"

namespace Menagerie {
namespace {

/// A record that always exists, whatever the stored text holds.
template <class T>
void Record(FieldVisitor& field, std::string_view name, std::shared_ptr<T>& record) {
    // The accessors dereference these pointers unchecked, so a default record is made before the
    // visitor sees the field. A record that exists already is kept and passed on.
    if (!record) record = std::make_shared<T>();
    field(name, record);
}

}  // namespace

// Checks the shape of the text, then reads it into a separate archive, so the running game's state
// is not touched. CheckReplacement drops the result and relies on the exception alone.
std::shared_ptr<MArchive> MArchive::ReadReplacement(const std::string& json) {
    // Reading is lenient, and would make a new game of "{}".
    const Json parsed = Json::Parse(json);
    // The item dictionary serves as the mark of a save: "{}" fails here, and so does a text whose
    // _itemDict is a number.
    const Json* items = parsed.Find("_itemDict");
    if (!items || !items->isObject()) throw std::runtime_error("a save is a JSON object with _itemDict");

    // What it reads as another value is named once, when the copy is taken and read again after the restart.
    const auto record = Make<MArchive>();
    // This walk through Fields also makes the records, so the archive needs no earlier call to
    // fill it.
    record->ReadJson(json, true);
    return record;
}

// Runs on records that Fields has made, and dereferences them without a check. The base class
// mends its part first, and the daily reward comes last because it depends on the mended items.
void MArchive::MendAfterReading() {
    VArchiveModule::MendAfterReading();
    // Builds a path without a parent, so each repair is named by its top-level field in the save.
    const auto at = [](std::string_view name) { return FieldPath{nullptr, name}; };

    // The day after the last reward, either way round.
    KeepInRange(at("_sevendayLogin"), _sevendayLogin, -(kLoginRewardDays + 1), kLoginRewardDays + 1);
    KeepInRange(at("_fbLoginReward"), _fbLoginReward, kNoLoginRewardDue, kLoginRewardDue);
    _achievementDict->KeepOnePerKnownRow(at("_achievementDict"));
    _itemDict->MendAfterReading(at("_itemDict"));
    _guideDict->KeepOnePerKnownRow(at("_guideDict"));
    _openDict->KeepOnePerKnownRow(at("_openDict"));
    _sceneDict->MendAfterReading(at("_sceneDict"));
    _saleGroupArgsDict->MendAfterReading(at("_saleGroupArgsDict"));
    _depositBoxData.MendAfterReading(at("_depositBoxData"));
    _adVideoDataDict->MendAfterReading(at("_adVideoDataDict"));
    _mahjGameEvent->MendAfterReading(at("_mahjGameEvent"));
    _mahjongLevelRecord->MendAfterReading(at("_mahjongLevelRecord"));
    _mDailyTaskSaveData->MendAfterReading(at("_mDailyTaskSaveData"));

    // The design house has its slots, one record each.
    const FieldPath blueprints = at("_mBluePrintDatas");
    // A null entry in the list has no ID to ask for, so it gets the key 0 instead of being
    // dereferenced.
    KeepOnePerKnownKey(
        blueprints, "design-house slot", _mBluePrintDatas,
        [](const auto& slot) { return slot ? static_cast<int>(slot->BluePrintID()) : 0; }, IsBluePrintID,
        [&](const auto& slot, std::size_t index) {
            // The element's path points back at the local above, which therefore has to outlive
            // this call. The third entry is index 2 under _mBluePrintDatas.
            slot->MendAfterReading(FieldPath{&blueprints, {}, index});
        });
    // Read only after _itemDict has been mended above, so the count is one the item rules allow. A
    // player without a stage record counts as being at stage 1.
    const auto stage = _itemDict->GetData(static_cast<int>(EItem::GAMESTAGE));
    _mDailyRewardData->MendAfterReading(at("_mDailyRewardData"), stage ? stage->num : 1);
}

// The strings are the keys in the stored text. Changing one cuts existing saves off from their
// value, while renaming the C++ member alone does not. A new member has to be listed here to be
// part of the save.
void MArchive::Fields(FieldVisitor& field) {
    VArchiveModule::Fields(field);

    Record(field, "_achievementDict", _achievementDict);
    Record(field, "_sceneDict", _sceneDict);
    Record(field, "_itemDict", _itemDict);
    Record(field, "_guideDict", _guideDict);
    Record(field, "_openDict", _openDict);
    Record(field, "_saleGroupArgsDict", _saleGroupArgsDict);
    Record(field, "_mahjongLevelRecord", _mahjongLevelRecord);
    Record(field, "_adjustTokenRecord", _adjustTokenRecord);
    Record(field, "_payEventRecord", _payEventRecord);
    Record(field, "_operateEventRecord", _operateEventRecord);
    Record(field, "_hopperRecord", _hopperRecord);
    // Held by value, so it cannot be null and needs no Record.
    field("_depositBoxData", _depositBoxData);
    Record(field, "_playerSegment", _playerSegment);
    Record(field, "_adVideoDataDict", _adVideoDataDict);
    Record(field, "_mahjGameEvent", _mahjGameEvent);
    Record(field, "_mSalePackRecordData", _mSalePackRecordData);
    // Goes to the visitor directly, since an empty list is a valid state: Try2UnLockBluePrint adds
    // the entries.
    field("_mBluePrintDatas", _mBluePrintDatas);
    Record(field, "_mADInsertData", _mADInsertData);
    Record(field, "_mDailyRewardData", _mDailyRewardData);
    Record(field, "_mDailyTaskSaveData", _mDailyTaskSaveData);
    // The start of a new day is judged by this stamp, so it must be kept across launches, or the
    // daily counters would be cleared at each one.
    field("_loginTimeString", _loginTimeString);
    field("_preLoginDateTimeString", _preLoginDateTimeString);
    // Stored with its sign, so a reward that is due, such as -3, is still due after a restart.
    field("_sevendayLogin", _sevendayLogin);
    field("_isPopedRateInGpRecommond", _isPopedRateInGpRecommond);
    field("_popRateSection", _popRateSection);
    field("_fbLoginReward", _fbLoginReward);
    field("_fbLoginpanelPoped", _fbLoginpanelPoped);
    field("_notificationEnable", _notificationEnable);
    // A product counts as bought simply by its store ID being in this list.
    field("_nonConsumableProduct", _nonConsumableProduct);
}

}  // namespace Menagerie
