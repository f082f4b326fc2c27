/*
 * Checks what the game reports about play, player and purchases. StatisticsTest launches the game
 * against a backend server inside the test; records wait in the save's log cache until they are
 * delivered, so the tests drain it and then read what the server received. ReportingTest works on
 * the loaded game as shipped, without an endpoint, and collects the attribution tokens that pass
 * through the service journal.
 */
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/save/m_completed_purchase.h"
#include "game/services/analytics/m_adjust_analysis.h"
#include "game/services/segments/m_segment_module.h"
#include "game/services/statistics/m_hopper_event.h"
#include "game/services/statistics/m_operate_event_record.h"
#include "game/services/statistics/m_statistics_module.h"
#include "platform/host/application.h"
#include "platform/io/files.h"
#include "platform/services/service_journal.h"
#include "tests/game_support/loaded_game_test.h"
#include "tools/backend/server.h"

namespace Menagerie {
namespace {

using Backend::StatisticsRecord;
using testing::ElementsAre;

class StatisticsTest : public Testing::DriveTest {
protected:
    void LaunchReporting() {
        // The game joins project and endpoint into this host, "zoo" and "logs.invalid", and the
        // redirect leads it to the local server. Both settings have to match it.
        options.redirects = {"https://zoo.logs.invalid=" + server.url()};
        // The settings must be there before the game starts. Without them nothing is queued, as
        // the first ReportingTest shows.
        Launch([] {
            Application::settings().Set("statistics_project", "zoo");
            Application::settings().Set("statistics_endpoint", "logs.invalid");
        });
        Wait("MFirstLoadingPanel");
    }

    // A record stays in the cache until the server has taken it, so an empty cache means that all
    // have arrived. Call this before reading the server's list.
    void Drain() {
        ASSERT_TRUE(RunUntil([] { return M::Archive().logCacheList().empty(); }));
    }

    // Frames until the next attempt to send; failures make it longer.
    static int interval() { return MStatisticsModule::ModuleInstance().nextIntervalFrame(); }

    Backend::Server server;
};

TEST_F(StatisticsTest, AFirstLaunchPlayAndAnItemChangeArriveInOrder) {
    LaunchReporting();
    Tap("play");
    M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(EItem::DOLLAR, -20, EResourcePointKey::level_entry, 7);
    MHopperEvent::SendHopper(MHopperEvent::kPlayPressed);
    Drain();

    // Read once after the drain. The first record has to describe the user, ahead of anything that
    // user does.
    const std::vector<StatisticsRecord> all = server.statistics();
    EXPECT_EQ(all.at(0)["data_type"], "user");
    EXPECT_EQ(all[0]["game_id"], "zoo");
    std::vector<StatisticsRecord> others;
    // User records can come between the others as more becomes known. Without them the places are
    // fixed: 0 is the session, 1 the press on play, 2 the item change.
    std::ranges::copy_if(all, std::back_inserter(others), [](const auto& each) { return each["data_type"] != "user"; });
    // Ends the test here if a record is missing, since the lines below index into the list.
    ASSERT_EQ(others.size(), 3u);
    EXPECT_EQ(others[0]["event_type"], "Session");
    EXPECT_EQ(others[1]["hopper_param"], "press_play");
    EXPECT_EQ(others[1]["country"], "US");
    EXPECT_EQ(others[1]["user_group"], "newcomer");
    using testing::Pair;
    // Compares the whole record, so a field that is added, lost or moved fails too. The -20 and
    // the 7 come from the call above.
    EXPECT_THAT(others[2].fields,
                ElementsAre(Pair("resource_event", "level_entry"), Pair("parameter", "7"), Pair("currency_id", "10002"),
                            Pair("amount", "-20"), Pair("main_level_progress", "1"),
                            Pair("current_version", Application::version()),
                            Pair("user_id", Application::installationId()), Pair("data_type", "resources")));
}

TEST_F(StatisticsTest, WhatIsUnknownAtLaunchFollowsWhenItArrives) {
    LaunchReporting();
    // Takes the country away after the launch and before the game has loaded, so that the segment
    // starts without one and holds 0 for it.
    Application::device().country = "";
    std::vector<std::string> properties;
    ServiceJournal::Current().onRecord.Subscribe(*this, [&](const Json& record) {
        if (record["kind"] == Json("user_property")) properties.push_back(record["value"].AsString());
    });
    ASSERT_TRUE(RunUntil([&] { return CanTap("play"); }));
    EXPECT_EQ(M::Archive().playerSegment().GetSegmentDimensions().ValueOr(MPlayerSegment::country), 0);

    // A lower-case code has to be understood as well: "de" gives the property "europe" below.
    Application::device().country = "de";
    RunSeconds(32);  // The user properties and the instance id wait half a minute.
    Drain();
    EXPECT_THAT(properties, ElementsAre("none", "europe", "organic", "early", "first_day"));
    // The three facts may arrive in different user records, so each key is looked for in all of
    // them.
    for (const char* key : {"country", "network_name", "analytics_id"}) {
        EXPECT_TRUE(std::ranges::any_of(server.statistics(), [&](const StatisticsRecord& record) {
            return record["data_type"] == "user" && !record[key].empty();
        })) << key;
    }
}

TEST_F(StatisticsTest, FailuresBackOffAndUnsentRecordsSurviveARestart) {
    // Three requests fail and the fourth succeeds. So the interval doubles three times, from 4 to
    // 32, and the success sets it back to 4.
    server.AddFault("/track", {.times = 3});
    LaunchReporting();
    std::vector<int> intervals{4};
    ASSERT_TRUE(RunUntil([&] {
        // Notes changes alone, as the interval keeps its value for many frames. Five entries cover
        // the whole way up and back.
        if (interval() != intervals.back()) intervals.push_back(interval());
        return intervals.size() == 5;
    }));
    EXPECT_THAT(intervals, ElementsAre(4, 8, 16, 32, 4));

    RunSeconds(3);
    // Without a number of times the fault lasts until it is cleared. The record with 77 cannot get
    // out before the game quits and has to come from the save.
    server.AddFault("/track", {});
    MStatisticsModule::ModuleInstance().SendDailyTaskShowEvent(77);
    Quit();
    server.ClearFaults();
    LaunchReporting();
    Drain();
    // Exactly one: 0 would mean that the restart lost the record, 2 that it was sent twice.
    EXPECT_EQ(std::ranges::count_if(server.statistics(), [](auto& each) { return each["daily_task_show"] == "77"; }),
              1);
}

TEST_F(StatisticsTest, TheLogNeverShowsAnAccountId) {
    LaunchReporting();
    Tap("play");
    // Empties the cache before the fault is set, so that the one failing request is the one that
    // carries the account id.
    Drain();
    server.AddFault("/track", {.times = 1});
    M::Archive().BindAccountInfo("facebook", "secret4711");
    RunFrames();
    Drain();

    // The retry delivers the id in full, while the logged failure must leave it out. Checking that
    // the failure was logged keeps the last line from passing on an empty log.
    EXPECT_EQ(server.statistics().back()["bind_platform_id"], "secret4711");
    EXPECT_TRUE(logs().Contains("发送数据失败"));
    EXPECT_FALSE(logs().Contains("secret4711"));
}

class ReportingTest : public Testing::LoadedGameTest {
protected:
    // Subscribes after the load, so tokens sent while the game starts are not in the list. Journal
    // records without a token are passed over.
    void SetUp() override {
        Load();
        ServiceJournal::Current().onRecord.Subscribe(*this, [this](const Json& record) {
            if (record["token"].isString()) tokens.push_back(record["token"].AsString());
        });
    }

    std::vector<std::string> tokens;
};

TEST_F(ReportingTest, AsShippedNothingIsQueuedAndTheKnownCountryReachesTheSegment) {
    EXPECT_THAT(M::Archive().logCacheList(), testing::IsEmpty());
    EXPECT_EQ(M::Archive().playerSegment().GetSegmentDimensions().ValueOr(MPlayerSegment::country), 201);

    // A country code that is not known leaves the dimension at 201.
    Load([] { Application::device().country = "ZZ"; });
    EXPECT_EQ(M::Archive().playerSegment().GetSegmentDimensions().ValueOr(MPlayerSegment::country), 201);
}

TEST_F(ReportingTest, EveryAttributionEventHasATokenOfItsOwn) {
    using namespace MAdjustAnalysis;
    // Gathers the single tokens and those of all milestone tables. A token used twice would count
    // two different events as one.
    std::vector<std::string> all{WatchADToken(),
                                 WatchADandClickToken(),
                                 AdLtvToken(),
                                 LoginFBToken(),
                                 OPEN_SHOP_COUNT_Token(),
                                 TokenOf(EAnalysisToken::HadPayPlayer),
                                 TokenOf(EAnalysisToken::HadPayPlayerOfDay)};
    for (const TokenDict& milestones :
         {PayMoney2TokenDict(), UsePropItem2TokenDict(), PlayTime2TokenDict(), WatchADDaily2TokenDict(),
          ClickADDaily2TokenDict(), GameStageDaily2TokenDict(), LoginDayCount2TokenDict()}) {
        for (const auto& [milestone, token] : milestones) all.push_back(token);
    }
    for (const std::string& token : all) EXPECT_THAT(token, testing::MatchesRegex("[a-z0-9]{6}"));
    // Sorting brings equal tokens side by side, which is where adjacent_find looks for them.
    std::ranges::sort(all);
    EXPECT_EQ(std::ranges::adjacent_find(all), all.end());
}

TEST_F(ReportingTest, MilestonesAreSentOnceAndInOrder) {
    using namespace MAdjustAnalysis;
    MOperateEventRecord& record = M::Archive().operateEventRecord();
    // One step of 2000 passes two milestones, and both are sent, the lower first. The next second
    // brings the total to 2001 and must not send them again.
    record.AddAllPlayTime(2000);
    record.AddAllPlayTime(1);
    // Interstitials and videos share a daily count: one of each makes 2, the milestone expected
    // below.
    record.AddWatchInsertCountDaily();
    record.AddWatchVideoCountDaily();
    // Goes on past the milestone for opening the shop, whose token must still come a single time.
    for (int i = 0; i < 7; ++i) {
        record.AddPlayerOpenShopCount();
        record.AddAllOpenShopCount();
    }
    // Stage 1 plus 9 reaches the milestone of 10.
    Do("item 90003 9");
    EXPECT_THAT(tokens, ElementsAre(PlayTime2TokenDict()[1500], PlayTime2TokenDict()[1800], WatchADDaily2TokenDict()[2],
                                    OPEN_SHOP_COUNT_Token(), GameStageDaily2TokenDict()[10]));
}

TEST_F(ReportingTest, APurchaseIsReportedInWholeCentsWithoutItsReceiptAndCountsFromTheNextLaunch) {
    using namespace MAdjustAnalysis;
    // As a float, 4.99 lies slightly below its value, so the cents must be rounded: cutting off
    // 498.99997 would report 498 instead of 499.
    const MCompletedPurchase purchase{.usdPrice = 4.99f, .eventName = "cash", .receipt = "proof", .signature = "seal"};
    M::Archive().OnPurchaseCompleted(purchase);
    // The second purchase brings the total to 9.98, past the milestone of 5. The two tokens for
    // having paid must not come again.
    M::Archive().OnPurchaseCompleted(purchase);
    EXPECT_THAT(tokens, ElementsAre(TokenOf(EAnalysisToken::HadPayPlayerOfDay), TokenOf(EAnalysisToken::HadPayPlayer),
                                    PayMoney2TokenDict()[5]));

    using testing::HasSubstr, testing::Not;
    EXPECT_THAT(*Files::Read(options.dataFolder + "/analytics.jsonl"),
                AllOf(HasSubstr("\"amount\":499"), HasSubstr("Shop:cash:Purchased"), Not(HasSubstr("proof")),
                      Not(HasSubstr("seal"))));

    // A new level makes no difference to the segment yet. It takes the next load for the purchases
    // to move the player from 1001 to 1003.
    Do("item 90003 1");
    RunFrames();
    EXPECT_EQ(M::SegmentModule().GetPlayerSegmentConfigKey(), 1001);
    Load();
    EXPECT_EQ(M::SegmentModule().GetPlayerSegmentConfigKey(), 1003);
}

}  // namespace
}  // namespace Menagerie
