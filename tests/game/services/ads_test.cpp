/*
 * Checks how the game offers, plays, pays for and limits ads. The fixture is itself the player
 * that requests a video, so the game reports each outcome to it and the tests read them from one
 * string. PhoneBridge stands in for the phone: a test lets it play an ad, or keeps it silent and
 * sends the SDK's messages by hand. Limits come from the save, the remote config and the player's
 * segment, so several tests load the game again to see what lasts.
 */
#include "framework/audio/v_audio_module.h"
#include "framework/core/v_launch_manager.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/services/ads/m_ad_records.h"
#include "game/services/ads/m_show_ad_module.h"
#include "game/services/sdk/qorva_ad_call_back.h"
#include "game/services/sdk/qorva_sdk.h"
#include "game/services/sdk/qorva_sdk_util.h"
#include "game/services/segments/m_segment_module.h"
#include "platform/host/application.h"
#include "platform/io/files.h"
#include "platform/services/phone_bridge.h"
#include "tests/game_support/design_events.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {
namespace {

// The remote config calls this placement video_free_cash.
constexpr EVideoADKey kPlacement = EVideoADKey::Main;

class AdsTest : public Testing::LoadedGameTest, public IVideoAdPlayer {
protected:
    EVideoADKey VideoADKey() const override { return kPlacement; }
    std::string GAName() const override { return "mainpage"; }
    // Appends a word instead of setting a flag, so that a second reward or a wrong order shows in
    // the string. The view is counted here, on the reward; a failed video uses up none of the
    // daily limit.
    void OnAdUseSuccessed() override {
        outcomes += "reward ";
        ads().AddPlayVideoADCount(kPlacement);
        V::UIModule().ClosePanel<MDoingPanel>(true);
    }
    void OnAdUseFail() override {
        outcomes += "fail ";
        V::UIModule().ClosePanel<MDoingPanel>(true);
    }

    static MShowADModule& ads() { return M::ShowADModule(); }

    // Sends the events as the phone would, all before the next frame. The frames afterwards let
    // the game act on them before the test looks.
    void SendVideoEvents(std::initializer_list<const char*> events) {
        for (const char* event : events) {
            const Json message = Json::Object{{"ad_adtype", "video"}, {"ad_event", event}};
            PhoneBridge::Current().SendMessage("GetSDKMessage", message.Dump());
        }
        RunFrames(2);
    }

    // The file has to be in place before the load, which is when the game takes up the config.
    void LoadWithRemote(const std::string& json) {
        ASSERT_TRUE(Files::Write(options.dataFolder + "/remote-config.json", json));
        Load();
    }

    /// The level starts, of the next so many, after which an interstitial comes.
    std::vector<int> InterstitialsAmong(int starts) {
        // The count of entered levels goes up before the ad is asked for, as the interval between
        // ads is measured in level starts. The numbers returned begin at 1 with each call.
        PhoneBridge::Current().adReply = Reply::Succeed;
        std::vector<int> shown;
        for (int start = 1; start <= starts; ++start) {
            M::Archive().ADInsertData().AddEnterGameCount();
            if (ads().ShowInterstitialAD()) shown.push_back(start);
        }
        return shown;
    }

    std::string outcomes;
};

TEST_F(AdsTest, AWatchedVideoPaysOnceAndMutesTheGameUntilItCloses) {
    ASSERT_TRUE(ads().IsVideoOffered(*this));
    ads().ShowVideoBehindOverlay(*this);
    ASSERT_TRUE(RunUntil([&] { return CanTap("system/close"); }));
    RunSeconds(1);
    Shot("video_stand_in");
    // Lets the whole ad pass, so that closing it counts as watched. The sound must still be off at
    // its end, because closing is what brings it back.
    RunSeconds(PhoneBridge::kAdSeconds);
    EXPECT_TRUE(V::AudioModule().isMuted());

    Tap("system/close");
    // The video has already paid and closed. The same events once more must not add a second
    // "reward " to the string.
    SendVideoEvents({"onRewarded", "onAdClosed"});
    EXPECT_EQ(outcomes, "reward ");
    EXPECT_FALSE(V::AudioModule().isMuted());
}

TEST_F(AdsTest, AVideosEventsNameItsPlacementUntilItCloses) {
    Testing::DesignEvents events;
    // A silent bridge adds no events of its own, so the list below holds just the request and the
    // four messages.
    PhoneBridge::Current().adReply = Reply::StaySilent;
    ads().ShowQorvaVideo(*this);
    // An event goes out twice while the video is open, with the placement and without. The last
    // click comes after the close, when no placement is current, and gives "Video:Click" alone.
    SendVideoEvents({"onAdShow", "onAdClicked", "onAdClosed", "onAdClicked"});
    EXPECT_THAT(events.paths,
                testing::ElementsAre("Video:mainpage:Tryshow", "Video:Tryshow", "Video:mainpage:Showed", "Video:Showed",
                                     "Video:mainpage:Click", "Video:Click", "Video:Click"));
}

TEST_F(AdsTest, ClosingEarlyPaysNothingUnlessTheRewardComesLate) {
    ads().ShowVideoBehindOverlay(*this);
    ASSERT_TRUE(RunUntil([&] { return CanTap("system/close"); }));
    // Leaves as soon as the ad can be closed, before its seconds are over. Waiting twice its
    // length then shows that no reward follows by itself.
    Do("key back");
    RunSeconds(2 * PhoneBridge::kAdSeconds);
    EXPECT_EQ(outcomes, "fail ");

    // The SDK may report the reward after the close. The first one still pays, the second does
    // not, and the repeated close adds no second "fail ".
    SendVideoEvents({"onAdClosed", "onRewarded", "onRewarded"});
    EXPECT_EQ(outcomes, "fail reward ");
}

TEST_F(AdsTest, ARequestWithNoVideoFailsAndLeavesTheSoundOn) {
    PhoneBridge::Current().hasAdsToShow = false;
    EXPECT_FALSE(ads().IsVideoOffered(*this));
    ads().ShowVideoBehindOverlay(*this);
    RunSeconds(1);

    EXPECT_EQ(outcomes, "fail ");
    EXPECT_FALSE(V::AudioModule().isMuted() || IsOpen("MDoingPanel"));
}

TEST_F(AdsTest, ARewardDoesNotOutliveASoftRestart) {
    // Keeps the request unanswered, so that it is still open when the game restarts. The reward
    // sent afterwards belongs to a request that the restart has dropped.
    PhoneBridge::Current().adReply = Reply::StaySilent;
    ads().ShowQorvaVideo(*this);
    VLaunchManager::instance()->ReStart(true);
    RunSeconds(3);
    SendVideoEvents({"onRewarded"});
    EXPECT_EQ(outcomes, "");
}

TEST_F(AdsTest, DailyAndScoreLimitsHoldUntilTheNextDaysLaunch) {
    // Counts views until the placement is refused. The bound of 100 ends the loop should a limit
    // fail to hold.
    const auto watchAll = [](EVideoADKey key) {
        int views = 0;
        for (; views < 100 && ads().CheckEVideoWatchable(key); ++views) ads().AddPlayVideoADCount(key);
        return views;
    };
    // The order matters, since all placements draw on one score. The first stops at its own daily
    // maximum, the second still gets some views, the third is stopped by the score before its
    // maximum, and the fourth finds nothing left.
    EXPECT_EQ(watchAll(kPlacement), ads().GetMVideoLimit(kPlacement).dailyMax);
    EXPECT_GT(watchAll(EVideoADKey::OpenZoo), 0);
    EXPECT_LT(watchAll(EVideoADKey::InGameProp), ads().GetMVideoLimit(EVideoADKey::InGameProp).dailyMax);
    EXPECT_EQ(watchAll(EVideoADKey::UpProp), 0);

    // Loading again on the same day must keep the counts; a load one day later, 86400 seconds,
    // starts them afresh.
    Load();
    EXPECT_FALSE(ads().CheckEVideoWatchable(kPlacement));
    Do("clock 86400");
    Load();
    EXPECT_TRUE(ads().CheckEVideoWatchable(kPlacement));
    EXPECT_FALSE(ads().CheckEVideoWatchable(static_cast<EVideoADKey>(80099)));
}

TEST_F(AdsTest, AViewWithoutARecordIsCountedAndScoresDoNotWrapAround) {
    MADVideoDataDict& records = M::Archive().adVideoDataDict();
    // With its record deleted, the placement has nothing to count on. The view must create a
    // record that starts at 1.
    records.DelData(records.GetData(static_cast<int>(kPlacement)));
    ads().AddPlayVideoADCount(kPlacement);
    EXPECT_EQ(records.GetData(static_cast<int>(kPlacement))->dailyCount, 1);

    // The score is the largest 32-bit int. Two views make 4294967294, which would wrap around to
    // -2 and pass under the limit. The daily maximum of 50 is far off, so the refusal comes from
    // the score.
    LoadWithRemote(
        R"({"video_free_cash": {"probability": 100, "dailyMax": 50, "score": 2147483647, "segmentId": 1001}})");
    M::Archive().adVideoDataDict().GetData(static_cast<int>(kPlacement))->dailyCount = 2;
    EXPECT_FALSE(ads().CheckEVideoWatchable(kPlacement));
}

TEST_F(AdsTest, ARemoteRecordCountsOnlyInItsOwnSegment) {
    // The player begins outside segment 1002, so these records do not count yet. The broken text
    // for the zoo must leave that placement as it was.
    LoadWithRemote(R"({"video_free_cash": {"dailyMax": 9, "segmentId": 1002}, "video_open_zoo": "{broken",
                       "insert_screen_veteran": {"param": "3~2$50~1", "segmentId": 1002}})");
    EXPECT_TRUE(ads().CheckEVideoWatchable(kPlacement));
    EXPECT_TRUE(ads().CheckEVideoWatchable(EVideoADKey::OpenZoo));

    // Adds 39 to stage 1. At stage 40 the player moves to segment 1002 and its records take
    // effect: a daily maximum of 9, and an interstitial at every second start, 2 and 4 of the
    // five.
    Do("item 90003 39");
    RunFrames();
    EXPECT_EQ(M::SegmentModule().GetPlayerSegmentConfigKey(), 1002);
    EXPECT_EQ(ads().GetMVideoLimit(kPlacement).dailyMax, 9);
    EXPECT_FALSE(ads().CheckEVideoWatchable(kPlacement));
    EXPECT_THAT(InterstitialsAmong(5), testing::ElementsAre(2, 4));
}

TEST_F(AdsTest, InterstitialsSpareTheFirstTenLevelsAndStayRare) {
    // Stage 1 plus 10 is 11, where 14 starts still bring no interstitial. Four stages later one
    // comes at the first start and the next ten starts after it.
    Do("item 90003 10");
    EXPECT_THAT(InterstitialsAmong(14), testing::IsEmpty());
    Do("item 90003 4");
    EXPECT_THAT(InterstitialsAmong(12), testing::ElementsAre(1, 11));
}

TEST_F(AdsTest, MalformedMessagesAreDropped) {
    int taskRewards = 0;
    QorvaAdCallBack::Current().OnGetTaskRewardsCallBack.Subscribe(*this,
                                                                  [&](auto&, int count) { taskRewards += count; });
    // Goes to three methods in turn. None of the seven is a message that GetSDKMessage accepts, so
    // it logs seven errors. As a task reward just "coins,5" holds: "coins,x" has no number and
    // "a,1,2" has a part too many.
    for (const char* text : {"", "null", "[]", "{\"ad_event\": 3}", "coins,x", "a,1,2", "coins,5"}) {
        for (const char* method : {"GetSDKMessage", "GetTaskRewardsCallBack", "GetExitListenerCallBack"}) {
            PhoneBridge::Current().SendMessage(method, text);
        }
    }
    RunFrames();
    EXPECT_EQ(logs().Count("GetSDKMessage 传入的参数有误"), 7);
    EXPECT_EQ(taskRewards, 5);
    // The key ends at the first equals sign, so the value keeps the second. Spaces around both are
    // cut and the text between the braces is skipped.
    EXPECT_EQ(QorvaSDKUtil::ParseOnlineConfig("{a=1}x{ b = 2=3 }", "b"), "2=3");
}

TEST_F(AdsTest, OffAPhoneTheBridgeIsInertAndOnOneExitSavesAndQuits) {
    // The callback sets the bridge before the game starts, so the game never sees a phone in this
    // run.
    Load([] { PhoneBridge::Current().isOnPhone = false; });
    EXPECT_FALSE(ads().IsVideoOffered(*this));
    EXPECT_EQ(QorvaSDKUtil::GetGeo(), "");

    Load();
    Do("item 10001 7");
    // Holds the items with the 7 just added. The load after the exit must bring back the same
    // ones, which needs them to be in the save by then.
    const Json before = Do("save")["save"]["_itemDict"];
    QorvaSdk::Instance()->Exit();
    RunFrames(2);
    EXPECT_TRUE(Application::isQuitRequested());
    Load();
    EXPECT_EQ(Do("save")["save"]["_itemDict"], before);
}

}  // namespace
}  // namespace Menagerie
