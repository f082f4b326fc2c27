/*
 * Checks the chain of building achievements, from the shortcut in the task panel to the reward,
 * and how its saved records follow the table. One link is open at a time: owning or upgrading its
 * building moves it to the completed list, and receiving its reward opens the next. The tests read
 * both lists as row keys through Open and Completed. Some act through the panels as a player
 * would, others change the archive, the table or the records directly to reach cases that play
 * alone would not bring about quickly.
 */
#include "framework/tables/common_tables.h"
#include "framework/tables/table_rows.h"
#include "game/progression/achievements/m_achievement_data.h"
#include "game/progression/achievements/m_achievement_module.h"
#include "tests/game/progression/task_test.h"
#include "tests/game_support/builder_test.h"

namespace Menagerie {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The first links of the chain.
constexpr int kBuildPanda = 10001;
constexpr int kUpgradeGate = 10002;
constexpr int kUpgradePond = 10003;

class AchievementsTest : public TaskTest<Testing::BuilderTest> {
protected:
    // Reduces records to their keys in list order, so that ElementsAre checks both which links are
    // there and their sequence.
    static std::vector<int> KeysOf(const MAchievementModule::Records& records) {
        std::vector<int> keys;
        for (const auto& record : records) keys.push_back(record->key());
        return keys;
    }
    static std::vector<int> Open() { return KeysOf(M::AchievementModule().treiggeredList()); }
    static std::vector<int> Completed() { return KeysOf(M::AchievementModule().completeList()); }
    // Reads the icon on the building's slot, so the catalogue has to be open before the call.
    static bool HasBadge(int buildingKey) { return SlotOf(buildingKey)->FindDeep("achievement_icon")->activeSelf(); }
};

TEST_F(AchievementsTest, TheShortcutLeadsToAPurchaseThatAlsoCountsForTheDayAndEachPaysOnce) {
    RestartWithTasks(3, {{kBuild, 0}});
    OpenTasks();
    EXPECT_TRUE(Shows("Panda Grove"));
    Tap("MGameTaskPanel/bg");
    Wait("MBuildingPanel");
    EXPECT_TRUE(HasBadge(kPanda));
    EXPECT_FALSE(HasBadge(EBuildingKey::Doors));
    RunSeconds(1);
    Shot("catalogue_badge");

    TapOnCard(kPanda, "buy");
    WaitForEditBar();
    Tap("confirm");
    ASSERT_TRUE(RunUntil([] { return !Completed().empty(); }));
    RunSeconds(4);
    EXPECT_TRUE(IsTaskMarkLit());

    const int goldBefore = gold();
    const int hints = Count(EItem::HINT_FUN);
    // The achievement and the day's task pay 80 together for the one purchase. The second claim
    // gives 0, and the gold and the hint below are compared after both claims, so a double payment
    // would show there as well.
    EXPECT_EQ(Claim(), 80);
    EXPECT_EQ(Claim(), 0);
    EXPECT_EQ(gold(), goldBefore + 10);
    EXPECT_EQ(Count(EItem::HINT_FUN), hints + 1);
    EXPECT_THAT(Open(), ElementsAre(kUpgradeGate));

    // The gate stands in the park, so its shortcut shows it there.
    zoo().TweenCameraFocus({20, 0, 20}, 0);
    OpenTasks();
    Tap("MGameTaskPanel/bg");
    RunSeconds(3);
    EXPECT_TRUE(IsOpen("MHomePanel"));
    // The camera was sent to x 20 beforehand, so ending within 0.5 of the gate is the shortcut's
    // doing.
    EXPECT_NEAR(zoo().rig().focus().x, zoo().doorBuildingModel()->position().x, 0.5);
}

TEST_F(AchievementsTest, WhatWasBuiltAheadOfItsTaskIsReceivedInTheSameOpening) {
    zoo().UpgradeBuilding(*zoo().doorBuildingModel(), false, {});
    RunSeconds(6);
    // The gate is upgraded, but its link is not open yet: the chain still stands at the panda.
    EXPECT_THAT(Completed(), IsEmpty());
    Own(kPanda);
    SetUp();
    EXPECT_THAT(Completed(), ElementsAre(kBuildPanda));

    const int dollars = Count(EItem::DOLLAR);
    OpenTasks();
    // The waits add up from the opening: nothing is paid at 0.9 + 0.35 = 1.25 seconds, the 50
    // dollars are there at 1.55, input is still held back at 2.25 and is free again at 2.55.
    RunSeconds(0.9);
    Shot("receipt");
    RunSeconds(0.35);
    Shot("receipt_slide");
    EXPECT_EQ(Count(EItem::DOLLAR), dollars);
    RunSeconds(0.3);
    EXPECT_EQ(Count(EItem::DOLLAR), dollars + 50);
    RunSeconds(0.7);
    EXPECT_FALSE(TakesInput());
    RunSeconds(0.3);
    EXPECT_TRUE(TakesInput());
    // Both the panda and the gate were received in this one opening, which leaves the pond as the
    // open link.
    EXPECT_THAT(Open(), ElementsAre(kUpgradePond));

    // The rows go back to their pool half hidden.
    Tap("MGameTaskPanel/close");
    RunSeconds(1);
    OpenTasks();
    RunFrames(5);
    EXPECT_TRUE(CanTap("MGameTaskPanel/bg"));
    Shot("receipt_after");
}

TEST_F(AchievementsTest, ABuildingThatWasOnlyBeingTriedOutDoesNotCountAtTheNextLaunch) {
    // The purchase is begun but never confirmed, so the building is not owned when the save is
    // loaded.
    Choose(kPanda, "buy");
    Load();
    EXPECT_THAT(Completed(), IsEmpty());
    EXPECT_THAT(Open(), ElementsAre(kBuildPanda));
}

TEST_F(AchievementsTest, SavedRecordsAreBroughtInLineWithTheTable) {
    LoadSave(R"({"_achievementDict": {"_dataList": [
        {"_key": 10001, "_triggered": true, "_completed": true, "_uiReveived": true},
        {"_key": 10002, "_triggeredValues": [], "_completedValues": []},
        {"_key": 77777}]}})");

    EXPECT_THAT(Open(), ElementsAre(kUpgradeGate));
    EXPECT_THAT(Completed(), IsEmpty());
    // UIReceive both claims and reports whether there was anything to claim. The panda's reward is
    // marked as received already, and the gate is not completed, so both give false.
    EXPECT_FALSE(M::Archive().achievementDict().GetData(kBuildPanda)->UIReceive());
    EXPECT_FALSE(M::Archive().achievementDict().GetData(kUpgradeGate)->UIReceive());
    EXPECT_FALSE(M::Archive().achievementDict().HasData(77777));
    // Dropped as the save is read, with one warning for all such records.
    EXPECT_THAT(
        logs().warnings(),
        testing::Contains(testing::StartsWith("_achievementDict holds 1 records of no row of the Achievement table ")));
}

TEST_F(AchievementsTest, AnEntryWithoutItsArgumentsIsSkippedAndCountsForNothing) {
    // Changes the loaded table itself, past its const access. The records have to be adjusted to
    // their rows afterwards to take up the change.
    const auto edit = [](int key) -> AchievementRowData& {
        return const_cast<AchievementRowData&>(*V::RowData<AchievementRowData>(key));
    };
    edit(kBuildPanda).completeArgs.clear();
    // The first reward has an item but no count and is dropped with an error; the second then
    // stands at index 0 as the hint.
    edit(kUpgradeGate).rewards = {{{10002}}, {{10003, 1}}};
    for (const int key : {kBuildPanda, kUpgradeGate}) M::Archive().achievementDict().GetData(key)->AdjustToRow();

    Own(kPanda);
    EXPECT_THAT(Completed(), IsEmpty());
    const std::vector<MProductItem> rewards = M::Archive().achievementDict().GetData(kUpgradeGate)->rewards();
    ASSERT_THAT(rewards, SizeIs(1));
    EXPECT_EQ(rewards[0].item, EItem::HINT_FUN);
    EXPECT_THAT(logs().errors(), ElementsAre("Achievement 10001 has an entry without its arguments.",
                                             "A table gives 1 values for a reward's item and count."));
}

TEST_F(AchievementsTest, TheChainRunsToItsEndAndNeverAsksForALockedBuilding) {
    std::size_t links = 0;
    while (!Open().empty()) {
        ASSERT_THAT(Open(), SizeIs(1));
        const auto task = M::AchievementModule().treiggeredList().front();
        const AchievementGoal goal = task->goals().front();
        const BuildingRowData& building = *V::RowData<BuildingRowData>(goal.buildingKey);
        // The player level reached so far must already allow the building level that the open link
        // asks for; otherwise the chain would be stuck here.
        EXPECT_GE(Count(EItem::LEVEL), building.levelCtls[goal.level]) << task->key();

        M::ItemModule().ModifyItemNum(EItem::CURRENT_EXP, BuildingPrice::Of(building, goal.level)->experience);
        // CompleteCondition fulfils the goal without a purchase, so the experience which that
        // purchase would have brought is added by hand. The player level therefore grows as it
        // would for someone who builds nothing but what the chain asks for.
        task->CompleteCondition(goal.kind);
        ASSERT_TRUE(task->UIReceive());
        ++links;
    }
    // Ending early, with no open link while rows remain, would also leave the loop; the count
    // rules that out.
    EXPECT_EQ(links, V::Rows<AchievementRowData>().size());
    EXPECT_EQ(Count(EItem::LEVEL), 20);

    SetPlayerLevel(20);
    RestartWithTasks(121, {{kOpenZoo, 0}});
    OpenTasks();
    Shot("tasks_all_done");
}

}  // namespace
}  // namespace Menagerie
