/*
 * Follows a level through its whole course: entering, changing boards, losing, paying to replay,
 * winning, quitting at awkward moments and restarting. The fixture starts the game with statistics
 * sent to a server inside the test and notes each progress event the driver announces. Tests act
 * through taps and panels, then compare the events, item counts, time scale and received records.
 * Many of them wait a set time to land in a certain phase, such as the slow motion or the way to
 * the next board, so those waits are tied to the game's timing.
 */
#include "framework/core/v_launch_manager.h"
#include "framework/tables/common_tables.h"
#include "framework/tables/mahjong_tables.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/launch/m_first_loading_panel.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/mahjong/level/level_save_records.h"
#include "platform/core/time.h"
#include "platform/host/application.h"
#include "tests/game_support/level_test.h"
#include "tools/backend/server.h"

namespace Menagerie::MahjPlayGameLogic {
namespace {

using testing::ElementsAre;
using enum EGameProgresss;

constexpr int kTwoBoardStage = 11;

/// With the statistics switched on.
class LevelCourseTest : public Testing::LevelTest {
protected:
    void SetUp() override {
        // The host named here must be the one set as endpoint below, or the records would not
        // reach the test server. The redirect has to be in the options before the start.
        options.redirects = {"https://zoo.logs.invalid=" + server.url()};
        StartUp([] {
            Application::settings().Set("statistics_project", "zoo");
            Application::settings().Set("statistics_endpoint", "logs.invalid");
        });
        driver().onNotifyGameResult.Subscribe(*this, [this](EGameProgresss each) { progress.push_back(each); });
    }

    /// Those fields of each record that has the first of them, with spaces between.
    std::vector<std::string> Sent(const std::vector<std::string>& fields) {
        // Records wait in a cache in the save until they are sent. Reading the server before the
        // cache is empty could miss some.
        EXPECT_TRUE(RunUntil([] { return M::Archive().logCacheList().empty(); }));
        std::vector<std::string> lines;
        for (const Backend::StatisticsRecord& record : server.statistics()) {
            if (record[fields.front()].empty()) continue;
            std::string& line = lines.emplace_back();
            // The first field is known to be filled, so the line is empty only before it, and each
            // later field gets a space in front even when it has no text.
            for (const std::string& field : fields) line += (line.empty() ? "" : " ") + record[field];
        }
        return lines;
    }

    /// Gives how many tiles are left on the board.
    std::size_t MatchTargets() {
        const auto [first, second] = player().PlayUpToTargets();
        // The two targets are still on the board here, so they are taken off the count.
        const std::size_t left = player().Look().size() - 2;
        player().Tap(first);
        player().Tap(second);
        return left;
    }

    void OpenQuitPrompt() {
        Tap("MGamingPanel/set");
        Tap("MGamingPanel/quit");
        Wait("MQuiteGameTipsPanel");
    }

    Backend::Server server;
    std::vector<EGameProgresss> progress;
};

TEST_F(LevelCourseTest, ALossOnTheSecondBoardAPaidReplayAndAWinAreAllReported) {
    SetCount(EItem::SHUFFLE_FUN, 10);
    EnterLevel(kTwoBoardStage);
    MatchTargets();
    player().WaitUntilPlayable();
    RunSeconds(0.5);
    Tap("hint");
    PlayIntoStalemate();
    // The tiles left at the loss are what the statistics must report as its result.
    const std::size_t lostTiles = player().Look().size();

    Do("key back");
    Tap("endgame");
    Wait("MRealFailPanel");

    // Exactly the price of one replay. The dollars must go down to 0 while the ticket stays
    // unused.
    SetCount(EItem::DOLLAR, 50);
    SetCount(EItem::TICKET, 1);
    Tap("MRealFailPanel/play");
    player().WaitUntilPlayable();
    EXPECT_EQ(Count(EItem::DOLLAR), 0);
    EXPECT_EQ(Count(EItem::TICKET), 1);
    EXPECT_EQ(M::Archive().mahjongLevelRecord().PreStageTryNum, 2);

    // The count from the first board is dropped, as the result of a win is that of the last board.
    MatchTargets();
    const std::size_t moneyTiles = MatchTargets();

    Wait("MVictoryPanel");

    Collect();

    // A replay starts again from the first board, although the loss was on the second.
    EXPECT_THAT(progress, ElementsAre(Start, EnterFirstLittleLevel, EnterOtherLittleLevel, Fail, Start,
                                      EnterFirstLittleLevel, EnterOtherLittleLevel, Victory));
    // The first line is the loss on try 1, with one hint used; the second is the win on try 2,
    // with none.
    EXPECT_THAT(Sent({"level_id", "level_num", "entry_num", "win_lost", "item_use_hint", "result"}),
                ElementsAre(fmt::format("10011 11 1 2 1 {}", lostTiles), fmt::format("10011 11 2 0 0 {}", moneyTiles)));
    // Other item records may be sent as well, such as those for shuffles, so only these four are
    // asked for.
    EXPECT_THAT(Sent({"resource_event", "parameter", "currency_id", "amount"}),
                testing::IsSupersetOf({"level_entry 11 10002 -50", "level_entry 10011 10002 -50",
                                       "item_use 10003 10003 -1", "level_success 11 10001 62"}));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(LevelCourseTest, BoughtAndWatchedBoostersComeAndGoInTheStatistics) {
    SetCount(EItem::HINT_FUN, 0);
    SetCount(EItem::SHUFFLE_FUN, 0);
    SetCount(EItem::DOLLAR, 150);
    EnterLevel(4);
    Tap("hint");
    Tap("shuffle");
    RunSeconds(1);

    const std::vector<std::string> sent = Sent({"resource_event", "parameter", "currency_id", "amount"});
    // With none in stock, the tap on hint buys one for 100 dollars and uses it at once, while the
    // shuffle comes from a reward video. Each booster shows up as one gained and one used.
    EXPECT_THAT(sent, ElementsAre("item_buy_inlevel 10003 10002 -100", "item_buy_inlevel 10003 10003 1",
                                  "item_use 10003 10003 -1", "reward_video 80007 10004 1", "item_use 10004 10004 -1"));
}

TEST_F(LevelCourseTest, LeavingAfterALossKeepsTheStageAndCountsTheTry) {
    EnterLevel(5);
    PlayIntoStalemate();
    Tap("endgame");
    Wait("MRealFailPanel");
    Do("key back");
    WaitForZoo();

    EXPECT_EQ(Count(EItem::GAMESTAGE), 5);
    EnterLevel(5);
    EXPECT_EQ(driver().levelAnalyData().entry_num, 2);
}

TEST_F(LevelCourseTest, QuittingAtAnyMomentOfTheLastBoardsEndPaysNothing) {
    // The three delays put the quit right at the last match and at two later points of the ending.
    for (const double seconds : {0.0, 0.7, 1.4}) {
        SCOPED_TRACE(seconds);
        // The game goes on between rounds, so the events of the round before must be dropped.
        progress.clear();
        EnterLevel(2);
        const int gold = Count(EItem::GOLD);
        const auto [first, second] = player().PlayUpToTargets();
        player().Tap(first);
        player().Tap(second);
        RunSeconds(seconds);
        driver().NotifyGameProgresss(EGameProgresss::Quit);
        driver().EndGame();
        WaitForZoo();
        // Long enough for a victory still under way to show itself, were it not stopped by the
        // quit.
        RunSeconds(4);

        EXPECT_THAT(progress, ElementsAre(Start, EnterFirstLittleLevel, EGameProgresss::Quit));
        EXPECT_EQ(Count(EItem::GOLD), gold);
        EXPECT_EQ(Count(EItem::GAMESTAGE), 2);
        EXPECT_EQ(Time::timeScale(), 1);
    }
    // None of the three rounds may leave a level record, as quitting is neither a win nor a loss
    // here.
    EXPECT_THAT(Sent({"level_id"}), testing::IsEmpty());
}

TEST_F(LevelCourseTest, QuittingOnTheWayToTheNextBoardNeverEntersIt) {
    EnterLevel(kTwoBoardStage);
    MatchTargets();
    // By now the first board is done and the change to the second is under way.
    RunSeconds(2.5);
    OpenQuitPrompt();
    Tap("MQuiteGameTipsPanel/close");
    WaitForZoo();
    RunSeconds(4);
    // An event for entering the second board would come after the quit and be last instead.
    EXPECT_EQ(progress.back(), EGameProgresss::Quit);
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

TEST_F(LevelCourseTest, TheVictoryWaitsBehindTheQuitPrompt) {
    EnterLevel(2);
    MatchTargets();
    OpenQuitPrompt();
    // The prompt holds the ending back, so even after this wait no victory may open.
    RunSeconds(5);
    EXPECT_FALSE(IsOpen("MVictoryPanel"));

    Tap("MQuiteGameTipsPanel/continue");
    Wait("MVictoryPanel");
    EXPECT_EQ(Count(EItem::GAMESTAGE), 3);
}

TEST_F(LevelCourseTest, TheQuitPromptsPauseAndTheBoardsDoNotLiftEachOther) {
    EnterLevel(10);
    Tap("firework");
    OpenQuitPrompt();
    Tap("MQuiteGameTipsPanel/continue");
    // The firework still blocks the board, so closing the prompt must not free it.
    EXPECT_FALSE(player().IsPlayable());
    player().WaitUntilPlayable();

    RunSeconds(1);
    Tap("firework");
    OpenQuitPrompt();
    // This time the firework ends while the prompt is open. The prompt alone must keep the board
    // blocked, and closing it must free the board at once.
    RunSeconds(4);
    EXPECT_FALSE(player().IsPlayable());
    Tap("MQuiteGameTipsPanel/continue");
    EXPECT_TRUE(player().IsPlayable());

    RunSeconds(0.5);
    PlayIntoStalemate();
    OpenQuitPrompt();
    Tap("MQuiteGameTipsPanel/continue");
    // In a stalemate the board blocks itself, and closing the prompt must leave that in place.
    EXPECT_FALSE(player().IsPlayable());

    // Neither pause outlives the level.
    OpenQuitPrompt();
    Tap("MQuiteGameTipsPanel/close");
    WaitForZoo();
    // A pause left over from the level before would keep this one from becoming playable.
    EnterLevel(10);
}

TEST_F(LevelCourseTest, ASoftRestartInTheSlowMotionLeavesNothingOfTheLevel) {
    EnterLevel(2);
    MatchTargets();
    // A scale below 1 marks the slow motion after the last match, the moment at which a restart
    // could leave the game slowed down.
    ASSERT_TRUE(RunUntil([] { return Time::timeScale() < 1; }));
    VLaunchManager::instance()->ReStart(true);
    RunFrames(2);
    ASSERT_TRUE(RunUntil([this] { return CanTap("MFirstLoadingPanel/play"); }));
    V::UIModule().ClosePanel<MFirstLoadingPanel>(true);

    EXPECT_FALSE(driver().IsInGameArea());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Count(EItem::GAMESTAGE), 2);
    // Playing the stage to its end shows that nothing of the interrupted level gets in the way.
    EnterLevel(2);
    player().WinLevel();
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

TEST_F(LevelCourseTest, WithoutItsConstantsALevelIsStillWonForItsBaseRewardAndSaysWhatIsMissing) {
    // The values are cleared in the loaded table itself, before the level reads them.
    for (const int key : {90001, 90009})
        const_cast<ConstanceRowData*>(V::RowData<ConstanceRowData>(key))->value.clear();
    const int base = V::RowData<GamelevelRowData>(10002)->moneyreward;
    EnterLevel(2);
    // Read after entering, so that a price paid for entry does not count.
    const int dollars = Count(EItem::DOLLAR);
    player().WinLevel();

    // Half the base is still added without the constants: a base of 100 would pay 150.
    EXPECT_EQ(Count(EItem::DOLLAR), dollars + base + base / 2);
    EXPECT_TRUE(logs().Contains("The Constance table has no value 90001."));
    EXPECT_TRUE(logs().Contains("The Constance table has no value 90009."));
    Collect();
    EXPECT_EQ(Count(EItem::GAMESTAGE), 3);
}

TEST_F(LevelCourseTest, ALevelWithoutBoardsEndsAtOnceAndASecondStartIsIgnored) {
    // Stage 999 leads to row 10999, which does not exist.
    SetCount(EItem::GAMESTAGE, 999);
    driver().StartGame();
    driver().StartGame();
    RunSeconds(5);
    WaitForZoo();
    // Two calls but a single start: the second comes while the first is still running.
    EXPECT_THAT(progress, ElementsAre(Start));
    EXPECT_TRUE(logs().Contains("关卡 10999 不存在"));
    // The driver must have come back to a state from which a real level can start.
    EnterLevel(1);
}

}  // namespace
}  // namespace Menagerie::MahjPlayGameLogic
