/*
 * Keeps the saved state of the sale groups. The Fields methods hand the members by name to a
 * visitor, and after a read the dictionary mends itself from the outside in: it first drops
 * records by group id, then has the remaining ones mend their stamps, queue and bought counts.
 * Keys and counts of bought packs are two lists paired by index, so code that changes one has to
 * keep the other in step.
 */
#include "game/shop/sales/sale_save_records.h"

#include <algorithm>

#include "framework/tables/shop_tables.h"
#include "framework/tables/table_lookup.h"
#include "platform/core/keep_in_range.h"

namespace Menagerie {

void MSaleGroupArgs::AddCountForBuyPack(int key) {
    // For an absent key this is the size of the list, which is the place the new entry takes
    // below. With keys {7, 9}, counts {2} and key 5, the index is 2, the counts are padded to {2,
    // 0}, and the result is {7, 9, 5} with {2, 0, 1}.
    const std::size_t index = std::ranges::find(buyListKey, key) - buyListKey.begin();
    // Counts without a key belong to nothing, and keys without a count were never bought.
    buyListCount.resize(buyListKey.size());
    if (index == buyListKey.size()) {
        buyListKey.push_back(key);
        buyListCount.push_back(0);
    }
    buyListCount[index] = SaturatingAdd(buyListCount[index], 1);
}

std::unordered_map<int, int> MSaleGroupArgs::GetPackBoughtCounts() const {
    std::unordered_map<int, int> counts;
    const std::size_t counted = std::min(buyListKey.size(), buyListCount.size());
    // try_emplace leaves an entry that exists alone, so keys {7, 7} with counts {2, 5} give 7 a
    // count of 2.
    for (std::size_t i = 0; i < counted; ++i) counts.try_emplace(buyListKey[i], buyListCount[i]);
    return counts;
}

void MSaleGroupArgs::Fields(FieldVisitor& field) {
    field("groupId", groupId);
    field("showingKey", showingKey);
    field("lastPopTimeStr", lastPopTimeStr);
    field("lastBeginShowTimeStr", lastBeginShowTimeStr);
    field("waitingPopKey", waitingPopKey);
    field("buyListKey", buyListKey);
    field("buyListCount", buyListCount);
}

std::shared_ptr<MSaleGroupArgs> MSaleGroupArgsDict::GetSaleGroupArgs(int groupId) const {
    const auto found =
        std::ranges::find_if(_dataList, [=](const auto& args) { return args && args->groupId == groupId; });
    // The caller shares the record with the list, so a change made through the pointer is a change
    // to what gets saved.
    return found != _dataList.end() ? *found : nullptr;
}

void MSaleGroupArgsDict::AddGroupArgs(MSaleGroupArgs args) {
    if (!HasGroupArgs(args.groupId)) _dataList.push_back(std::make_shared<MSaleGroupArgs>(std::move(args)));
}

void MSaleGroupArgs::MendAfterReading(const FieldPath& path) {
    KeepNoLaterThan(FieldPath{&path, "lastPopTimeStr"}, lastPopTimeStr, Clock::Now());
    KeepNoLaterThan(FieldPath{&path, "lastBeginShowTimeStr"}, lastBeginShowTimeStr, Clock::Now());

    const auto packs = Tables::KnownRows::Of<SalesSheetData>();
    // Against an empty table no key would be known, and the queue and the bought counts would lose
    // their entries.
    if (packs.empty()) return;
    KeepOnePerKnownKey(
        FieldPath{&path, "waitingPopKey"}, packs.what(), waitingPopKey, [](int key) { return key; }, packs);
    KeepOnePerKnownKey(FieldPath{&path, "buyListKey"}, packs.what(), buyListKey, buyListCount, packs);
}

void MSaleGroupArgsDict::Fields(FieldVisitor& field) {
    field("_dataList", _dataList);
}

void MSaleGroupArgsDict::MendAfterReading(const FieldPath& path) {
    // The game reads one record of each of its groups, and never another.
    const FieldPath list{&path, "_dataList"};
    // A null entry is given group id 0, which lies below the first group and is dropped, so the
    // mending step can use its record without a test.
    KeepOnePerKnownKey(
        path, "sale group", _dataList, [](const auto& args) { return args ? args->groupId : 0; }, IsSaleGroup,
        [&](const auto& args, std::size_t index) {
            args->MendAfterReading(FieldPath{&list, {}, index});
        });
}

void MSalePackRecordData::Fields(FieldVisitor& field) {
    field("PackStartGameCount", PackStartGameCount);
    field("PackDeadFailGameCount", PackDeadFailGameCount);
}

}  // namespace Menagerie
