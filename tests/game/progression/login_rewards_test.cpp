/*
 * Follows the two login gifts, a week of seven rewards and a daily box, across launches, skipped
 * days and a clock that runs on overnight. ComeHome opens home the way the game does, which lets a
 * due gift pay out and show its panel. The tests then compare what the player holds with what the
 * day should have given. A new save starts with 300 dollars and three of each booster, and the
 * expected numbers build on that.
 */
#include "framework/tables/progression_tables.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/m_home_panel.h"
#include "game/home/m_home_pop_ui_helper.h"
#include "game/progression/daily_tasks/m_daily_task_save_data.h"
#include "game/progression/login_rewards/m_daily_reward_panel.h"
#include "game/progression/login_rewards/m_seven_day_comp.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/anim/animator.h"
#include "platform/services/phone_bridge.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {
namespace {

using testing::ElementsAre;

constexpr int kSevenDayStage = 8;
// Above the week's stage, so at this one both gifts are due unless a test marks the week as over.
constexpr int kDailyRewardStage = 10;

class LoginRewardsTest : public Testing::LoadedGameTest {
protected:
    // The date is set between quitting and loading, so the new launch already sees it. Zero days
    // means a second launch on the same day.
    void LaunchDaysLater(int days) {
        Quit();
        options.now = options.now.AddDays(days);
        Load();
    }

    void ComeHome() {
        MHomePopUIHelper::OpenHomeAndCheckPopPanel();
        RunSeconds(1.5);
    }

    /// Dollars, hints, shuffles, fireworks, wishing wells and teacup rides.
    static std::vector<int> Holdings() {
        // A building that has no record yet counts as not owned.
        const auto owned = [](int key) {
            const auto building = MSceneData::Zoo()->buildingDict().GetData(key);
            return building && building->uiBought() ? 1 : 0;
        };
        return {Count(EItem::DOLLAR),       Count(EItem::HINT_FUN), Count(EItem::SHUFFLE_FUN),
                Count(EItem::FIREWORK_FUN), owned(60001),           owned(60002)};
    }

    // Moves the clock on from where the last call left it, so the days of successive calls add up.
    // A negative number turns it back.
    static bool TakesGiftDaysLater(int days) {
        Clock::Set(Clock::Now().AddDays(days));
        return M::Archive().DailyRewardData().Try2ToGetReward().has_value();
    }
};

TEST_F(LoginRewardsTest, EightDaysGiveTheSevenRewardsOnceEach) {
    // Running totals, not the gifts themselves. Day 1 adds 100 dollars, day 2 two hints, day 3 the
    // wishing well, day 4 another 200 dollars, and day 8 nothing.
    const std::vector<std::vector<int>> holdingsByDay{
        {400, 3, 3, 3, 0, 0}, {400, 5, 3, 3, 0, 0}, {400, 5, 3, 3, 1, 0}, {600, 5, 3, 3, 1, 0},
        {600, 5, 5, 3, 1, 0}, {600, 5, 5, 5, 1, 0}, {600, 5, 5, 5, 1, 1}, {600, 5, 5, 5, 1, 1},
    };
    SetCount(EItem::GAMESTAGE, kSevenDayStage);
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        // The second launch comes after four days and still gives the second reward: missed days
        // do not skip any.
        if (day > 1) LaunchDaysLater(day == 2 ? 4 : 1);
        // A gift building may have finished one of yesterday's tasks.
        M::Archive().DailyTaskSaveData().CleanLostDailyTaskReward();
        ComeHome();
        EXPECT_EQ(Holdings(), holdingsByDay[day - 1]);
        ASSERT_EQ(IsOpen("MSevenDayPanel"), day <= 7);
        if (day == 8) break;

        // Days 3 and 7 give buildings, which a video cannot double.
        EXPECT_EQ(CanTap("MSevenDayPanel/video"), day != 3 && day != 7);
        if (day == 5 || day == 7) Shot(fmt::format("seven_days_{}", day));
        if (day == 7) {
            // The two buildings' experience has raised the player's level.
            RunSeconds(2);
            Tap("MLevelUpPanel/bg");
            RunSeconds(1);
        }
        Do("key back");
        Wait("MHomePanel");
    }
}

TEST_F(LoginRewardsTest, AnAreaEarnedByAGiftBuildingDoesNotBringHomeOverTheWeek) {
    SetCount(EItem::GAMESTAGE, kSevenDayStage);
    SetCount(EItem::SHOW_LEVEL, 3);
    M::ItemModule().ModifyItemNum(EItem::LEVEL, 3, /*isInit=*/true);
    SetCount(EItem::CURRENT_EXP, 69);  // One short of level 4, which opens an area.
    // Makes the third day's reward due, which is a building. Its experience lifts the player from
    // 69 over the edge to level 4.
    M::Archive().SetSevendayLogin(-3);
    ComeHome();
    RunSeconds(2);
    Tap("MLevelUpPanel/bg");
    // Long enough for the opening of the area to bring home up, if it were going to. The week's
    // panel must still be there to close.
    RunSeconds(6);
    ASSERT_EQ(Count(EItem::SHOW_LEVEL), 4);
    EXPECT_FALSE(IsOpen("MHomePanel"));

    Tap("MSevenDayPanel/close");
    Wait("MHomePanel");
}

TEST_F(LoginRewardsTest, ASecondLaunchOnOneDayGivesNothing) {
    SetCount(EItem::GAMESTAGE, kDailyRewardStage);
    ComeHome();
    Tap("MSevenDayPanel/close");
    Wait("MDailyRewardPanel");
    const std::vector<int> holdings = Holdings();
    // From 300 dollars, the week adds 100 and the box 100 more. The box also brings the fourth
    // hint.
    EXPECT_THAT(holdings, ElementsAre(500, 4, 3, 3, 0, 0)) << "both are paid before anything is tapped";

    LaunchDaysLater(0);
    ComeHome();
    EXPECT_TRUE(IsOpen("MHomePanel"));
    EXPECT_EQ(Holdings(), holdings);
}

TEST_F(LoginRewardsTest, TheWeekWaitsUntilItIsUnlocked) {
    ComeHome();
    EXPECT_TRUE(IsOpen("MHomePanel"));
    // Still the value of a week not begun, so no day is used up before the unlock.
    EXPECT_EQ(M::Archive().sevendayLogin(), -1);
}

TEST_F(LoginRewardsTest, AWatchedVideoDoublesTheDay) {
    SetCount(EItem::GAMESTAGE, kSevenDayStage);
    ComeHome();
    // A video broken off pays nothing: the 400 are the first 300 and the day's own 100.
    PhoneBridge::Current().adReply = Reply::Cancel;
    Tap("MSevenDayPanel/video");
    RunSeconds(3);
    EXPECT_EQ(Count(EItem::DOLLAR), 400);

    PhoneBridge::Current().adReply = Reply::Succeed;
    Tap("MSevenDayPanel/video");
    ASSERT_TRUE(RunUntil([] { return Count(EItem::DOLLAR) == 500; }));
    RunSeconds(0.8);
    // The money is already booked at 500 while the counter on screen still shows the old sum. Both
    // waits guard against paying it twice.
    EXPECT_TRUE(Shows("300")) << "the counter waits for the banknotes";
    Wait("MHomePanel");
    EXPECT_EQ(Count(EItem::DOLLAR), 500);
}

TEST_F(LoginRewardsTest, TheGiftBoxOpensOnOneTapAndLeadsHomeOnTheNext) {
    SetCount(EItem::GAMESTAGE, kDailyRewardStage);
    // The week is over, so only the box comes.
    M::Archive().SetSevendayLogin(8);
    ComeHome();
    EXPECT_FALSE(Shows("100"));

    Tap("MDailyRewardPanel/tap");
    RunSeconds(1);
    EXPECT_TRUE(Shows("100"));
    // The opened box does not take the next tap straight away, so a hasty double tap cannot skip
    // the gifts.
    EXPECT_FALSE(CanTap("MDailyRewardPanel/tap"));
    Shot("gift_open");
    Tap("MDailyRewardPanel/tap");
    Wait("MHomePanel");
    EXPECT_EQ(Count(EItem::DOLLAR), 400);
    EXPECT_EQ(Count(EItem::HINT_FUN), 4);

    // The game has been left running overnight.
    Clock::Set(Clock::Now().AddDays(1));
    V::UIModule().ClosePanel<MHomePanel>();
    ComeHome();
    const Ref<Node> box = V::Panel<MDailyRewardPanel>()->gameobject()->FindDeep("boxcanvas");
    // Without a relaunch the box was last seen open. It has to be closed again for the new day.
    EXPECT_EQ(box->Get<Animator>()->currentState().name, "idle");
    Shot("gift_next_day");
    EXPECT_EQ(Count(EItem::DOLLAR), 500);
}

TEST_F(LoginRewardsTest, GiftsStopAtTheLimitUntilTheStageRises) {
    EXPECT_FALSE(TakesGiftDaysLater(0)) << "still locked";
    SetCount(EItem::GAMESTAGE, kDailyRewardStage);
    EXPECT_TRUE(TakesGiftDaysLater(0));
    // One gift a day, and turning the clock back does not earn another.
    EXPECT_FALSE(TakesGiftDaysLater(0));
    EXPECT_FALSE(TakesGiftDaysLater(-1));
    EXPECT_TRUE(TakesGiftDaysLater(2));
    EXPECT_TRUE(TakesGiftDaysLater(1));
    // Gifts came on the first day and on the two after it. That makes three at this stage, so the
    // fourth day gives nothing until the stage rises.
    EXPECT_FALSE(TakesGiftDaysLater(1));

    SetCount(EItem::GAMESTAGE, kDailyRewardStage + 1);
    // Still the day that was just refused, so a refusal does not use the day up.
    EXPECT_TRUE(TakesGiftDaysLater(0));
    EXPECT_TRUE(TakesGiftDaysLater(1));
}

TEST_F(LoginRewardsTest, RowsFollowTheSegmentAndMissingOnesGiveNothing) {
    EXPECT_EQ(MDailyRewardData::GetRowData(70, 1001)->key, 10003);
    EXPECT_EQ(MDailyRewardData::GetRowData(70, 1003)->key, 20001);
    // The same second number gives row 20001 with 70 and row 10001 with 100000, so both numbers
    // decide.
    EXPECT_EQ(MDailyRewardData::GetRowData(100000, 1003)->key, 10001);
    EXPECT_EQ(MDailyRewardData::GetRowData(70, 4711), nullptr);

    // Day 9 lies beyond the week and yields an empty reward rather than the last one again.
    const SevenDayReward reward = SevenDayReward::Of(9);
    EXPECT_FALSE(reward.item || reward.buildingKey);
}

}  // namespace
}  // namespace Menagerie
