#pragma once

#include "framework/save/v_archive_module.h"
#include "game/foundation/menagerie.h"
#include "game/shop/piggy/m_deposit_box_data.h"
#include "platform/core/date_time.h"

namespace Menagerie {

struct MADInsertData;
struct MADVideoDataDict;
struct MAdjustTokenRecord;
struct MBluePrintData;
struct MCompletedPurchase;
struct MDailyRewardData;
struct MDailyTaskSaveData;
struct MGuideDataDict;
struct MHopperRecord;
struct MItemDataDict;
struct MMAchievementDataDict;
struct MMahjGameEventData;
struct MMahjongLevelPlayCountRecord;
struct MOpenDataDict;
struct MOperateEventRecord;
struct MPayEventRecord;
struct MPlayerSegment;
struct MSaleGroupArgsDict;
struct MSalePackRecordData;
struct MSceneDataDict;

/// The whole saved state of the game: `M::Archive()`. The records belong to their subsystems and are only named here,
/// so include a record's own header to use it.
class MArchive : public VArchiveModule {
public:
    /// The clock of every game timer.
    static DateTime now() { return Clock::Now(); }

    /// A save from outside as a record of its own, read without warnings. Throws, with the reason, for a text that is
    /// no save of this game.
    static std::shared_ptr<MArchive> ReadReplacement(const std::string& json);
    void CheckReplacement(const std::string& json) const override { ReadReplacement(json); }

    MMAchievementDataDict& achievementDict() const { return *_achievementDict; }
    MSceneDataDict& scenDict() const { return *_sceneDict; }
    MItemDataDict& itemDict() const { return *_itemDict; }
    MGuideDataDict& guideDict() const { return *_guideDict; }
    MOpenDataDict& openDict() const { return *_openDict; }
    MSaleGroupArgsDict& saleGroupArgsDict() const { return *_saleGroupArgsDict; }
    MMahjongLevelPlayCountRecord& mahjongLevelRecord() const { return *_mahjongLevelRecord; }
    MAdjustTokenRecord& adjustTokenRecord() const { return *_adjustTokenRecord; }
    MPayEventRecord& payEventRecord() const { return *_payEventRecord; }
    MOperateEventRecord& operateEventRecord() const { return *_operateEventRecord; }
    MHopperRecord& hopperRecord() const { return *_hopperRecord; }
    MPlayerSegment& playerSegment() const { return *_playerSegment; }
    MADVideoDataDict& adVideoDataDict() const { return *_adVideoDataDict; }
    MMahjGameEventData& mahjGameEvent() const { return *_mahjGameEvent; }
    MSalePackRecordData& msalePackRecordData() const { return *_mSalePackRecordData; }
    MADInsertData& ADInsertData() const { return *_mADInsertData; }
    MDailyRewardData& DailyRewardData() const { return *_mDailyRewardData; }
    MDailyTaskSaveData& DailyTaskSaveData() const { return *_mDailyTaskSaveData; }
    std::vector<std::shared_ptr<MBluePrintData>>& BluePrintDatas() { return _mBluePrintDatas; }

    /// Adds a record for that blueprint; false when there is one already.
    bool Try2UnLockBluePrint(int id);

    // Logins.

    /// Starts a new day, if the calendar has moved on since the last one. Once per launch.
    void DoWhenPlayerLoginGame();
    const std::string& preLoginDateTimeString() const { return _preLoginDateTimeString; }
    void SaveLoginDateTime() { _preLoginDateTimeString = now().ToString(); }
    bool IsNeed2PopSevenDayPanel() const;
    /// The day whose reward comes next, 8 after the last; negative while that reward is due.
    int sevendayLogin() const { return _sevendayLogin; }
    void SetSevendayLogin(int day) { _sevendayLogin = day; }

    // Prompts and options.

    bool isPopedRateInGpRecommond() const { return _isPopedRateInGpRecommond; }
    void SetIsPopedRateInGpRecommond(bool poped) { _isPopedRateInGpRecommond = poped; }
    int PopRateSection() const { return _popRateSection; }
    void SetPopRateSection(int section) { _popRateSection = section; }
    // Whether the reward for binding an account waits to be paid.
    static constexpr int kNoLoginRewardDue = 1;
    static constexpr int kLoginRewardDue = 2;
    int fbLoginReward() const { return _fbLoginReward; }
    void SetFbLoginReward(int state) { _fbLoginReward = state; }
    bool fbLoginpanelPoped() const { return _fbLoginpanelPoped; }
    void SetFbLoginpanelPoped(bool poped) { _fbLoginpanelPoped = poped; }
    bool NotificationEnable() const { return _notificationEnable; }
    void SetNotificationEnable(bool enable) { _notificationEnable = enable; }

    // The piggy bank.

    /// Adds a positive amount, up to the maximum. Returns what is in it now.
    int AddDepositBoxDollar(int dollars, int maximum);
    int GetDepositBoxDollar() const { return _depositBoxData.DepositDolar; }
    void SetDepositBoxBeginBuyTime(DateTime time) { _depositBoxData.BeginTime = time.ToString(); }
    /// An unreadable time is repaired to the earliest there is.
    DateTime GetDepositBoxBeginTime();
    /// Empties it; the index stays.
    void RestDespositBoxData();
    void SetDespositPoped() { _depositBoxData.Poped = true; }
    bool GetDespositPopState() const { return _depositBoxData.Poped; }
    void AddDepositIndex();
    int GetDepositIndex() const { return _depositBoxData.SortIndex; }

    // Purchases.

    /// Whether that non-consumable store product has been bought.
    bool HasProduct(const std::string& storeId) const;
    void AddPurchasedProduct(const std::string& storeId);
    /// Books a purchase whose goods have been granted, and writes the save so that they cannot be lost.
    void OnPurchaseCompleted(const MCompletedPurchase& purchase);

    /// The counts, indexes, levels and stamps of a damaged save, within what the tables and the rules allow; the lists
    /// kept by a table's rows, with one record to a row that the table has, and the sale groups and the design house's
    /// slots with one record to each of theirs.
    void MendAfterReading() override;

    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;

private:
    static constexpr int kLoginRewardDays = 7;

    std::shared_ptr<MMAchievementDataDict> _achievementDict;
    std::shared_ptr<MSceneDataDict> _sceneDict;
    std::shared_ptr<MItemDataDict> _itemDict;
    std::shared_ptr<MGuideDataDict> _guideDict;
    std::shared_ptr<MOpenDataDict> _openDict;
    std::shared_ptr<MSaleGroupArgsDict> _saleGroupArgsDict;
    std::shared_ptr<MMahjongLevelPlayCountRecord> _mahjongLevelRecord;
    std::shared_ptr<MAdjustTokenRecord> _adjustTokenRecord;
    std::shared_ptr<MPayEventRecord> _payEventRecord;
    std::shared_ptr<MOperateEventRecord> _operateEventRecord;
    std::shared_ptr<MHopperRecord> _hopperRecord;
    MDepositBoxData _depositBoxData;
    std::shared_ptr<MPlayerSegment> _playerSegment;
    std::shared_ptr<MADVideoDataDict> _adVideoDataDict;
    std::shared_ptr<MMahjGameEventData> _mahjGameEvent;
    std::shared_ptr<MSalePackRecordData> _mSalePackRecordData;
    std::vector<std::shared_ptr<MBluePrintData>> _mBluePrintDatas;
    std::shared_ptr<MADInsertData> _mADInsertData;
    std::shared_ptr<MDailyRewardData> _mDailyRewardData;
    std::shared_ptr<MDailyTaskSaveData> _mDailyTaskSaveData;
    std::string _loginTimeString;  ///< When the last new day began.
    std::string _preLoginDateTimeString;
    int _sevendayLogin = 1;
    bool _isPopedRateInGpRecommond = false;
    int _popRateSection = 0;
    int _fbLoginReward = kNoLoginRewardDue;
    bool _fbLoginpanelPoped = false;
    bool _notificationEnable = true;
    std::vector<std::string> _nonConsumableProduct;
};

}  // namespace Menagerie
