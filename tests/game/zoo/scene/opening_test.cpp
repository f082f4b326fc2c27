/*
 * Follows an opening of the zoo from the panel's buttons through the show to the payment,
 * including waits, videos and interruptions. The tests measure income with earned(), the dollars
 * gained since the count stored in SetUp or OpenOnce. The income arrives after the show and not on
 * the tap, so a test has to let seconds run before it checks. Videos are answered by the phone
 * bridge, which SetUp sets to succeed.
 */
#include "framework/core/v_config.h"
#include "game/zoo/ui/m_open_zoo_panel.h"
#include "platform/services/phone_bridge.h"
#include "platform/ui/label.h"
#include "tests/game/zoo/scene/park_test.h"

namespace Testing {
namespace {

constexpr int kIncome = 200;

class OpeningTest : public ParkTest {
protected:
    void SetUp() override {
        ParkTest::SetUp();
        _dollarsAtStart = Count(EItem::DOLLAR);
        PhoneBridge::Current().adReply = Reply::Succeed;
    }

    int earned() const { return Count(EItem::DOLLAR) - _dollarsAtStart; }

    void ShowPanel() {
        MOpenZooPanel::OpenWithCurrencyBar();
        Wait("MOpenZooPanel");
        RunSeconds(0.7);
    }

    /// After that the videos are on offer.
    void OpenOnce() {
        ASSERT_TRUE(record().DataBusiness(false) && record().UIBusiness());
        // Takes the count anew, so that whatever this first round paid stays out of earned().
        _dollarsAtStart = Count(EItem::DOLLAR);
    }

private:
    int _dollarsAtStart = 0;
};

TEST_F(OpeningTest, TheOpenButtonPaysAfterTheShowAndThenCountsDown) {
    ShowPanel();
    Shot("open_zoo");
    EXPECT_TRUE(Shows("200") && Shows("220"));
    EXPECT_FALSE(CanTap("MOpenZooPanel/video"));
    Tap("MOpenZooPanel/open");
    RunSeconds(1.8);
    Shot("opening_show");
    EXPECT_EQ(earned(), 0);
    RunSeconds(3);
    EXPECT_EQ(earned(), kIncome);

    ShowPanel();
    // Matches by containment, so any time from 00:04:50 to 00:04:59 will do and the frames already
    // run don't matter.
    EXPECT_TRUE(Shows("00:04:5"));
    Tap("MOpenZooPanel/open");
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("just yet"));

    // Less than five minutes are left on the countdown, so a step of 300 passes its end.
    Do("clock 300");
    RunSeconds(0.6);
    EXPECT_TRUE(Shows("Open the zoo"));
    Do("key back");
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen("MOpenZooPanel"));
    EXPECT_EQ(earned(), kIncome);
}

TEST_F(OpeningTest, TheIncomeIsPaidOnceHoweverTheShowIsCutShort) {
    // Each pair holds the seconds that the show runs and the act that then cuts it short. The
    // order counts: the fifth entry deletes the gate, and the sixth relies on it still being gone.
    const std::vector<std::pair<double, std::function<void()>>> interruptions{
        {0.1,
         [] {
             zoo().TweenCameraFocus({20, 0, 20}, 0);
         }},
        {1.5, [] { zoo().PlayFirstCameraAnimation(); }},
        {0.1, [] { zoo().StartMahjong(); }},
        {0.1, [this] { Load(); }},
        {0.1, [] { zoo().DeleteBuildingModel(*zoo().doorBuildingModel()->data()); }},
        {0.1, [] {}},  // With no gate from the start.
    };
    int openings = 0;
    for (const auto& [seconds, interrupt] : interruptions) {
        // Undoes what the round before may have left: a mahjong level, a moved camera and a wait
        // that has not run out.
        zoo().ExitMahjong();
        LookAt({5, 0, 5});
        Do("clock 301");
        ASSERT_TRUE(zoo().OpenZoo(false)) << openings;
        RunSeconds(seconds);
        interrupt();
        RunSeconds(3);
        // Raises the count before multiplying, so the third round expects 3 * 200 = 600 in all.
        // The next line relies on the raised count.
        EXPECT_EQ(earned(), ++openings * kIncome);
        EXPECT_EQ(record().heapOpenZooCount(), openings);
    }
}

TEST_F(OpeningTest, OneVideoSkipsTheWaitAndAnotherDoublesTheIncome) {
    OpenOnce();
    ShowPanel();
    Shot("open_zoo_skip");
    Tap("MOpenZooPanel/video");
    Wait("MDayAndNightPanel");
    RunSeconds(0.4);
    Shot("day");
    RunSeconds(0.6);
    Shot("night");
    ASSERT_TRUE(RunUntil([this] { return !IsOpen("MDayAndNightPanel"); }));
    RunSeconds(1);
    Shot("open_zoo_vip");
    EXPECT_TRUE(Shows("Open the zoo") && Shows("VIP"));

    Tap("MOpenZooPanel/video");
    // A recorded income shows that the video is over and the opening has begun, so the seconds for
    // the next shot are counted from here.
    ASSERT_TRUE(RunUntil([] { return record().lastBussinessIncomings() > 0; }));
    RunSeconds(2.2);
    Shot("opening_show_vip");
    RunSeconds(3);
    EXPECT_EQ(earned(), 2 * kIncome);
    EXPECT_FALSE(IsOpen("MOpenZooPanel") || IsOpen("MDoingPanel"));
}

TEST_F(OpeningTest, EveryTextFitsInTheLongestLanguagesAndTheTwoButtonsReadAtOneSize) {
    const auto captionSize = [](std::string_view name) {
        return V::Panel<MOpenZooPanel>()->gameobject()->FindDeep(name)->Get<Label>()->fittedFontSize();
    };
    OpenOnce();
    // With "clock 0" the wait is still running and the video offers to skip it; with "clock 301"
    // it is over and the video offers the VIP opening. Two languages each make four panels to
    // check.
    for (const std::string_view wait : {"clock 0", "clock 301"}) {
        Do(wait);
        for (const SystemLanguage language : {SystemLanguage::French, SystemLanguage::German}) {
            V::GameConfig().ChangeLanguage(language);
            Load();
            ShowPanel();
            // The survey covers every node on the screen, and a failure prints the node that
            // overflows.
            const Json ui = Do("ui");
            for (const Json& node : ui["nodes"].AsArray()) EXPECT_FALSE(node["overflows"].AsBool()) << node.Dump();
            EXPECT_EQ(captionSize("open_text"), captionSize("video_text")) << static_cast<int>(language) << wait;
            if (language == SystemLanguage::German) Shot(Shows("VIP") ? "open_zoo_vip_german" : "open_zoo_skip_german");
            Tap("MOpenZooPanel/close");
            RunSeconds(0.3);
        }
    }
}

TEST_F(OpeningTest, AVideoThatIsCancelledOrMissingOpensNothing) {
    OpenOnce();
    Do("clock 301");
    ShowPanel();
    // The first tap finds no video at all. The second finds one, but the reply is still Cancel, so
    // it must earn nothing and leave the open button usable.
    PhoneBridge::Current().adReply = Reply::Cancel;
    PhoneBridge::Current().hasAdsToShow = false;
    Tap("MOpenZooPanel/video");
    EXPECT_FALSE(RunUntil([this] { return IsOpen("MDoingPanel"); }, 30));

    PhoneBridge::Current().hasAdsToShow = true;
    Tap("MOpenZooPanel/video");
    RunSeconds(4);
    EXPECT_EQ(earned(), 0);
    EXPECT_TRUE(CanTap("MOpenZooPanel/open"));
}

TEST_F(OpeningTest, TheGatesUpgradeTellsItsStoryAndThenCelebratesTheLevelThatItGave) {
    M::ItemModule().ModifyItemNum(EItem::CURRENT_EXP, 35);
    zoo().UpgradeBuilding(*zoo().doorBuildingModel(), true, {});
    Wait("MDayAndNightPanel");
    RunFrames();
    // The level has to wait for the story: its panel may open only once the day and night panel
    // has closed.
    EXPECT_FALSE(IsOpen("MLevelUpPanel"));
    EXPECT_EQ(record().currentBusinessRow()->key, static_cast<int>(EBussessPhase::Heap));

    Wait("MLevelUpPanel");
    EXPECT_FALSE(IsOpen("MDayAndNightPanel"));
    EXPECT_TRUE(zoo().OpenZoo(false));
}

}  // namespace
}  // namespace Testing
