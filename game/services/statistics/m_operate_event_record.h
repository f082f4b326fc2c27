#pragma once

#include "game/foundation/menagerie.h"

namespace Platform {
class FieldVisitor;
}

namespace Menagerie {

/// Saved counts of what the player does. Raising one sends the attribution milestones that it reaches.
struct MOperateEventRecord {
    /// For the player's own tap on a shop button, before the shop opens.
    void AddPlayerOpenShopCount();
    void AddAllOpenShopCount();
    int GetPlayerOpenShopCount() const { return PlayerOpenShopCount; }
    int GetAllOpenShopCount() const { return AllOpenShopCount; }

    void AddAllLoginCount();
    int GetAllLoginCount() const { return AllLoginCount; }
    void AddAllPlayTime(float seconds);
    float GetAllPlayTime() const { return AllPlayTime; }

    void AddWatchVideoCountDaily() { SendWatchAdAdjustToken(WatchADVideoCountDaily); }
    void AddWatchInsertCountDaily() { SendWatchAdAdjustToken(WatchADInsertCountDaily); }
    void AddClickVideoCountDaily() { SendClickAdAdjustToken(ClickADVideoCountDaily); }
    void AddClickInsertCountDaily() { SendClickAdAdjustToken(ClickADInsertCountDaily); }
    int AllAdWatchCount() const;
    int AllAdClickCount() const;

    /// Whether today's tasks have been reported.
    bool GetDailyTaskStatisticsState() const { return DailyTaskStatisticsState; }
    void SetDailyTaskStatisticsState(bool isSent) { DailyTaskStatisticsState = isSent; }

    void ClearMOperateEventRecordOfDay();
    void Fields(FieldVisitor& field);

private:
    // Each raises the count that it is given first.
    void SendWatchAdAdjustToken(int& count);
    void SendClickAdAdjustToken(int& count);

    int PlayerOpenShopCount = 0;
    int AllOpenShopCount = 0;
    int AllLoginCount = 0;
    float AllPlayTime = 0;
    int WatchADVideoCountDaily = 0;
    int ClickADVideoCountDaily = 0;
    int WatchADInsertCountDaily = 0;
    int ClickADInsertCountDaily = 0;
    bool DailyTaskStatisticsState = false;
};

}  // namespace Menagerie
