#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/foundation/menagerie.h"

namespace Platform {
class FieldVisitor;
struct FieldPath;
}  // namespace Platform

namespace Menagerie {

/// The Sales table's `saleGroup` column. Each group has its own trigger and its own card.
enum class ESaleGroup { BeginnerPack = 1, CashVaultPack, SupportPack, Wickmoor, Building };
/// The last group. They are numbered from `BeginnerPack` on without a gap, so a group added to the enum moves this:
/// the game makes a record of each group up to here, and a save keeps those and no other.
constexpr ESaleGroup kLastSaleGroup = ESaleGroup::Building;

/// Whether a saved group id is one of the game's groups.
constexpr bool IsSaleGroup(int groupId) {
    return groupId >= static_cast<int>(ESaleGroup::BeginnerPack) && groupId <= static_cast<int>(kLastSaleGroup);
}

/// What one sale group keeps between runs.
struct MSaleGroupArgs {
    static constexpr int kNoPack = -1;

    int groupId = 0;
    int showingKey = kNoPack;
    std::string lastPopTimeStr;  ///< The cool-down runs from here.
    std::string lastBeginShowTimeStr;
    std::vector<int> waitingPopKey;  ///< Oldest first.
    // Side by side; a missing count is 0.
    std::vector<int> buyListKey;
    std::vector<int> buyListCount;

    void AddCountForBuyPack(int key);
    /// Of each key that has a count, the one beside its first place.
    std::unordered_map<int, int> GetPackBoughtCounts() const;

    void Fields(FieldVisitor& field);
    /// Both stamps are written as the moment a pack is shown; a later one would hold the group back for ever. The
    /// queue and the bought counts keep one entry to each row of the Sales table, the first.
    void MendAfterReading(const FieldPath& path);
};

struct MSaleGroupArgsDict {
    /// Null when there is none.
    std::shared_ptr<MSaleGroupArgs> GetSaleGroupArgs(int groupId) const;
    bool HasGroupArgs(int groupId) const { return GetSaleGroupArgs(groupId) != nullptr; }
    /// Does nothing when that group has a record already.
    void AddGroupArgs(MSaleGroupArgs args);

    void Fields(FieldVisitor& field);
    /// Keeps the first record of each group that `IsSaleGroup`, and mends those.
    void MendAfterReading(const FieldPath& path);

private:
    std::vector<std::shared_ptr<MSaleGroupArgs>> _dataList;
};

/// Today's counts of the events that bring packs on.
struct MSalePackRecordData {
    int PackStartGameCount = 0;
    int PackDeadFailGameCount = 0;

    void CleanDataDaily() { *this = {}; }

    void Fields(FieldVisitor& field);
};

}  // namespace Menagerie
