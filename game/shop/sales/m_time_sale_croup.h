#pragma once

#include "framework/tables/shop_tables.h"
#include "game/shop/sales/m_sale_group.h"

namespace Menagerie {

class MSalePackModule;

/// A group whose packs wait in a queue and, once popped up, are on offer for a limited time. A subclass supplies the
/// trigger that fills the queue.
class MTimeSaleCroup : public MSaleGroup {
public:
    /// Resumes the pack that the record was showing.
    MTimeSaleCroup(MSalePackModule& module, std::shared_ptr<MSaleGroupArgs> args);

    std::optional<MSalePackMsg> GetShowingSalePackMsg() override;
    std::optional<TimeSpan> TryToGetRemainTime() const override;
    std::optional<int> TryGetPopablePack() override;
    void SetCurrentPackArgs(int key, DateTime time) override;

protected:
    /// After a pack has run out or been bought.
    virtual void EndPackTimeCallBack() {}

    /// The group's rows that are offered to the player's segment, in sheet order.
    const std::vector<const SalesRowData*>& GetSegmentSaleList();
    /// Queues each of those whose `appearValue` passes the test.
    void QueuePacksWhere(const std::function<bool(const std::vector<int>& appearValue)>& isTriggered);
    /// The same for some of them, in their order.
    void QueuePacksWhere(const std::vector<const SalesRowData*>& rows,
                         const std::function<bool(const std::vector<int>& appearValue)>& isTriggered);
    void QueuePacksListing(int value);

private:
    class Queueing;

    bool IsCoolingDown(const SalesRowData& row) const;
    void BeginShowing(const SalesRowData& row, DateTime time);
    void MSaleGroup_onTimeHeartbeat(DateTime now);
    void OnPurchaseResult(int productKey, bool restore);
    void EndShowing();
    void CleanSaleGroupPackArgs();

    MSalePackModule& _mSalePackModule;
    const SalesRowData* _showingSaleRowData = nullptr;
    DateTime _currentEndShowTime;  ///< Of the showing row.
    int _segmentKey = -1;
    std::vector<const SalesRowData*> _realUsedList;  ///< For `_segmentKey`.
};

}  // namespace Menagerie
