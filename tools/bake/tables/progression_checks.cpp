/*
 * Registers the rules for guide steps, achievements, daily tasks and login rewards. Much of the
 * work is following references: the keys in a cell are picked out of its list or pairs and looked
 * up in the table they name. Rules that relate several columns of one row work on the typed row
 * instead, with the helpers here.
 */
#include <set>

#include "framework/tables/progression_tables.h"
#include "tools/bake/tables/table_check.h"

namespace Bake {
namespace {

using Trelix::AchievementRowData;

bool AreDistinct(const std::vector<int>& values) {
    // The set drops repeats, so {0, 0} shrinks to one value against two. An empty list is
    // distinct.
    return std::set(values.begin(), values.end()).size() == values.size();
}

constexpr int kFirstCodedStep = 1001, kLastCodedStep = 1007;
/// On the first stage, a following step below this is taken for the welcome's.
constexpr int kFirstFreeStep = 10000;

bool IsOfTheFirstStage(const Trelix::GuideRowData& row) {
    constexpr int kGameStage = 1;
    // Condition and parameter belong together by position; the shorter list ends the walk, so
    // neither is read past its end.
    for (size_t i = 0; i < row.triggerConditions.size() && i < row.triggerParams.size(); ++i) {
        if (row.triggerConditions[i] == kGameStage && row.triggerParams[i] == 1) return true;
    }
    return false;
}

const TableCheck kGuide("Guide", [](const Table& table) {
    table.HasKeys(kFirstCodedStep, kLastCodedStep);  // These have follow-ups in the code.
    // With a first-stage trigger, key 1008 is reported, while 1007 is exempt and 10000 passes.
    table
        .Where<Trelix::GuideRowData>([](const auto& row) {
            return IsOfTheFirstStage(row) && (row.key < kFirstCodedStep || row.key > kLastCodedStep);
        })["key"]
        .AtLeast(kFirstFreeStep);
    table["nextID"].IfSet().NamesRow("Guide");
    table["contactID"].IfSet().NamesRow("Guide");
    table["content"].IfSet().NamesText();
    table["hopperID"].IfSet().NamesRow("Hopper");
    table["triggerConditions"].HasLengthOfAtLeast(1);  // Without one, a step is never queued.
});

const TableCheck kAchievement("Achievement", [](const Table& table) {
    table["des"].IfSet().NamesText();
    table["icon"].NamesSprite("achievement_icons");
    table["buildingicon"].NamesSprite("building_task_icon");
    table["triggeries"].Between(0, 1);
    table["completes"].Between(0, 1);
    table["completeArgs"].OfEach(0).NamesRow("Building");
    // The two lists are matched by position, so [0, 1] in `triggeries` needs two entries in
    // `triggerArgs`.
    table.Each<AchievementRowData>("must give arguments for each entry", [](const auto& row) {
        return row.triggeries.size() == row.triggerArgs.size() && row.completes.size() == row.completeArgs.size();
    });
    // One event would meet both.
    table.Each<AchievementRowData>("has two entries of one kind", [](const auto& row) {
        return AreDistinct(row.triggeries) && AreDistinct(row.completes);
    });
    // In [[10001, 5]] only 10001 is looked up; the second number of a pair is not tested.
    table["rewards"].HoldsPairs().OfEach(0).NamesRow("Item");
});

const TableCheck kDailytask("Dailytask", [](const Table& table) {
    table["description"].NamesText();
    table["icon"].NamesSprite("task_item_icons");
    table["level_interval"].HasLength(2);
    table["request"].AtLeast(1);
    // The cell is itself one pair, hence `At(0)` and not `OfEach(0)`, which expects a list of
    // pairs.
    table["reward"].HasLength(2).At(0).NamesRow("Item");
});

const TableCheck kDailyReward("Daily_reward", [](const Table& table) { table["level_progress"].HasLength(2); });

const TableCheck kSevenDays("Seven_days_login", [](const Table& table) { table.HasKeys(10001, 10007); });

const TableCheck kFblogin("Fblogin", [](const Table& table) {
    table.HasKey(10001);
    // Two pairs exactly: `HasLength` counts the outer list and `HoldsPairs` the inner ones.
    table["reward"].HasLength(2).HoldsPairs().OfEach(0).NamesRow("Item");
});

}  // namespace
}  // namespace Bake
