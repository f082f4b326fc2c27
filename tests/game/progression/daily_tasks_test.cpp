/*
 * Checks the day's tasks from their draw to their reward: when they appear, what advances them,
 * when they are paid and announced, and what a change of day does to them. Most tests call
 * RestartWithTasks to put chosen tasks with chosen progress in place, then play, claim or move the
 * clock. SetClock changes the day under a running game, while options.now together with Load does
 * so for a launch. The draw itself is tested on rows made up here, and the real table is checked
 * against the stages that open each feature. The last test covers only the timing of the panel's
 * effects.
 */
#include <set>

#include "framework/tables/common_tables.h"
#include "framework/tables/table_rows.h"
#include "game/foundation/items/e_function.h"
#include "game/home/m_home_pop_ui_helper.h"
#include "game/progression/daily_tasks/m_daily_task_utility.h"
#include "game/progression/task_panel/effect_pacer.h"
#include "platform/host/application.h"
#include "tests/game/progression/task_test.h"
#include "tests/game_support/level_test.h"
#include "tools/backend/server.h"

namespace Menagerie {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class DailyTasksTest : public TaskTest<Testing::LevelTest> {
protected:
    static std::vector<int> Keys() { return M::DailyTaskModule().GetAllDailyTaskRowKey(); }

    void SetClock(DateTime time) {
        Clock::Set(time);
        // Gives the running game a little over a second to notice the new time before a test looks
        // at the result.
        RunSeconds(1.1);
    }

    /// Whether a toast with that title comes within a few seconds.
    bool Toasts(std::string_view title) {
        // A toast that is not expected makes this run to its limit of 300, so EXPECT_FALSE on it
        // covers the whole span and not just one moment.
        return RunUntil([&] { return Shows(title); }, 300);
    }
};

TEST_F(DailyTasksTest, TheyComeWithStageThreeAndLastOverARestart) {
    OpenTasks();
    EXPECT_TRUE(Shows("unlock at level 3"));
    EXPECT_FALSE(Shows("New tasks in"));
    Shot("tasks_locked");

    // The panel stays open across this change, so its text has to switch from the lock to the
    // tasks by itself.
    SetCount(EItem::GAMESTAGE, 3);
    const std::vector<int> keys = Keys();
    EXPECT_THAT(keys, SizeIs(4));
    EXPECT_TRUE(Shows("Win 2 levels"));
    EXPECT_FALSE(Shows("unlock at level 3"));

    M::DailyTaskModule().ModifyDailyTaskProgress(MDailyTaskTypeEnum::level_win, 1);
    EXPECT_TRUE(Shows("1/2"));
    // Another seed would very likely draw other tasks, so equal keys show that the old ones were
    // loaded and not drawn again.
    options.seed = 2;
    Load();
    EXPECT_EQ(Keys(), keys);
    EXPECT_EQ(Progress(kWinTwoLevels), 1);
}

TEST_F(DailyTasksTest, ADayHasOneMandatoryRowAndFreeRowsOfDifferentGoals) {
    std::vector<DailytaskRowData> rows;
    const auto add = [&](std::string goal, int mandatory, std::vector<int> stages,
                         std::vector<int> reward = {10002, 1}) {
        DailytaskRowData& row = rows.emplace_back();
        // Keys count from 1 in the order of the add calls; the expected sets below use these
        // numbers.
        row.key = static_cast<int>(rows.size());
        std::tie(row.goal, row.must_appear, row.level_interval, row.reward) = std::tie(goal, mandatory, stages, reward);
    };
    // At stage 5 both mandatory rows qualify, as the first interval ends there and the second
    // begins there: both bounds are included.
    add("build", 1, {1, 5});
    add("level_win", 1, {5, 9});
    add("build", 0, {1, 9});
    add("build", 0, {1, 9});
    add("open_zoo", 0, {1, 9});
    // This row starts one stage too late. The next has only one bound and the last a reward
    // without a count, so those two are left out and log an error in each draw: 2 x 50 = 100.
    add("item_use", 0, {6, 9});
    add("item_use", 0, {1});
    add("item_use", 0, {1, 9}, {10002});

    std::set<std::set<int>> days;
    // Enough draws for all four combinations to turn up, since the comparison below wants each of
    // them and no other.
    for (int day = 0; day < 50; ++day) {
        const auto chosen = MDailyTaskUtility::CreateAvailableDailyTaskList(rows, 5);
        EXPECT_EQ(chosen.front()->must_appear, 1);
        std::set<int> keys;
        for (const DailytaskRowData* row : chosen) keys.insert(row->key);
        days.insert(keys);
    }
    // Each set has one of the mandatory rows 1 and 2, one of the free build rows 3 and 4, and row
    // 5. Free rows differ in goal among themselves, but may share it with the mandatory one: 1 and
    // 3 are both "build".
    EXPECT_EQ(days, (std::set<std::set<int>>{{1, 3, 5}, {1, 4, 5}, {2, 3, 5}, {2, 4, 5}}));
    EXPECT_THAT(logs().errors(), SizeIs(100)) << "the two short lists, each day";
}

TEST_F(DailyTasksTest, NoTaskAsksForALockedFeature) {
    const std::map<int, EFunction> boosters{{10003, EFunction::FindCardPropBtn},
                                            {10004, EFunction::ReAssignPropBtn},
                                            {10005, EFunction::FireWorkPropBtn},
                                            {10006, EFunction::CleanPropBtn}};
    for (const DailytaskRowData& row : V::Rows<DailytaskRowData>()) {
        EFunction feature = EFunction::DailyTaskOpen;
        const MDailyTaskTypeEnum type = MDailyTaskUtility::String2MDailyTaskTypeEnum(row.goal);
        // at() throws for a booster that the map lacks, so a table row for a new one needs an
        // entry above.
        if (type == MDailyTaskTypeEnum::item_use) feature = boosters.at(row.parameter);
        if (type == MDailyTaskTypeEnum::open_zoo) feature = EFunction::Business;
        // The first stage at which the task can be drawn must not lie before the one that opens
        // its feature.
        EXPECT_GE(row.level_interval[0], V::RowData<OpenRowData>(static_cast<int>(feature))->parameter[0]) << row.key;
    }
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(DailyTasksTest, ALevelAdvancesWinsPairsAndItsBoosterAndEachPaysOnce) {
    // One level with one hint is enough to finish three tasks: wins go from 1 to 2, hints from 1
    // to 2 and pairs from 27 to 30. The shuffle task stays at 0 and shows that a hint does not
    // count for it.
    RestartWithTasks(5, {{kWinTwoLevels, 1}, {kMatchPairs, 27}, {kUseTwoHints, 1}, {kUseShuffle, 0}});
    OpenTasks();
    Tap("MGameTaskPanel/level_win");
    Play();
    Tap("hint");
    player().WinLevel();
    Collect();
    EXPECT_EQ(Progress(kMatchPairs), 30);
    EXPECT_EQ(Progress(kUseShuffle), 0);

    const int dollars = Count(EItem::DOLLAR);
    const int hints = Count(EItem::HINT_FUN);
    MHomePanel::ReturnHome();
    Wait("MHomePanel");
    EXPECT_TRUE(IsTaskMarkLit());
    OpenTasks();
    // Rewards are paid one after another: nothing after 0.3 seconds, 100 dollars after 1.0, and
    // all 220 with the hint by 3.9. Input is still held back at 3.5.
    RunSeconds(0.3);
    EXPECT_EQ(Count(EItem::DOLLAR), dollars);
    RunSeconds(0.7);
    EXPECT_EQ(Count(EItem::DOLLAR), dollars + 100);
    EXPECT_EQ(Count(EItem::HINT_FUN), hints);
    RunSeconds(1.2);
    Shot("tasks_claiming");
    RunSeconds(1.3);
    EXPECT_FALSE(TakesInput());
    RunSeconds(0.4);
    EXPECT_TRUE(TakesInput());
    EXPECT_EQ(Count(EItem::DOLLAR), dollars + 220);
    EXPECT_EQ(Count(EItem::HINT_FUN), hints + 1);
    EXPECT_FALSE(CanTap("MGameTaskPanel/level_win"));

    // After a new start nothing may be left to claim, so the claims must have been saved.
    StartUp();
    EXPECT_EQ(Claim(), 0);
    EXPECT_FALSE(IsTaskMarkLit());
    OpenTasks();
    Shot("tasks_claimed");
}

TEST_F(DailyTasksTest, OpeningTheZooCounts) {
    RestartWithTasks(6, {{kOpenZoo, 0}});
    OpenTasks();
    Tap("MGameTaskPanel/open_zoo");
    Tap("MOpenZooPanel/open");
    ASSERT_TRUE(RunUntil([] { return Progress(kOpenZoo) == 1; }));
    RunSeconds(5);

    EXPECT_TRUE(IsTaskMarkLit());
    EXPECT_EQ(Claim(), 50);
    EXPECT_EQ(Claim(), 0);
}

TEST_F(DailyTasksTest, AfterTheLastLevelAShortcutLeadsHome) {
    RestartWithTasks(121, {{kWinTwoLevels, 0}});
    OpenTasks();
    Tap("MGameTaskPanel/level_win");
    RunSeconds(1);
    EXPECT_TRUE(IsOpen("MHomePanel"));
}

TEST_F(DailyTasksTest, AnUnclaimedRewardIsKeptOverTheYearsEnd) {
    options.now = DateTime(2026, 12, 31, 23, 0);
    SetClock(options.now);
    // Wins and hints are finished and unclaimed, the build task is claimed in the next line, and
    // the pairs stop at 29 of 30. Only the first two are owed after midnight, which makes the 220
    // dollars below.
    RestartWithTasks(5, {{kWinTwoLevels, 2}, {kUseTwoHints, 2}, {kBuild, 1}, {kMatchPairs, 29}});
    M::DailyTaskModule().FireGetReward(kBuild);
    // The day of the year falls from 365 to 1 here, so a test for a larger day number would miss
    // the change.
    SetClock(DateTime(2027, 1, 1));
    EXPECT_EQ(Progress(kWinTwoLevels), 0);

    Load();
    const int dollars = Count(EItem::DOLLAR);
    const int hints = Count(EItem::HINT_FUN);
    MHomePopUIHelper::OpenHomeAndCheckPopPanel();
    Wait("MGotItemPanel");
    EXPECT_TRUE(Shows("+220"));
    Tap("MGotItemPanel/continue");
    RunSeconds(1);
    // Coming home a second time must not pay again; the dollars are compared only after it.
    MHomePopUIHelper::OpenHomeAndCheckPopPanel();
    EXPECT_EQ(Count(EItem::DOLLAR), dollars + 220);
    EXPECT_EQ(Count(EItem::HINT_FUN), hints);
}

TEST_F(DailyTasksTest, ALaunchOnAnotherDayStartsAfreshEvenIfThatIsAnEarlierOne) {
    RestartWithTasks(5, {{kWinTwoLevels, 2}, {99999, 5}});
    EXPECT_THAT(Keys(), ElementsAre(kWinTwoLevels)) << "a task whose row has gone is skipped";

    Quit();
    options.now = options.now.AddDays(-1);
    Load();
    EXPECT_THAT(Keys(), SizeIs(4));
    // The finished win task was never claimed, so its reward is kept although the launch lies
    // before the day it was earned.
    const auto lost = M::Archive().DailyTaskSaveData().GetLostDailyTaskReward(*V::SheetData<DailytaskSheetData>());
    EXPECT_THAT(lost.keys(), ElementsAre(kWinTwoLevels));
}

TEST_F(DailyTasksTest, MidnightWaitsForThePanelToClose) {
    RestartWithTasks(5, {{kWinTwoLevels, 1}});
    OpenTasks();
    // Just under 15 hours are left until midnight, so the test's clock stands shortly after nine
    // in the morning.
    EXPECT_TRUE(Shows("14:59:"));
    SetClock(Clock::Now().AddDays(1));
    EXPECT_TRUE(Shows("00:00:00"));
    // The countdown stops at zero, but the old tasks stay as long as the player is looking at
    // them. They are replaced after the panel has closed.
    EXPECT_EQ(Progress(kWinTwoLevels), 1);

    Tap("MGameTaskPanel/close");
    RunSeconds(1.5);
    EXPECT_EQ(Progress(kWinTwoLevels), 0);
}

TEST_F(DailyTasksTest, TheDaysFirstOpeningReportsEachTaskShown) {
    RestartWithTasks(5, {{kWinTwoLevels, 0}, {kBuild, 0}});
    Backend::Server server;
    // Sends the records meant for the statistics host to the local server, where the test can read
    // them.
    options.redirects = {"https://zoo.logs.invalid=" + server.url()};
    StartUp([] {
        Application::settings().Set("statistics_project", "zoo");
        Application::settings().Set("statistics_endpoint", "logs.invalid");
    });
    Claim();
    // A second opening on the same day, which must add no further reports to the two expected
    // below.
    Claim();
    // The cache empties as records are sent, so the server is read only after that.
    ASSERT_TRUE(RunUntil([] { return M::Archive().logCacheList().empty(); }));

    std::vector<std::string> shown;
    for (const Backend::StatisticsRecord& record : server.statistics()) {
        if (!record["daily_task_show"].empty()) shown.push_back(record["daily_task_show"]);
    }
    EXPECT_THAT(shown, ElementsAre("10001", "50001"));
}

TEST_F(DailyTasksTest, AWinToastsWhatItAdded) {
    RestartWithTasks(14, {{kWinTwoLevels, 0}, {kUseTwoHints, 1}, {kMatchPairs, 0}});
    EnterLevel(14);
    player().WinLevel();
    EXPECT_TRUE(Toasts("Win 2 levels"));
    RunSeconds(0.7);
    Shot("toast");
    // Toasts come one at a time: the pairs are announced after the wins. Hints were not used, so
    // their task gets none.
    EXPECT_FALSE(Shows("Match 30 pairs"));
    EXPECT_TRUE(Toasts("Match 30 pairs"));
    EXPECT_FALSE(Toasts("Use 2 hints"));
}

TEST_F(DailyTasksTest, ATaskClaimedBeforeTheLaunchIsNotToastedAgain) {
    RestartWithTasks(14, {{kMatchPairs, 30}, {kWinTwoLevels, 0}});
    // Marks the reward as claimed before SetUp launches again; the pairs matched afterwards must
    // not announce the task once more.
    M::DailyTaskModule().FireGetReward(kMatchPairs);
    SetUp();
    EnterLevel(14);
    player().WinLevel();
    EXPECT_TRUE(Toasts("Win 2 levels"));
    EXPECT_FALSE(Shows("Match 30 pairs"));
}

TEST_F(DailyTasksTest, ALossOnTheSecondBoardToastsNoWin) {
    RestartWithTasks(11, {{kWinTwoLevels, 1}, {kMatchPairs, 0}});
    EnterLevel(11);
    const auto [first, second] = player().PlayUpToTargets();
    player().Tap(first);
    player().Tap(second);
    // Leaves the first board time to go, so that the wait below is for the second one.
    RunSeconds(2);
    player().WaitUntilPlayable();
    PlayIntoStalemate();
    Tap("endgame");
    Wait("MRealFailPanel");
    ASSERT_EQ(driver().levelAnalyData().win_lost, 2);

    RunSeconds(0.3);
    // The pair from the first board still counts after the loss, while the win task stays where it
    // was.
    EXPECT_TRUE(Shows("Match 30 pairs"));
    EXPECT_FALSE(Toasts("Win 2 levels"));
}

TEST(EffectPacerTest, ABeatThatFallsExactlyOnAFrameIsFollowedByTheNext) {
    EffectPacer pacer(1);
    // Before Start no time is counted, however much passes.
    EXPECT_FALSE(pacer.Advance(5));
    pacer.Start();
    EXPECT_TRUE(pacer.Advance(EffectPacer::kSecondsUntilFirst));
    // Half a second is too early for an interval of 1, and the next half completes it exactly.
    // Both halves are exact as floats, so the sum meets the beat without rounding.
    EXPECT_FALSE(pacer.Advance(0.5f));
    EXPECT_TRUE(pacer.Advance(0.5f));
    EXPECT_TRUE(pacer.Advance(1));
}

}  // namespace
}  // namespace Menagerie
