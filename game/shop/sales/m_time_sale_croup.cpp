/*
 * Runs one timed offer for a group of sale packs. Triggers add keys to a saved queue,
 * TryGetPopablePack chooses from it, and SetCurrentPackArgs starts the chosen pack's time. The
 * heartbeat or a purchase then ends it through EndShowing. The saved key and start time describe
 * the same pack as _showingSaleRowData and _currentEndShowTime, so all four change together in
 * BeginShowing and CleanSaleGroupPackArgs.
 */
#include "game/shop/sales/m_time_sale_croup.h"

#include <unordered_set>

#include "framework/tables/service_tables.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/events/m_heart_beat_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/services/segments/m_segment_module.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "platform/core/log.h"

namespace Menagerie {
namespace {

bool Holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

/// A group's queue and bought counts while packs are being queued, found through an index that each builds at its first
/// look-up. It lives no longer than one round of queueing, in which only it changes the queue and nothing the counts.
class MTimeSaleCroup::Queueing {
public:
    explicit Queueing(MSaleGroupArgs& args) : _args(args) {}

    void TryToAdd(int key, int limit) {
        // Getting past this line means that IsQueued has run and filled _queued; the insert below
        // depends on that.
        if (key == _args.showingKey || IsQueued(key)) return;
        // A limit of 0 or less means no limit, and then the counts are not even fetched. With a
        // limit of 2, two counted purchases keep the pack out.
        if (limit > 0 && BoughtCount(key) >= limit) return;

        _args.waitingPopKey.push_back(key);
        _queued->insert(key);
        if (MSalePackModule::LOGOPEN) Log::Info("新增待显示礼包key = {}", key);
    }

private:
    bool IsQueued(int key) {
        if (!_queued) _queued.emplace(_args.waitingPopKey.begin(), _args.waitingPopKey.end());
        return _queued->contains(key);
    }

    int BoughtCount(int key) {
        if (!_boughtCounts) _boughtCounts = _args.GetPackBoughtCounts();
        const auto found = _boughtCounts->find(key);
        return found != _boughtCounts->end() ? found->second : 0;
    }

    MSaleGroupArgs& _args;
    std::optional<std::unordered_set<int>> _queued;
    std::optional<std::unordered_map<int, int>> _boughtCounts;
};

MTimeSaleCroup::MTimeSaleCroup(MSalePackModule& module, std::shared_ptr<MSaleGroupArgs> args)
    : MSaleGroup(std::move(args)), _mSalePackModule(module) {
    const SalesRowData* row =
        _mSaleGroupArgs->showingKey > 0 ? V::RowData<SalesRowData>(_mSaleGroupArgs->showingKey) : nullptr;
    const std::optional<DateTime> began = DateTime::Parse(_mSaleGroupArgs->lastBeginShowTimeStr);
    // A saved pack resumes with its first start time, even if its time has run out; the next
    // heartbeat then ends it. Without a row or a readable time the record is cleaned directly, as
    // EndShowing would call a virtual method that cannot reach a derived class from this
    // constructor.
    row&& began ? BeginShowing(*row, *began) : CleanSaleGroupPackArgs();

    M::HeartBeatModule().onTimeHeartbeat.Subscribe(*this, [this](DateTime now) { MSaleGroup_onTimeHeartbeat(now); });
    module.onPurchaseResult.Subscribe(*this, [this](int key, bool restore) { OnPurchaseResult(key, restore); });
}

const std::vector<const SalesRowData*>& MTimeSaleCroup::GetSegmentSaleList() {
    const MSegmentModule& segments = M::SegmentModule();
    // The list is rebuilt only when the player's segment key changes. A segment without a row
    // leaves it empty, and that too is kept until the key changes.
    if (_segmentKey == segments.GetPlayerSegmentConfigKey()) return _realUsedList;

    _segmentKey = segments.GetPlayerSegmentConfigKey();
    _realUsedList.clear();
    const Segment_configRowData* segment = segments.segmentRow();
    if (!segment) return _realUsedList;

    const std::unordered_set<int> offered(segment->sales_segment_key.begin(), segment->sales_segment_key.end());
    for (const SalesRowData& row : V::Rows<SalesRowData>()) {
        if (row.saleGroup == _mSaleGroupArgs->groupId && offered.contains(row.key)) _realUsedList.push_back(&row);
    }
    return _realUsedList;
}

void MTimeSaleCroup::QueuePacksWhere(const std::function<bool(const std::vector<int>&)>& isTriggered) {
    QueuePacksWhere(GetSegmentSaleList(), isTriggered);
}

void MTimeSaleCroup::QueuePacksWhere(const std::vector<const SalesRowData*>& rows,
                                     const std::function<bool(const std::vector<int>&)>& isTriggered) {
    Queueing queueing(*_mSaleGroupArgs);
    for (const SalesRowData* row : rows) {
        if (isTriggered(row->appearValue)) queueing.TryToAdd(row->key, row->limitbuycount);
    }
}

void MTimeSaleCroup::QueuePacksListing(int value) {
    QueuePacksWhere([=](const std::vector<int>& appearValue) { return Holds(appearValue, value); });
}

std::optional<int> MTimeSaleCroup::TryGetPopablePack() {
    std::vector<int>& queue = _mSaleGroupArgs->waitingPopKey;
    // A save may be older than the table.
    std::erase_if(queue, [](int key) { return !V::RowData<SalesRowData>(key); });
    if (queue.empty()) return {};

    const int head = queue.front();
    // The cool-down comes from the pack on show, if there is one, else from the head. Returning
    // here leaves the queue whole for a later call.
    if (IsCoolingDown(_showingSaleRowData ? *_showingSaleRowData : *V::RowData<SalesRowData>(head))) return {};

    queue.clear();
    if (!_showingSaleRowData) return head;
    if (head == _showingSaleRowData->key) return {};
    // With pack 7 on show and 8 and 9 queued, 7 pops up again while its time runs, and 8 is given
    // once that is over. Either way 9 has been dropped.
    return _currentEndShowTime < MArchive::now() ? head : _showingSaleRowData->key;
}

bool MTimeSaleCroup::IsCoolingDown(const SalesRowData& row) const {
    const std::optional<DateTime> lastPop = DateTime::Parse(_mSaleGroupArgs->lastPopTimeStr);
    // A cool-down of 30 minutes after a pop at 10:00 is over at 10:30 exactly; without a readable
    // pop time there is none.
    if (!lastPop || *lastPop + TimeSpan::FromMinutes(row.coolDown) <= MArchive::now()) return false;

    if (MSalePackModule::LOGOPEN) Log::Info("礼包key = {0} 该系列的冷却时间还没到", row.key);
    return true;
}

void MTimeSaleCroup::SetCurrentPackArgs(int key, DateTime time) {
    // Popping the same pack again restarts the cool-down but not its countdown, hence the early
    // return after this line.
    _mSaleGroupArgs->lastPopTimeStr = time.ToString();
    if (_showingSaleRowData && _showingSaleRowData->key == key) return;

    const SalesRowData* row = V::RowData<SalesRowData>(key);
    if (!row) {
        CleanSaleGroupPackArgs();
        return Log::Error("SetCurrentPackArgs.key is invalid.");
    }
    BeginShowing(*row, time);
}

void MTimeSaleCroup::BeginShowing(const SalesRowData& row, DateTime time) {
    _mSaleGroupArgs->showingKey = row.key;
    _mSaleGroupArgs->lastBeginShowTimeStr = time.ToString();
    _showingSaleRowData = &row;
    _currentEndShowTime = time + TimeSpan::FromMinutes(row.countDown);
}

std::optional<MSalePackMsg> MTimeSaleCroup::GetShowingSalePackMsg() {
    // A pack past its end is held until the next heartbeat, so the time is checked here as well.
    if (!_showingSaleRowData || _currentEndShowTime < MArchive::now()) return {};
    return MSalePackMsg{_showingSaleRowData->key, this};
}

std::optional<TimeSpan> MTimeSaleCroup::TryToGetRemainTime() const {
    const DateTime now = MArchive::now();
    if (!_showingSaleRowData || _currentEndShowTime <= now) return {};
    return _currentEndShowTime - now;
}

void MTimeSaleCroup::MSaleGroup_onTimeHeartbeat(DateTime now) {
    if (!_showingSaleRowData) return;
    if (now < _currentEndShowTime)
        return onTimeCountDown.Raise(_showingSaleRowData->key, true, _currentEndShowTime - now);

    // Raised before EndShowing, which clears the row that the key is read from.
    onTimeCountDown.Raise(_showingSaleRowData->key, false, {});
    EndShowing();
}

void MTimeSaleCroup::OnPurchaseResult(int productKey, bool restore) {
    if (!_showingSaleRowData || _showingSaleRowData->productID != productKey) return;

    if (MSalePackModule::LOGOPEN) Log::Info("礼包key = {0} 被购买成功", productKey);
    if (!restore) _mSaleGroupArgs->AddCountForBuyPack(_showingSaleRowData->key);
    EndShowing();
}

void MTimeSaleCroup::EndShowing() {
    // Cleaning comes first: the callback may queue the pack that has just ended, which TryToAdd
    // refuses while it is still showingKey. The count goes out last, when the pack is gone.
    CleanSaleGroupPackArgs();
    EndPackTimeCallBack();
    _mSalePackModule.UpdateWhenSalePackCountChanged();
}

// The queue, the last pop time and the bought counts stay, so the cool-down outlives the pack.
void MTimeSaleCroup::CleanSaleGroupPackArgs() {
    _mSaleGroupArgs->showingKey = MSaleGroupArgs::kNoPack;
    _mSaleGroupArgs->lastBeginShowTimeStr.clear();
    _showingSaleRowData = nullptr;
    _currentEndShowTime = {};
}

}  // namespace Menagerie
