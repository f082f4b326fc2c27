/*
 * Plays the design house through its panel: a blueprint card starts research in a free slot, the
 * research can be sped up, finished for dollars or cancelled, and the result is collected as a
 * building. The amounts follow the dollars through each step, starting from 2000. Further tests
 * cover buying slots, a shop opened on top of the panel, saves that are damaged or come from a
 * closed game, and texts in three languages. Time passes by moving the clock, so a test must also
 * run frames before the panel shows the change.
 */
#include "framework/core/e_player_prefs.h"
#include "framework/core/system_language.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/m_home_pop_ui_helper.h"
#include "game/zoo/buildings/design_house/m_design_house_module.h"
#include "game/zoo/buildings/design_house/m_design_house_panel.h"
#include "platform/anim/animator.h"
#include "platform/io/preferences.h"
#include "platform/services/phone_bridge.h"
#include "platform/services/store.h"
#include "tests/game_support/builder_test.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

constexpr int kUnlockStage = 20;
constexpr int kPagodaBlueprint = 10001;  ///< 300 dollars and ten minutes; the first card.
constexpr int kPagoda = 50001;

class DesignHouseTest : public Testing::BuilderTest {
protected:
    void SetUp() override {
        // The game is loaded first, since the counts belong to the save that loading brings in.
        Load();
        SetCount(EItem::GAMESTAGE, kUnlockStage);
        SetCount(EItem::DOLLAR, 2000);
    }

    static int dollars() { return Count(EItem::DOLLAR); }
    // Dereferences the result without a check, so it is meant for slots that the player owns.
    // Tests that expect no slot ask FindSlot themselves.
    static const MBluePrintData& slot(MBluePrintID id = MBluePrintID::One) { return *MDesignHouseModule::FindSlot(id); }
    static Ref<Node> InPanel(std::string_view name) {
        return V::Panel<MDesignHousePanel>()->gameobject()->FindDeep(name);
    }
    static Ref<Node> InPark(std::string_view name) { return house().gameobject()->FindDeep(name); }
    static MBuildingModel& house() { return *zoo().GetBuildingModel(EBuildingKey::DesignHouse); }
    static std::string slotState() { return InPanel("slot")->Get<Animator>()->currentState().name; }

    void OpenPanel() {
        MDesignHousePanel::OpenWithCurrencyBar();
        Wait("MDesignHousePanel");
    }
    void TapHouse() {
        zoo().TweenCameraFocus(house().position(), 0);
        // The camera has to come to rest first, because the tap is aimed at the place where the
        // house appears on the screen.
        RunSeconds(3);
        session().Tap(WindowPointOf(house().position()));
        Wait("MDesignHousePanel");
    }
    /// Taps the first card of the tab that is shown.
    void TapCard() {
        const auto& cards = InPanel("content")->children();
        // Cards of the other tab, and those already done, stay among the children but are switched
        // off, so the first child is not always the first card.
        const auto first = std::ranges::find_if(cards, [](const auto& card) { return card->activeSelf(); });
        session().Tap(WindowPointOf(**first));
    }
    void Confirm(std::string_view button) {
        Tap(button);
        RunSeconds(0.5);
    }
    void Research() {
        TapCard();
        Confirm("little");
    }
    void PassSeconds(double seconds) {
        Clock::Set(Clock::Now().AddSeconds(seconds));
        // Slightly more than a second of frames, so that a display counting in seconds has moved
        // on.
        RunSeconds(1.1);
    }
};

TEST_F(DesignHouseTest, ResearchIsSpedUpFinishedAndCollected) {
    // Set before the video is asked for: the first attempt is broken off, and only the second,
    // after the reply is changed, may speed up the research.
    PhoneBridge::Current().adReply = Reply::Cancel;
    OpenPanel();
    Research();
    EXPECT_EQ(dollars(), 1700);
    // Two values are accepted because the tap and the confirmation take part of a second
    // themselves.
    EXPECT_TRUE(Shows("00:09:59") || Shows("00:09:58"));

    PassSeconds(240);
    Tap("addspeed");
    Confirm("right");
    RunSeconds(2);
    EXPECT_EQ(slot().Speed(), 1) << "the video was broken off";
    PhoneBridge::Current().adReply = Reply::Succeed;
    Tap("right");
    Wait("MPopDesignHouseEffectPanel");
    // About 360 of the 600 seconds are left, less the few that the taps and the broken-off video
    // took, and the speed-up halves them.
    EXPECT_NEAR(slot().timeLeft().totalSeconds(), 176, 4);
    RunSeconds(4);
    EXPECT_FALSE(IsOpen("MPopDesignHouseEffectPanel"));

    Tap("addspeed");
    Wait("MPopResearchFastPanel");
    EXPECT_FALSE(CanTap("right"));
    // Rather more than half of the research is left, which rounds up to three quarters of 300
    // dollars. Paying it takes 1700 to 1475.
    EXPECT_TRUE(Shows("Finish\n225"));
    Tap("left");
    EXPECT_EQ(dollars(), 1475);

    RunSeconds(1);
    Tap("complete");
    Confirm("MBuyBuildingPanel/close");
    EXPECT_TRUE(RecordOf(kPagoda));
    EXPECT_EQ(slotState(), "idel");
    // One of the seven blueprint buildings, 50001 to 50007, is now owned and no longer offered.
    EXPECT_EQ(M::DesignHouseModule().GetActiveBluePrintDatas().size(), 6u);
}

TEST_F(DesignHouseTest, CancellingPaysTheRefundThatItQuotes) {
    OpenPanel();
    Research();
    // With 361.9 of 600 seconds left, the refund is 180.95, cut to 180. The 1.9 seconds above 360
    // are the time that the taps may take before it would fall to 179.
    Clock::Set(slot().Try2GetRemainTime()->AddSeconds(-361.9));
    Tap("MDesignHousePanel/close");
    Wait("MPopCancelWorkShopPanel");
    EXPECT_TRUE(Shows("180 dollars"));
    Confirm("left");
    // The 1700 left after paying, plus the refund of 180.
    EXPECT_EQ(dollars(), 1880);

    Research();
    EXPECT_EQ(slot().PreWorkShopID(), kPagodaBlueprint) << "its card is back in its place";
    EXPECT_TRUE(CanTap("MDesignHousePanel/close"));
}

TEST_F(DesignHouseTest, PopUpsLeftOpenPastTheEndChangeNoDollars) {
    OpenPanel();
    // One pop-up offers the cancelling and the other the speed-up. Both are left open while the
    // research ends beneath them, and the same button must then neither refund nor charge.
    for (const char* button : {"MDesignHousePanel/close", "addspeed"}) {
        Research();
        const int before = dollars();
        Confirm(button);
        PassSeconds(1500);
        EXPECT_FALSE(CanTap("MPopResearchFastPanel/right")) << "a video would buy nothing";
        Confirm("left");
        EXPECT_EQ(dollars(), before) << button;

        Tap("complete");
        Confirm("MBuyBuildingPanel/close");
        // The second round takes its card from the other tab.
        Tap("store");
    }
}

TEST_F(DesignHouseTest, SlotsAreBoughtAndFilledInOrder) {
    SetCount(EItem::GAMESTAGE, 90);
    SetCount(EItem::DOLLAR, 5000);
    OpenPanel();
    Research();
    // The single slot is taken, so this attempt must cost nothing: 5000 less one price of 300 is
    // 4700. It points to the slot for sale instead.
    Research();
    EXPECT_EQ(dollars(), 4700);
    EXPECT_TRUE(InPanel("effect_glow_2")->activeSelf());
    Shot("design_busy");
    Confirm("MCommonDialogBoxPanel/bg");

    // The third slot is bought through the store and costs no dollars. The second takes 1000 of
    // them, so the balance goes from 4700 to 3700.
    Tap("bluePrint_3");
    Tap("purchase");
    Confirm("system/buy");
    Tap("bluePrint_2");
    Confirm("money");
    EXPECT_EQ(dollars(), 3700);

    Research();
    // The new research goes to the slot that was bought first, the third, and not to the one with
    // the lowest number.
    EXPECT_TRUE(slot(MBluePrintID::Two).isEmpty());
    EXPECT_FALSE(slot(MBluePrintID::Three).isEmpty());
    Research();
    EXPECT_EQ(dollars(), 2100);
    RunSeconds(3);
    // With no slot left to buy, the hint must go out.
    EXPECT_FALSE(InPanel("effect_glow_2")->activeSelf());
    Shot("design_three_slots");
}

TEST_F(DesignHouseTest, AStoreOutOfReachShowsTheListPriceAndGivesNoSlot) {
    // The reply is set inside the load, because the store is initialised while the game starts.
    Load([] { Store::Current().initializationReply = Reply::Fail; });
    OpenPanel();
    Confirm("bluePrint_3");
    EXPECT_TRUE(Shows("$ 2.99"));
    Confirm("purchase");
    // A purchase that could not take place must leave no slot behind.
    EXPECT_FALSE(MDesignHouseModule::FindSlot(MBluePrintID::Three));
}

TEST_F(DesignHouseTest, TooFewDollarsLeadToTheShop) {
    const auto expectShop = [this] {
        Wait("MBankPanel");
        Confirm("MBankPanel/close");
        EXPECT_EQ(dollars(), 10);
    };
    // Enough for one research of 300 dollars, with 10 left over. The three attempts that follow,
    // another blueprint, finishing at once and a second slot, are each beyond that.
    SetCount(EItem::DOLLAR, 310);
    OpenPanel();
    Research();

    Tap("store");
    Research();
    expectShop();
    Tap("addspeed");
    Tap("left");
    expectShop();
    Tap("bluePrint_2");
    Tap("money");
    expectShop();
    // The failed payments must leave the running research and the number of slots as they were.
    EXPECT_TRUE(slot().isRunning());
    EXPECT_EQ(M::Archive().BluePrintDatas().size(), 1u);
}

TEST_F(DesignHouseTest, ItStaysWhileItsShopHandsOverToThePiggyBankHelpAndBack) {
    OpenPanel();
    // Measured while the button can be seen, because the shop is about to cover it. The later taps
    // at this point fall into the change from one panel to the next, when the design house must
    // not take them for its own.
    const Vec2 leave = Drive::FindTappable("MDesignHousePanel/leave")->rect.center();
    Tap("MFloatPanel/dollar_bg");
    Tap("MBankPanel/menu4");
    Tap("safehelp");
    session().Tap(leave);
    Wait("MDepositboxHelpPanel");
    Tap("MDepositboxHelpPanel/close");
    session().Tap(leave);
    Wait("MBankPanel");
    // Had one of those taps come through, the design house would have closed and home would have
    // opened.
    EXPECT_TRUE(IsOpen("MDesignHousePanel"));
    EXPECT_FALSE(IsOpen("MHomePanel"));

    Confirm("MBankPanel/close");
    Confirm("leave");
    Wait("MHomePanel");
}

TEST_F(DesignHouseTest, LockedCardsWaitForTheirStageAndEmptyTabsGo) {
    // Owning the pagoda removes its card, so the first card is now one whose stage has not been
    // reached.
    zoo().sceneData().CreatBuildingData(kPagoda);
    OpenPanel();
    TapCard();
    RunSeconds(0.5);
    EXPECT_FALSE(IsOpen("MPopAddWorkShopPanel"));
    Confirm("leave");

    for (const int scenery : {50002, 50003, 50004}) zoo().sceneData().CreatBuildingData(scenery);
    OpenPanel();
    // With its last blueprint gone, the tab disappears and the panel shows the other one, although
    // it was not chosen.
    EXPECT_FALSE(CanTap("scenery"));
    EXPECT_TRUE(Shows("Popcorn Stand"));
    Confirm("leave");

    for (const int store : {50005, 50006, 50007}) zoo().sceneData().CreatBuildingData(store);
    OpenPanel();
    EXPECT_TRUE(Shows("No blueprints left"));
    Shot("design_all_done");
}

TEST_F(DesignHouseTest, ResearchOutlastsTheGameAndItsBuildingIsNeverLost) {
    MHomePopUIHelper::OpenHomeAndCheckPopPanel();
    Wait("MHomePanel");
    ASSERT_EQ(house().data()->uiLevel(), 1);
    TapHouse();
    EXPECT_FALSE(IsOpen("MHomePanel"));
    Research();
    Tap("leave");
    RunSeconds(2);
    EXPECT_TRUE(InPark("smoke")->activeInHierarchy());
    EXPECT_FALSE(InPark("effect_yanhua")->activeSelf());
    Shot("design_house_working");

    Quit();
    // The pagoda takes 600 seconds, so its research ends while the game is not running.
    options.now = options.now.AddSeconds(600);
    Launch();
    ASSERT_TRUE(RunUntil([this] { return CanTap("MFirstLoadingPanel/play"); }));
    SkipLoginRewards();
    Tap("MFirstLoadingPanel/play");
    EXPECT_TRUE(InPark("effect_yanhua")->activeInHierarchy());

    Load();
    GoHome();
    TapHouse();
    // A slot whose end has not been seen yet plays its change on the first visit. On the second it
    // starts as completed, so the change is not repeated.
    EXPECT_EQ(slotState(), "translate");
    Confirm("leave");
    RunSeconds(1);
    Shot("design_house_finished");
    OpenPanel();
    EXPECT_EQ(slotState(), "completed");
    // The game is loaded again right after this tap, with the announcement unanswered. The
    // building must be in the save by then.
    Tap("complete");

    Load();
    GoHome();
    // Cancelling the placement first must leave the building on offer, or the second round would
    // find nothing to confirm.
    for (const char* answer : {"cancel", "confirm"}) {
        Choose(kPagoda, "set_able");
        Tap(answer);
        Wait("MHomePanel");
    }
    EXPECT_TRUE(RecordOf(kPagoda)->uiPlacement());
}

TEST_F(DesignHouseTest, ADamagedSlotListStillGivesTheBuilding) {
    // The empty entry and the unknown slot are passed over. The time that cannot be read counts as
    // an end already reached, so the building is there to collect and the research is not lost.
    LoadSave(R"({"_mBluePrintDatas": [null, {"_id": 7}, {"_id": 1, "_preWorkShopID": 10001, "_remainTime": "soon"}]})");
    OpenPanel();
    Tap("complete");
    EXPECT_TRUE(RecordOf(kPagoda));
}

TEST_F(DesignHouseTest, ResearchEndingInTheFarFutureTakesNoLongerThanItsTable) {
    LoadSave(R"({"_mBluePrintDatas": [{"_id": 1, "_preWorkShopID": 10001, "_beginTime": "2999-01-01 00:00:00",
                 "_remainTime": "2999-01-01 00:00:00", "_speed": 1}]})");
    EXPECT_THAT(
        logs().warnings(),
        testing::Contains(testing::StartsWith("_mBluePrintDatas[0]._remainTime 2999-01-01 00:00:00 lies later")));
    ASSERT_TRUE(slot().row());
    EXPECT_GT(slot().timeLeft().totalSeconds(), 0);
    // An end far in the future is pulled back to the duration in the table. Otherwise the slot
    // would stay blocked for centuries.
    EXPECT_LE(slot().timeLeft().totalSeconds(), slot().row()->time);
    EXPECT_GT(slot().finishPrice(), 0);
}

TEST_F(DesignHouseTest, TextsFitTheirBoxes) {
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German}) {
        const auto look = [&](std::string_view what) {
            RunSeconds(0.8);
            ExpectTextsFit();
            Shot(fmt::format("design_{}_{}", what, static_cast<int>(language)));
        };
        // The language is stored before the game starts, so that the panels are built with it.
        Load([=] { Prefs().SetInt(EPlayerPrefs::Pre_language, static_cast<int>(language)); });
        SetCount(EItem::GAMESTAGE, 60);
        SetCount(EItem::DOLLAR, 2000);
        PhoneBridge::Current().adReply = Reply::Succeed;
        OpenPanel();
        look("empty");
        TapCard();
        look("add");
        Confirm("little");
        PassSeconds(200);
        Tap("bluePrint_3");
        look("slot");
        Tap("MPopBuyDesignSlotPanel/close");
        Tap("MDesignHousePanel/close");
        look("cancel");
        // Declines to cancel, so the research goes on and the speed-up can be shown next.
        Confirm("right");
        Tap("addspeed");
        look("speed");
        Tap("right");
        Wait("MPopDesignHouseEffectPanel");
        look("sped");
        // The effect panel closes by itself; the next button can be reached only after that.
        RunSeconds(3);
        Tap("addspeed");
        Tap("left");
        look("finished");
        Tap("complete");
    }
}

}  // namespace
}  // namespace Menagerie
