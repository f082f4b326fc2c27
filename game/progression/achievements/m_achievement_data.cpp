/*
 * Keeps the progress of one task as two lists of flags, one flag for each trigger and completion
 * entry of its row. AdjustToRow has to run first, because it sizes those lists. Callers report
 * that a condition of some kind is met, SetNextFlag records it, and the tests raise an event once
 * a whole list is set. Completion flags can fill up early, but they take effect after the trigger.
 */
#include "game/progression/achievements/m_achievement_data.h"

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/progression/rewards.h"
#include "platform/core/log.h"

namespace Menagerie {
namespace {

/// Sets the first unset flag of that kind; false when there is none.
template <class Kind>
bool SetNextFlag(std::vector<bool>& flags, const std::vector<int>& kinds, Kind kind) {
    // With kinds {0, 1, 0} and flags {true, false, false}, kind 0 sets index 2, and the next call
    // for it returns false.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] != static_cast<int>(kind) || flags.at(i)) continue;
        flags[i] = true;
        return true;
    }
    return false;
}

// An empty list counts as all set, so a task without completion entries completes as soon as it
// triggers.
bool AreAllSet(const std::vector<bool>& flags) {
    return std::ranges::find(flags, false) == flags.end();
}

std::vector<AchievementTrigger> TriggersOf(const AchievementRowData& row) {
    std::vector<AchievementTrigger> triggers;
    // Kinds and arguments are paired by index. Three kinds with two arguments give two triggers,
    // and AdjustToRow logs the difference.
    for (std::size_t i = 0; i < std::min(row.triggeries.size(), row.triggerArgs.size()); ++i) {
        triggers.push_back({static_cast<EAchievementTrigger>(row.triggeries[i]), row.triggerArgs[i]});
    }
    return triggers;
}

std::vector<AchievementGoal> GoalsOf(const AchievementRowData& row) {
    std::vector<AchievementGoal> goals;
    for (std::size_t i = 0; i < std::min(row.completes.size(), row.completeArgs.size()); ++i) {
        const auto kind = static_cast<EAchievementComplete>(row.completes[i]);
        const std::vector<int>& args = row.completeArgs[i].list;
        // Arguments {12, 3} of an upgrade mean building 12 at level 3. For a creation the first
        // argument is enough.
        if (kind == EAchievementComplete::CreateBuilding && !args.empty()) goals.push_back({kind, args[0], 0});
        if (kind == EAchievementComplete::BuildingUpgrade && args.size() >= 2)
            goals.push_back({kind, args[0], args[1]});
    }
    return goals;
}

}  // namespace

void MAchievementData::AdjustToRow() {
    _triggers = TriggersOf(*row());
    _goals = GoalsOf(*row());
    // Resizing keeps the flags loaded from a save and adds unset ones for new entries.
    _triggeredValues.resize(row()->triggeries.size());
    _completedValues.resize(row()->completes.size());

    if (_triggers.size() < _triggeredValues.size() || _goals.size() < _completedValues.size()) {
        Log::Error("Achievement {} has an entry without its arguments.", key());
    }
}

std::vector<MProductItem> MAchievementData::rewards() const {
    std::vector<MProductItem> rewards;
    for (const BaseIntList& pair : row()->rewards) {
        if (const std::optional<MProductItem> reward = RewardOf(pair.list)) rewards.push_back(*reward);
    }
    return rewards;
}

bool MAchievementData::AsksFor(int buildingKey) const {
    return std::ranges::count(_goals, buildingKey, &AchievementGoal::buildingKey) > 0;
}

void MAchievementData::TriggerCondition(EAchievementTrigger kind, bool fix) {
    // TestComplete follows because the completion flags may all have been set before the trigger.
    if (!SetNextFlag(_triggeredValues, row()->triggeries, kind) && !fix) return;
    TestTrigger();
    TestComplete();
}

void MAchievementData::CompleteCondition(EAchievementComplete kind, bool fix) {
    if (SetNextFlag(_completedValues, row()->completes, kind) || fix) TestComplete();
}

bool MAchievementData::UIReceive() {
    if (!_triggered || !_completed || _uiReveived) return false;

    // Set before paying, so that a call made from an item event during the payout returns false
    // and pays nothing twice.
    _uiReveived = true;
    for (const auto& [item, count] : rewards()) {
        M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(item, count, EResourcePointKey::quest_reward, key());
    }
    onReceive.Raise();
    return true;
}

void MAchievementData::TestTrigger() {
    if (_triggered || !AreAllSet(_triggeredValues)) return;
    // The state changes before the event, so a listener that calls back in cannot raise it again.
    _triggered = true;
    onTrigger.Raise();
}

void MAchievementData::TestComplete() {
    if (!_triggered || _completed || !AreAllSet(_completedValues)) return;
    _completed = true;
    onComplete.Raise();
}

// These strings name the fields in stored saves, so their spelling has to stay as it is. Triggers
// and goals are left out because AdjustToRow rebuilds them from the row.
void MAchievementData::Fields(FieldVisitor& field) {
    VData::Fields(field);
    field("_dataTriggered", _dataTriggered);
    field("_dataCompleted", _dataCompleted);
    field("_uiReveived", _uiReveived);
    field("_uiCompleted", _uiCompleted);
    field("_triggered", _triggered);
    field("_triggeredValues", _triggeredValues);
    field("_completed", _completed);
    field("_completedValues", _completedValues);
}

}  // namespace Menagerie
