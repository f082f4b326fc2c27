/*
 * Runs the statistics module inside a launched framework and checks what it queues and what a
 * local server receives. Records travel from a Send call into the archive's log list as query
 * strings, leave from there for the server, and are gone from the list once it has accepted them.
 * The tests therefore look at three things: the list, the server's requests and records, and the
 * interval in frames until the next turn. Faults and saved preferences have to be set before
 * Start, because the launch itself already reads the save and queues records.
 */
#include <chrono>
#include <thread>

#include "framework/core/e_player_prefs.h"
#include "framework/save/v_archive_module.h"
#include "framework/statistics/v_statistics_module.h"
#include "framework/statistics/v_statistics_setting.h"
#include "platform/core/fields.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/host/application.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"
#include "platform/io/url.h"
#include "platform/scene/node.h"
#include "platform/services/analytics.h"
#include "tests/framework/support/framework_test.h"
#include "tools/backend/server.h"

namespace Trelix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Fields = std::vector<std::pair<std::string, std::string>>;

class StatisticsModuleTest : public Testing::FrameworkTest {
protected:
    // The module is added through the hook, so a launch after RestartRuntime gets a fresh one as
    // well.
    StatisticsModuleTest() {
        addModules = [](VEntry& entry) { entry.AddModule(Make<VStatisticsModule>()); };
    }

    /// With `project` empty the settings are invalid, as they are when the game ships. Unpaced, as in a window, the
    /// frame loop goes on whatever the network does.
    void Start(const std::string& project, bool isPaced = true) {
        Application::settings().Set("statistics_project", project);
        Application::settings().Set("statistics_endpoint", "logs.invalid");
        Network::Current().Redirect("https://" + project + ".logs.invalid", _server.url());
        Network::Current().SetPaced(isPaced);
        Node::Create("statistics")->Add<VStatisticsSetting>();
        Launch();
    }

    static VStatisticsModule& statistics() { return *V::Module<VStatisticsModule>(); }
    // A reference to the archive's own list, so that clear() on it really discards the waiting
    // records.
    static std::vector<std::string>& queue() { return V::ArchiveModule().logCacheList(); }

    /// The queued records, those of the user left out, each with its fields in the order in which they will be sent.
    static std::vector<Fields> QueuedRecords() {
        std::vector<Fields> records;
        for (const std::string& query : queue()) {
            Fields& fields = records.emplace_back();
            // Each record begins with a separator, which substr(1) drops:
            // "&level=3&data_type=event" gives the pairs level=3 and data_type=event. An empty
            // record would make substr throw.
            for (const std::string& pair : Text::Split(query.substr(1), '&')) {
                // Names and values are unescaped only after the split, so an escaped '&' or '='
                // within a value does not divide it.
                const std::size_t sign = pair.find('=');
                fields.emplace_back(Url::Unescape(pair.substr(0, sign)), Url::Unescape(pair.substr(sign + 1)));
            }
            // The type is known only once the fields are read, so the record is built in place and
            // taken off again. The reference to its fields is dead after that.
            if (std::ranges::count(fields, std::pair<std::string, std::string>("data_type", "user")) > 0)
                records.pop_back();
        }
        return records;
    }

    Backend::Server _server;
};

// The server refuses every record in these two, so that what is queued stays there.
TEST_F(StatisticsModuleTest, RecordsWaitForTheGamesValuesAndTheBuiltInOnesWin) {
    _server.AddFault("/track", {});
    Start("zoo");
    // The launch has opened the gates of the registered one.
    const auto early = Make<VStatisticsModule>();
    // This second instance is initialised but has been given no common values yet, so its events
    // and resources are held back.
    early->Initialize();
    // Drops what the launch has queued, so that the indices below count only this instance's
    // records.
    queue().clear();
    // Both fields collide on purpose: user_id with a built-in value, level with a common value
    // given later.
    early->SendEventData("level", {{"user_id", "forged"}, {"level", "3"}});
    early->SendResourceData({{"coins", "5"}});
    early->SendSessionStartEvent();
    ASSERT_EQ(QueuedRecords().size(), 1u) << "only the session goes at once";

    // Each of the two calls releases the kind of record that waited for it, which puts the event
    // at index 1 and the resources at index 2, behind the session's record.
    early->FillEventCommonValue({{"level", "game's"}, {"country", "US"}});
    early->FillResourceCommonValue();
    const std::string& userId = SessionAnalytics::Current().userId();
    const std::vector<Fields> records = QueuedRecords();
    ASSERT_EQ(records.size(), 3u);
    // A name keeps the place where it first appeared and takes the value of the strongest source.
    // The event's forged user_id becomes the real one in first place, and level turns from "3"
    // into "game's" in second place, ahead of country, which only the common values have.
    EXPECT_THAT(records[1], ElementsAre(Pair("user_id", userId), Pair("level", "game's"), Pair("country", "US"),
                                        Pair("game_id", "zoo"), Pair("current_version", Application::version()),
                                        Pair("first_version", Application::version()), Pair("os_name", "Linux"),
                                        Pair("data_type", "event"), Pair("event_type", "level")));
    // Resources get the user's id and their type, but none of the event's common values such as
    // country.
    EXPECT_THAT(records[2], ElementsAre(Pair("coins", "5"), Pair("user_id", userId), Pair("data_type", "resources")));
}

TEST_F(StatisticsModuleTest, AUserPropertyThatGainsAValueSendsTheUserRecordOnce) {
    _server.AddFault("/track", {});
    Start("zoo");
    // Frames run before the list is cleared, so that what the launch queues during them is not
    // counted below.
    RunFrames();
    queue().clear();
    const auto userRecords = [] {
        // A user record is told by its end, because data_type is the last field written.
        return std::ranges::count_if(queue(), [](const std::string& each) { return each.ends_with("=user"); });
    };

    // Only the middle call gives the property a value. The last one, with its flag set, leaves
    // "de" standing, as the record shows, and the three calls together make one record.
    statistics().SendUserData("country", "", true);
    statistics().SendUserData("country", "de");
    statistics().SendUserData("country", "", true);
    RunFrames();
    EXPECT_EQ(userRecords(), 1);
    // The separators on both sides make this match the whole field, not merely the start of a
    // longer value.
    EXPECT_THAT(queue().back(), testing::HasSubstr("&country=de&"));

    // Without the flag the empty value does replace "de", but losing a value is no reason to send
    // at once.
    statistics().SendUserData("country", "");
    RunFrames();
    EXPECT_EQ(userRecords(), 1) << "a change alone waits for a pause";
    Application::SetPaused(true);
    RunFrames();
    EXPECT_EQ(userRecords(), 2);
    EXPECT_THAT(queue().back(), testing::HasSubstr("&country=&"));
}

TEST_F(StatisticsModuleTest, AKeySavedTwiceGoesOutInItsFirstPlaceWithItsLastValueAndASetChangesItsFirstPair) {
    // More pairs than a record compares in turn, so that they are looked up through its index.
    std::vector<std::string> keys, values;
    // Forty pairs, k0=v0 to k39=v39, followed by a second k1 at index 40.
    for (int i = 0; i < 40; ++i) keys.push_back(fmt::format("k{}", i)), values.push_back(fmt::format("v{}", i));
    keys.push_back("k1"), values.push_back("again");
    Json save = Json::Object{};
    save.Set("_userPropertiesKeyList", ToJson(keys));
    save.Set("_userPropertiesValueList", ToJson(values));
    // The save is put in place before Start, because the archive is read during the launch.
    Prefs().SetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2, save.Dump());
    _server.AddFault("/track", {});
    Start("zoo");

    const auto sent = std::ranges::find_if(queue(), [](const std::string& each) { return each.ends_with("=user"); });
    ASSERT_NE(sent, queue().end()) << "a version's first launch sends the user's record";
    const std::vector<std::string> pairs = Text::Split(sent->substr(1), '&');
    // The later value of k1 moves up to index 1, where the key first stood, and the pair at index
    // 40 is not sent separately.
    EXPECT_THAT(std::vector(pairs.begin(), pairs.begin() + 3), ElementsAre("k0=v0", "k1=again", "k2=v2"));
    EXPECT_EQ(std::ranges::count_if(pairs, [](const std::string& pair) { return pair.starts_with("k1="); }), 1);

    // k1 exists, so its pair at index 1 is changed. k40 is new and is appended once, at index 41,
    // where the second call then finds it.
    statistics().SendUserData("k1", "set");
    statistics().SendUserData("k40", "new");
    statistics().SendUserData("k40", "newer");
    std::vector<std::string>& savedKeys = V::ArchiveModule().userPropertiesKeyList();
    std::vector<std::string>& savedValues = V::ArchiveModule().userPropertiesValueList();
    ASSERT_EQ(savedKeys.back(), "k40");
    EXPECT_EQ(std::ranges::count(savedKeys, "k40"), 1);
    EXPECT_EQ(savedValues.back(), "newer");
    EXPECT_EQ(savedValues[1], "set");
    EXPECT_EQ(savedValues[40], "again") << "the save is written back as it was read";
}

TEST_F(StatisticsModuleTest, WithoutValidSettingsNothingIsQueuedOrSent) {
    // A record from an earlier run is already waiting, which shows that invalid settings also keep
    // old records from being sent or dropped.
    Prefs().SetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2, R"({"_logCacheList": ["&old=1"]})");
    Start("");
    statistics().SendEventData("level", {{"level", "3"}});
    statistics().SendResourceData({{"coins", "5"}});
    statistics().FillEventCommonValue("country", "US");
    statistics().FillResourceCommonValue();
    statistics().SendUserData("country", "de");
    statistics().SendUserDataImmediately();
    // Enough for 15 turns of the 4 frames that follow a success, had the module been sending.
    RunFrames(60);

    EXPECT_THAT(queue(), ElementsAre("&old=1"));
    EXPECT_THAT(_server.requests(), IsEmpty());
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(StatisticsModuleTest, ALongAnswerDoesNotFailItsRecordNorHaveItSentAgain) {
    // Without a length, so that it is only known to be long once more than that has come.
    _server.AddFault("/track", {.kind = Backend::Fault::Kind::Flood, .bytes = std::uint64_t{1} << 20});
    Start("zoo");
    statistics().SendEventData("level", {{"level", "3"}});
    // An empty list means that the records were taken as delivered despite the long answer.
    ASSERT_TRUE(RunUntil([&] { return queue().empty(); }, 1'000));
    // Goes on well past the next turns, so that a record sent a second time would show up in the
    // counts below.
    RunFrames(600);

    const std::vector<Backend::StatisticsRecord> sent = _server.statistics();
    EXPECT_EQ(std::ranges::count_if(sent, [](const auto& each) { return each["event_type"] == "level"; }), 1);
    EXPECT_EQ(_server.requests().size(), sent.size()) << "each record once";
    // An interval of 4 shows that no failure was counted, since failures lengthen it.
    EXPECT_EQ(statistics().nextIntervalFrame(), 4);
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(StatisticsModuleTest, FailuresBackOffUpTo4096FramesAndWhatIsUnsentOutlivesARestart) {
    _server.AddFault("/track", {});
    Start("zoo");
    std::vector<int> intervals{statistics().nextIntervalFrame()};
    // Keeps each change of the interval rather than each frame's value, so the list can be
    // compared with a plain row of doublings.
    const auto note = [&] {
        if (statistics().nextIntervalFrame() != intervals.back()) intervals.push_back(statistics().nextIntervalFrame());
    };
    // From 4, the intervals below 4096 add up to 4092 frames, so the limit leaves room for several
    // turns at each length.
    ASSERT_TRUE(RunUntil([&] { return note(), intervals.back() == 4096; }, 20'000));
    const std::size_t failures = _server.requests().size();
    // The next turn comes within 4096 frames, and each send reaches the server in the frame after it. The turn after
    // takes the failure, and the one after that sends again.
    ASSERT_TRUE(RunUntil([&] { return note(), _server.requests().size() > failures + 1; }, 3 * 4096 + 1));
    // Starting at 4 this gives 4, 8, 16 and so on up to 4096, eleven values. The start must be
    // above zero for the loop to end.
    std::vector<int> doubling{intervals.front()};
    while (doubling.back() < 4096) doubling.push_back(doubling.back() * 2);
    EXPECT_EQ(intervals, doubling) << "nor does it grow any further";

    statistics().SendEventData("before_restart", {});
    Application::SetPaused(true);  // Which writes the save.
    RestartRuntime();
    // The server belongs to the fixture and outlives the restart along with its faults, so they
    // have to be lifted before the second launch.
    _server.ClearFaults();
    Start("zoo");
    ASSERT_TRUE(RunUntil([&] { return queue().empty(); }, 1'000));
    EXPECT_EQ(statistics().nextIntervalFrame(), 4);

    const std::vector<Backend::StatisticsRecord> sent = _server.statistics();
    // The first launch's user record was queued before the event, and it is also delivered before
    // it.
    EXPECT_EQ(sent.at(0)["data_type"], "user") << "the oldest first";
    EXPECT_EQ(std::ranges::count_if(sent, [](const auto& each) { return each["event_type"] == "before_restart"; }), 1);
}

TEST_F(StatisticsModuleTest, InAWindowAServerBackAfterALongOutageGetsTheQueueWithinThreeLongestIntervals) {
    constexpr int kLongestInterval = 4096;
    // Twelve refusals are more than the ten doublings that lead from 4 to 4096, so the interval
    // stands at its longest when they run out. From then on the second fault applies, and answers
    // come 40 milliseconds late.
    _server.AddFault("/track", {.times = 12});
    _server.AddFault("/track", {.kind = Backend::Fault::Kind::Late, .delay = std::chrono::milliseconds(40)});
    Start("zoo", false);
    statistics().SendEventData("during_outage", {});
    // Failures are counted by the error that the module logs for each.
    const auto failures = [this] { return logs().Count("发送数据失败"); };
    ASSERT_TRUE(RunUntil([&] { return failures() == 12; }, 100'000));
    ASSERT_EQ(statistics().nextIntervalFrame(), kLongestInterval);
    // Taken before the server recovers, as the number of records that must arrive.
    const std::size_t queued = queue().size();

    // Frames that take some real time, as a window's do, so that the server's answer can come within an interval.
    int frames = 0;
    for (; frames < 3 * kLongestInterval && !queue().empty(); ++frames) {
        // At 100 microseconds or more a frame, an answer that is 40 milliseconds late takes at
        // most about 400 frames, well within an interval of 4096. Without the sleep, unpaced
        // frames could use up the interval before the answer is there.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        RunFrames(1);
    }
    EXPECT_THAT(queue(), IsEmpty()) << "after " << frames << " frames";
    // Still twelve, so a late answer was not taken for a failure.
    EXPECT_EQ(failures(), 12);
    EXPECT_EQ(statistics().nextIntervalFrame(), 4);
    EXPECT_EQ(_server.statistics().size(), queued) << "each record once";
    // Twelve refused requests, then exactly one for each queued record.
    EXPECT_EQ(_server.requests().size(), 12 + queued);
    EXPECT_EQ(
        std::ranges::count_if(_server.statistics(), [](auto& each) { return each["event_type"] == "during_outage"; }),
        1);
}

TEST_F(StatisticsModuleTest, ARunOfflineQueuesNoMoreThanTheNewestRecords) {
    _server.AddFault("/track", {});
    Start("zoo");
    constexpr int kMost = VArchiveModule::kMostCachedLogs;
    // The numbers run from 0 to kMost + 9, ten more than fit.
    for (int i = 0; i < kMost + 10; ++i) statistics().SendEventData("offline", {{"n", std::to_string(i)}});
    RunFrames(8);

    ASSERT_EQ(std::ssize(queue()), kMost);
    const std::vector<Fields> records = QueuedRecords();
    using Field = std::pair<std::string, std::string>;
    // Numbers 0 to 9 have made way, and so has everything that the launch queued before them,
    // because the oldest records go first.
    EXPECT_EQ(records.front().front(), Field("n", "10"));
    EXPECT_EQ(records.back().front(), Field("n", std::to_string(kMost + 9)));
    // One warning covers the whole run, however many records are dropped.
    EXPECT_THAT(logs().Take(LogLevel::Warning), ElementsAre(testing::StartsWith("_logCacheList holds 5001 records")));
}

}  // namespace
}  // namespace Trelix
