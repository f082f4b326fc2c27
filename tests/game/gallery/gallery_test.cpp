/*
 * Plays through the game in each pairing of language and window, stopping at one panel after
 * another to look for layout faults and take a picture. Each visit is a scripted route that brings
 * the game into the state a panel needs, by taps, by setting counts or by opening the panel
 * directly, and then calls Look. Look also records which panels were open, and the test ends by
 * comparing that record with the panels that the UI module knows. The visits share one running
 * game, so their order matters: the first one launches it, and some go on from where the one
 * before stopped.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "framework/core/e_player_prefs.h"
#include "framework/core/system_language.h"
#include "framework/tables/shop_tables.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/m_home_panel.h"
#include "game/progression/login_rewards/m_daily_reward_panel.h"
#include "game/progression/login_rewards/m_seven_day_panel.h"
#include "game/shop/bank/m_bank_panel.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/prompts/m_pop_rate_panel.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/shop/sales/ui/m_sale_pack_panel.h"
#include "game/zoo/buildings/design_house/m_design_house_panel.h"
#include "platform/core/text.h"
#include "platform/host/screen.h"
#include "platform/io/preferences.h"
#include "platform/render/camera.h"
#include "platform/services/phone_bridge.h"
#include "platform/ui/canvas.h"
#include "platform/ui/coordinates.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "tests/game/gallery/blemishes.h"
#include "tests/game_support/full_park.h"
#include "tests/game_support/level_test.h"

namespace Menagerie {
namespace {

// The name becomes part of the test's name and of its pictures' names, so it must stay within
// letters, digits and underscores.
struct Window {
    const char* name;
    glm::ivec2 size;
};
// The two windows are the ends of the range of shapes: 1280 / 800 is 1.6 and 1440 / 720 is 2.
constexpr Window kNarrowest{"narrow", {1280, 800}};
constexpr Window kWidest{"wide", {1440, 720}};

using Setting = std::tuple<SystemLanguage, Window>;

std::string NameOf(const Setting& setting) {
    const auto& [language, window] = setting;
    return fmt::format("{}_{}", Text::ToLower(LanguageName(language)), window.name);
}

/// Where the active components of that kind in the panel lie on the screen, but for any that fills it, such as a shade.
template <class T>
std::vector<Rect> ScreenRectsOf(std::string_view panelName) {
    std::vector<Rect> rects;
    for (const auto& logic : V::UIModule().allLogicList()) {
        const auto* panel = dynamic_cast<const VPanel*>(logic.get());
        // A panel that has no canvas has nothing on the screen to measure, and its camera is
        // needed below.
        if (!panel || Text::ClassName(typeid(*panel)) != panelName || !panel->canvas()) continue;
        for (const Ref<T>& each : panel->canvas()->node().GetAllInChildren<T>()) {
            const Rect rect = Platform::ScreenRectOf(*each->node().template Get<Platform::RectTransform>(),
                                                     *panel->canvas()->camera());
            if (rect.width < Platform::Screen::size().x) rects.push_back(rect);
        }
    }
    return rects;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one from 0
// to 10 and one from 10 to 20 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

/// Walks through every panel in one language and one window, and inspects each. `scripts/screenshots` keeps the
/// pictures.
class GalleryTest : public Testing::LevelTest, public testing::WithParamInterface<Setting> {
protected:
    // Only stores the size; the game starts later, in VisitTutorial, which is why the size can
    // still take effect.
    void SetUp() override { options.size = std::get<Window>(GetParam()).size; }

    void VisitTutorial();
    void VisitFirstBuildings();
    void VisitLevel();
    void VisitOptions();
    void VisitGrownPark();
    void VisitRewards();
    void VisitShop();
    void VisitDesignHouse();

    std::vector<std::string> PanelsNotSeen() const;

private:
    /// Waits for the panel and lets it settle, then inspects the screen and takes its picture.
    void Look(std::string_view panel, std::string_view picture, double settleSeconds = 1);
    void GoHome();

    // Filled by Look from the panels that are open at each stop, and read by PanelsNotSeen after
    // the last visit.
    std::set<std::string> _seen;
    // Counts on through all visits of one run, so two pictures with the same title, such as the
    // pages called "pack", still get names of their own.
    int _pictures = 0;
};

void GalleryTest::Look(std::string_view panel, std::string_view picture, double settleSeconds) {
    Wait(panel);
    RunSeconds(settleSeconds);
    // What moves between two frames is on its way somewhere; only what stays where it is is judged.
    const std::vector<std::string> before = Testing::FindBlemishes(panel);
    // A blemish survives only if its whole line is the same in both frames. A line that gives a
    // position changes while the thing moves: one at [100, 40, 80, 20] and then at [104, 40, 80,
    // 20] counts as two different lines and is dropped.
    RunFrames(1);
    std::vector<std::string> blemishes = Testing::FindBlemishes(panel);
    std::erase_if(blemishes,
                  [&](const std::string& blemish) { return std::ranges::find(before, blemish) == before.end(); });
    // Expectations rather than assertions, so that a blemish is reported and the picture is still
    // taken, and the route goes on to the next panel.
    EXPECT_THAT(blemishes, testing::IsEmpty()) << "in " << picture;
    EXPECT_THAT(logs().errors(), testing::IsEmpty()) << "by " << picture;
    Shot(fmt::format("{}_{:02}_{}", NameOf(GetParam()), ++_pictures, picture));

    // Takes in every open panel, not just the one asked for, so a panel that lies behind another
    // counts as seen too.
    const Json open = Do("panels");
    for (const Json& name : open["panels"].AsArray()) _seen.insert(name.AsString());
}

// Goes through the logics that the UI module holds at the time of the call, so it must run after
// the visits, when _seen is complete.
std::vector<std::string> GalleryTest::PanelsNotSeen() const {
    std::vector<std::string> names;
    for (const auto& logic : V::UIModule().allLogicList()) {
        const auto* panel = dynamic_cast<const VPanel*>(logic.get());
        if (panel && !_seen.contains(Text::ClassName(typeid(*panel)))) names.push_back(Text::ClassName(typeid(*panel)));
    }
    return names;
}

void GalleryTest::GoHome() {
    MHomePanel::ReturnHome();
    Wait("MHomePanel");
}

void GalleryTest::VisitTutorial() {
    withTutorial = true;
    // The language comes from the stored preferences, as if the player had chosen it before; no
    // visit picks one in the menu.
    Launch([] { Prefs().SetInt(EPlayerPrefs::Pre_language, static_cast<int>(std::get<SystemLanguage>(GetParam()))); });
    ASSERT_TRUE(RunUntil([this] { return CanTap("MFirstLoadingPanel/play"); }));
    Look("MFirstLoadingPanel", "start");
    Tap("MFirstLoadingPanel/play");

    Testing::TestPlayer newcomer(session());
    const auto obey = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            // The look comes before ObeyGuide, because obeying moves the guide on from the step
            // that is to be pictured.
            Look("MGuidePanel", fmt::format("tutorial_{}", newcomer.WaitForGuideStep()));
            newcomer.ObeyGuide();
        }
    };
    obey(8);
    newcomer.WinLevel();
    obey(3);
    RunSeconds(2);
    Tap("confirm");
    obey(2);
}

void GalleryTest::VisitFirstBuildings() {
    withTutorial = false;
    LoadSave("");
    // With no gold, the tap on buy leads to the request for coins. The same tap with 100 gold,
    // further down, leads on to placing the building.
    SetCount(EItem::GOLD, 0);
    GoHome();
    Look("MHomePanel", "home_new");
    Tap("MHomePanel/building");
    Look("MBuildingPanel", "catalogue_animals");
    Tap("20001/buy");
    Look("MRequestCoinPanel", "too_little_gold");
    Tap("MRequestCoinPanel/close");

    SetCount(EItem::GOLD, 100);
    Tap("20001/buy");
    Look("MSceneToolsPanel", "placing", 2);
    Tap("confirm");
    Wait("MHomePanel");
    // Raising the count is enough to bring up the level-up panel; no experience has to be earned.
    SetCount(EItem::LEVEL, 3);
    Look("MLevelUpPanel", "level_up", 2.5);
}

void GalleryTest::VisitLevel() {
    StartUp();
    OpenEntry(7);
    Look("MEnterGamePanel", "entry");
    Do("key back");
    Wait("MHomePanel");
    SetCount(EItem::TICKET, 12);
    SetCount(EItem::CLEAN_FUN, 0);
    OpenEntry(22);
    Look("MEnterGamePanel", "entry_with_ticket");
    Tap("upgrade_help");
    Look("MUpgradePropHelpPanel", "super_boosters");
    Tap("MUpgradePropHelpPanel/close");
    SetCount(EItem::GAMESTAGE, 42);
    Play();
    Look("MGamingPanel", "level");
    Tap("MGamingPanel/set");
    Look("MGamingPanel", "level_options");

    // Starts afresh to get out of the level and its open options. The route then runs through one
    // level twice: lost by a stalemate first, then played again from the failure panel and won.
    StartUp();
    EnterLevel(5);
    Do("key back");
    Look("MQuiteGameTipsPanel", "leave_level");
    Tap("MQuiteGameTipsPanel/continue");
    RunSeconds(1);
    PlayIntoStalemate();
    Look("MDeadGamePanel", "stalemate", 2.5);
    Tap("endgame");
    // While the daily-task card rests beside it: it leaves after a second.
    Look("MRealFailPanel", "failure", 0.7);
    Tap("MRealFailPanel/play");
    player().WinLevel();
    // The piggy bank comes up before the victory panel, so it is looked at first, and the wait
    // after it lets the victory panel follow.
    Look("MDepositBoxPanel", "piggy_fills", 1.7);
    RunSeconds(2.5);
    Look("MVictoryPanel", "victory");
    Tap("MVictoryPanel/collect");
    WaitForZoo();
}

void GalleryTest::VisitOptions() {
    StartUp();
    GoHome();
    Do("key back");
    Look("MOutAppPanel", "leave_game");
    // The second press of the back key closes the question again; without that it would lie over
    // the home panel's buttons.
    Do("key back");
    Tap("MHomePanel/set");
    Look("MOptionPanel", "options");
    Tap("language");
    Look("MLanguagePanel", "languages");

    StartUp();
    GoHome();
    Tap("MHomePanel/fb");
    Look("MFBLoginPanel", "login_offer");
    Tap("MFBLoginPanel/login");
    Look("MDoingPanel", "sign_in_sheet");
    // This login has to come before the rest of the visit: the choice between two saves at the end
    // needs the copy that it leaves in the cloud.
    Tap("sign_in");
    Look("MCommonBoxPanel", "logged_in");
    Tap("MCommonBoxPanel/ok");
    Look("MGotItemPanel", "login_gifts");

    // A new game finds the copy that this login left in the cloud.
    LoadSave("");
    GoHome();
    Tap("MHomePanel/set");
    Tap("MOptionPanel/fb");
    Tap("sign_in");
    Look("MArchiveComparisonPanel", "save_choice");
}

void GalleryTest::VisitGrownPark() {
    constexpr Vec3 kBehindTheFountain{1, 0, 16};

    StartUp();
    Testing::SaveFullPark();
    // Brings the level already shown level with the one reached, so that the two do not differ
    // when the park starts up again.
    SetCount(EItem::SHOW_LEVEL, Count(EItem::LEVEL));
    SetCount(EItem::GAMESTAGE, 87);
    StartUp();
    // The callback lets the game run eight frames at a time while the buildings are added.
    Testing::AddEveryOtherBuilding([this] { RunFrames(8); });
    SetCount(EItem::GOLD, 860);
    SetCount(EItem::DOLLAR, 12450);
    StartUp();
    GoHome();

    Tap("MHomePanel/door");
    Look("MOpenZooPanel", "open_zoo");
    Tap("MOpenZooPanel/open");
    RunSeconds(20);
    // A duration of 0 puts the camera there at once, so the picture does not depend on how far a
    // glide has come.
    MBussinessScene::Current()->TweenCameraFocus(kBehindTheFountain, 0);
    RunSeconds(2);
    Do("wheel -5");
    Look("MHomePanel", "home_grown", 6);
    // The same door as before, but the park has been opened since, so the panel now shows its
    // waiting state.
    Tap("MHomePanel/door");
    Look("MOpenZooPanel", "open_zoo_waiting");
    Tap("MOpenZooPanel/video");
    Look("MDayAndNightPanel", "night");
    Look("MOpenZooPanel", "open_zoo_vip", 3);
    Do("key back");

    Tap("MHomePanel/building");
    Look("MBuildingPanel", "catalogue_animals_grown");
    Tap("type_2");
    Look("MBuildingPanel", "catalogue_shops");
    Tap("type_3");
    Look("MBuildingPanel", "catalogue_scenery");
    Do("key back");
}

void GalleryTest::VisitRewards() {
    // Has no start-up of its own: it relies on VisitGrownPark having closed the catalogue and left
    // the home panel in front.
    Tap("MHomePanel/achievement");
    Look("MGameTaskPanel", "tasks", 0.3);

    StartUp();
    M::Archive().SetSevendayLogin(-3);
    V::UIModule().OpenPanel<MSevenDayPanel>();
    Look("MSevenDayPanel", "welcome_week");
    V::UIModule().ClosePanel<MSevenDayPanel>(true);
    // Moves the clock on by 86400 seconds, a whole day, before OpenIfDue is asked, since the daily
    // gift opens only when it is due.
    Do("clock 86400");
    ASSERT_TRUE(MDailyRewardPanel::OpenIfDue());
    Look("MDailyRewardPanel", "daily_gift");
    Tap("MDailyRewardPanel/tap");
    Look("MDailyRewardPanel", "daily_gift_open", 2);
}

void GalleryTest::VisitShop() {
    constexpr int kPacks[] = {10001, 20001, 30001, 40001, 50001};

    StartUp();
    M::DepositBoxModule().AddDepositBox(1500);
    for (const int pack : kPacks) {
        const int group = V::RowData<SalesRowData>(pack)->saleGroup;
        // Replaces the group's waiting list with this one pack, so the call that follows has just
        // this pack of the group to offer.
        M::Archive().saleGroupArgsDict().GetSaleGroupArgs(group)->waitingPopKey = {pack};
        M::SalePackModule().TryPopSalePack();
    }
    GoHome();
    Look("MHomePanel", "home_with_offers", 2);

    MBankPanel::OpenThenReturnHome();
    Look("MBankPanel", "shop_offers");
    // The first tab is open already and was pictured above. The piggy tab must come last, because
    // the help button tapped after the loop belongs to it.
    for (const auto& [tab, picture] :
         {std::pair{"menu2", "shop_dollars"}, {"menu3", "shop_bundles"}, {"menu4", "piggy"}}) {
        Tap(tab);
        Look("MBankPanel", picture);
    }
    Tap("safehelp");
    Look("MDepositboxHelpPanel", "piggy_help");

    StartUp();
    MSalePackPanel::PopSalePackUIByKey();
    Look("MSalePackPanel", "pack");
    // One pack shows on opening and four taps to the right bring the others, which makes five
    // looks for the five packs offered above.
    for (std::size_t page = 1; page < std::size(kPacks); ++page) {
        Tap("MSalePackPanel/right");
        Look("MSalePackPanel", "pack");
    }
    Tap("MSalePackPanel/buy");
    Look("MDoingPanel", "store_sheet");
    Tap("system/buy");
    Look("MBuyBuildingPanel", "bought_building");

    StartUp();
    V::UIModule().OpenPanel<MPopRatePanel>();
    Look("MPopRatePanel", "rate");
    Tap("MPopRatePanel/close");
    Look("MPopSelectablePanel", "write_to_us");
}

void GalleryTest::VisitDesignHouse() {
    // The half second lets the panel that was just closed get out of the way before the card is
    // tapped.
    const auto tapCard = [this] {
        RunSeconds(0.5);
        Tap("MDesignHousePanel/click");
    };

    LoadSave("");
    // Set before the first tap that could play an advertisement, so that the route does not end on
    // a refused one.
    PhoneBridge::Current().adReply = Reply::Succeed;
    SetCount(EItem::DOLLAR, 2000);
    SetCount(EItem::GAMESTAGE, 32);
    MDesignHousePanel::OpenWithCurrencyBar();
    Look("MDesignHousePanel", "design_house");
    tapCard();
    Look("MPopAddWorkShopPanel", "research");
    Tap("little");
    Look("MDesignHousePanel", "design_house_busy");
    // The first research still holds the only free slot, so a second try brings the notice instead
    // of another research.
    tapCard();
    Tap("little");
    Look("MCommonDialogBoxPanel", "no_free_slot");
    // The notice says what to do without pointing at anything, so it hides none of the tabs.
    const std::vector<Rect> tabs = ScreenRectsOf<Platform::Toggle>("MDesignHousePanel");
    // Pins down that both tabs were found; with an empty list the overlap check below would have
    // nothing to compare.
    EXPECT_EQ(tabs.size(), 2u);
    for (const Rect& notice : ScreenRectsOf<Platform::Image>("MCommonDialogBoxPanel")) {
        EXPECT_FALSE(std::ranges::any_of(tabs, [&](const Rect& tab) { return Overlap(tab, notice); }))
            << "the notice lies over a tab in no_free_slot";
    }
    Tap("MCommonDialogBoxPanel/bg");
    Tap("bluePrint_3");
    Look("MPopBuyDesignSlotPanel", "new_slot");
    Tap("MPopBuyDesignSlotPanel/close");
    Tap("MDesignHousePanel/close");
    Look("MPopCancelWorkShopPanel", "stop_research");
    Tap("right");
    Tap("addspeed");
    Look("MPopResearchFastPanel", "speed_up");
    Tap("right");
    Look("MPopDesignHouseEffectPanel", "sped_up", 0.8);
}

// An exception or a failed assertion ends only the visit it happens in. The check for panels not
// seen comes last because it needs the record of all visits. The panels listed there may go unseen
// but need not; any other that was never open fails the test, so a new panel has to be given a
// stop in some visit.
TEST_P(GalleryTest, EveryPanelIsLegibleAndWithinReach) {
    // A visit that gets stuck does not hide the later ones.
    EXPECT_NO_THROW(VisitTutorial());
    EXPECT_NO_THROW(VisitFirstBuildings());
    EXPECT_NO_THROW(VisitLevel());
    EXPECT_NO_THROW(VisitOptions());
    EXPECT_NO_THROW(VisitGrownPark());
    EXPECT_NO_THROW(VisitRewards());
    EXPECT_NO_THROW(VisitShop());
    EXPECT_NO_THROW(VisitDesignHouse());

    // The debug windows, a plain fade, and two panels to which nothing in the game leads.
    EXPECT_THAT(PanelsNotSeen(), testing::IsSubsetOf({"MGMPanel", "VGMPanel", "MTransitionPanel", "MOtherLoadingPanel",
                                                      "MTurntablePanel"}));
}

// Five languages times two windows make ten runs, named like the pictures by NameOf, for example
// french_wide.
INSTANTIATE_TEST_SUITE_P(, GalleryTest,
                         testing::Combine(testing::Values(SystemLanguage::English, SystemLanguage::French,
                                                          SystemLanguage::German, SystemLanguage::Portuguese,
                                                          SystemLanguage::Spanish),
                                          testing::Values(kNarrowest, kWidest)),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace Menagerie
