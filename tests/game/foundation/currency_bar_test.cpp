/*
 * Checks the bar that shows gold, dollars, level and experience against the counts in the item
 * module. The rule behind many of the tests is that a figure changed while hidden is set at once,
 * while one that is shown, or asked to show, keeps its old value until the caller updates it or
 * sends icons flying into it. Figures and flights take time, so the tests run the game for set
 * times and look both before and after the moment of change. The last test reaches the bar through
 * the real screens, from a launch with a stored save.
 */
#include "framework/assets/v_bundle.h"
#include "framework/assets/v_load_module.h"
#include "framework/core/e_player_prefs.h"
#include "framework/tables/common_tables.h"
#include "game/foundation/currency_bar/m_dollar_fly_comp.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/currency_bar/m_flying_icons.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/ui/panel_kit.h"
#include "platform/io/preferences.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {
namespace {

constexpr Vec2 kMiddle{960, 540};

class CurrencyBarTest : public Testing::LoadedGameTest {
protected:
    static MFloatPanel& bar() { return M::FloatPanel(); }
    // The name must be one that the bar has, since the node found is dereferenced at once.
    static Node& Child(std::string_view name) { return *bar().gameobject()->FindDeep(name); }
    static std::string TextOf(std::string_view name) { return Child(name).Get<Label>()->text(); }
    static float Fill() { return Child("fill").Get<Image>()->fillAmount(); }
    // The share of the current level's need that has been earned, which is what the fill should
    // show: 30 of 40 gives 0.75. The level must need more than zero.
    static float ExperienceShare() {
        return static_cast<float>(M::ItemModule().GetItemNum(EItem::CURRENT_EXP)) /
               static_cast<float>(M::ItemModule().gradeRow()->exps);
    }
    static std::string TitleText() { return VTools::GetLanguageText(M::ItemModule().gradeRow()->title); }
    // Copies of a component's template that are in use; 0 means that all of them have been given
    // back.
    static int InstancesOut(std::string_view name) {
        return V::LoadModule().GetBundle(MTools::GetComponentPath(name))->busyInstanceCount();
    }

    // Asks for every part of the bar, and lets a second pass so that the figures have settled
    // before a test reads them.
    void ShowAll() {
        bar().ChangeCurrency(true, true, true);
        bar().ChangeLvTitle(true, true);
        RunSeconds(1);
    }
};

/// Stands for a panel that opens the shop.
class ShopOpener : public VPanel, public IFloatClickable {
public:
    int clicks = 0;

    void FloatPanelClickForOpenBankPanel() override { ++clicks; }
};

TEST_F(CurrencyBarTest, TheLastRequestOfAFrameWinsAndTheShopButtonAsksTheTopPanel) {
    bar().ChangeCurrency(false, false, true);
    // Replaces the request made just before it in the same frame. The 5000 is shown as gold
    // whatever the player owns, while the -1 leaves dollars at their real count. The last flag of
    // the three is off this time, so the shop button must not be tappable.
    bar().ChangeCurrency(true, true, false, -1, 5000);
    RunSeconds(1);
    EXPECT_EQ(TextOf("gold_num"), "5,000");
    EXPECT_EQ(TextOf("dollar_num"), MTools::FormatMoney(M::ItemModule().GetDollar()));
    EXPECT_FALSE(CanTap("dollar_bg"));

    ShowAll();
    Tap("dollar_bg");
    EXPECT_TRUE(Child("lv_exp").activeSelf());

    // Until now no panel on top took the click. This one implements IFloatClickable, so the next
    // tap on the button must reach it, once.
    const auto opener = Make<ShopOpener>();
    V::UIModule().AddLogic(opener);
    V::UIModule().OpenPanel(opener.get(), true);
    Wait("ShopOpener");
    Tap("dollar_bg");
    RunSeconds(1);
    EXPECT_EQ(opener->clicks, 1);
    EXPECT_FALSE(Child("lv_exp").activeSelf());
}

TEST_F(CurrencyBarTest, AFigureEndsOnTheLatestValue) {
    ShowAll();
    Do("item 10001 12345");
    bar().UpdateCurrency(EItem::GOLD);
    RunFrames(5);
    // Comes five frames after the update towards the real gold, so the later figure must win over
    // whatever the earlier one still has to do.
    bar().ChangeCurrency(true, true, true, -1, 77);
    RunSeconds(1);
    EXPECT_EQ(TextOf("gold_num"), "77");
}

TEST_F(CurrencyBarTest, OverlappingFlightsEndTogetherAndEachIconFliesAllTheWay) {
    ShowAll();
    const std::string before = TextOf("gold_num");
    Do("item 10001 900");
    int arrivals = 0;
    const Callback<> arrive{*this, [&] { ++arrivals; }};
    bar().GetGoldEffect(kMiddle, arrive, 150, 0);
    bar().GetGoldEffect(kMiddle, arrive, 150, 10);
    // Taken here, because the flights below add children of their own. The last child now belongs
    // to the flight of ten icons.
    const Ref<Node> slowest = bar().gameobject()->children().back();
    bar().GetGoldEffect(kMiddle, arrive, 150, 3);
    bar().GetDollarEffect({600, 400}, {}, 150, 6);
    bar().GetExpEffect({500, 600});
    bar().GetItemEffect({1200, 300}, EItem::HINT_FUN, 3);
    RunSeconds(0.45);
    Shot("currency_bar");

    RunSeconds(1.3);
    // After 1.75 seconds a single coin is still out. No flight has reported its arrival and the
    // gold has not moved, although the shorter flights have no icon left: all wait for the last
    // one.
    EXPECT_EQ(InstancesOut("coin_trail"), 1);
    EXPECT_TRUE(slowest->activeInHierarchy());
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(TextOf("gold_num"), before);

    RunSeconds(1);
    EXPECT_EQ(InstancesOut("coin_trail"), 0);
    // One arrival for each of the three gold flights, however many icons each had.
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(TextOf("gold_num"), MTools::FormatMoney(M::ItemModule().GetGold()));
}

TEST_F(CurrencyBarTest, AFigureChangedWhileHiddenIsSetAtOnceAndShownCurrent) {
    // Pairs a command with what the bar shows and what the item module holds. Both are functions,
    // so that they are read again after the change.
    struct Case {
        const char* change;
        std::function<std::string()> shown;
        std::function<std::string()> current;
    };
    const auto money = [](EItem item) { return MTools::FormatMoney(M::ItemModule().GetItemNum(item)); };
    // As text, so that the fill fits the same kind of case as the labels.
    const auto fill = [] { return std::to_string(Fill()); };
    const std::vector<Case> cases{
        {"item 10001 1234", [] { return TextOf("gold_num"); }, [=] { return money(EItem::GOLD); }},
        {"item 10002 567", [] { return TextOf("dollar_num"); }, [=] { return money(EItem::DOLLAR); }},
        {"item 90002 7", fill, [] { return std::to_string(ExperienceShare()); }},
        // Enough for a level: the number, its title and the fill of the new one.
        {"item 90002 40", [] { return TextOf("level") + " " + TextOf("title"); },
         [] { return std::to_string(M::ItemModule().GetLevel()) + " " + TitleText(); }},
        {"item 90002 40", fill, [] { return std::to_string(ExperienceShare()); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.change);
        bar().ChangeCurrency(false, false, false);
        bar().ChangeLvTitle(false, false);
        RunSeconds(1);
        const std::string before = each.shown();
        Do(each.change);
        // Without a real change the comparison below would pass for a bar that never updates.
        ASSERT_NE(each.current(), before);
        // No frame is run between the command and this line, so the hidden figure must have been
        // set within the command itself.
        EXPECT_EQ(each.shown(), each.current());

        ShowAll();
        EXPECT_EQ(each.shown(), each.current());
    }
}

TEST_F(CurrencyBarTest, AFigureChangedWhileShownOrAskedToShowWaitsForItsCaller) {
    ShowAll();
    const std::string gold = TextOf("gold_num");
    const std::string dollars = TextOf("dollar_num");
    const std::string level = TextOf("level");
    Do("item 10001 1234");
    Do("item 10002 567");
    Do("item 90002 40");
    // The counts have changed, but nobody has called for an update, so the three labels keep the
    // old values.
    EXPECT_EQ(TextOf("gold_num"), gold);
    EXPECT_EQ(TextOf("dollar_num"), dollars);
    EXPECT_EQ(TextOf("level"), level);

    // An upgrade asks for the strip in the frame that pays its experience, and the stars fly in later.
    bar().ChangeLvTitle(false, false);
    RunSeconds(1);
    const float fill = Fill();
    // The strip is only asked for here and no frame has passed, yet the experience paid next must
    // already be held back as if it were on show.
    bar().ChangeLvTitle(true, true);
    Do("item 90002 7");
    RunSeconds(1);
    // A second is enough for the strip to appear, and the fill has still not moved; the stars sent
    // below bring it up to date.
    EXPECT_FLOAT_EQ(Fill(), fill);
    bar().GetExpEffect(kMiddle);
    RunSeconds(2.5);
    EXPECT_FLOAT_EQ(Fill(), ExperienceShare());
}

TEST_F(CurrencyBarTest, AFlightWithoutItsTemplateArrivesAtOnce) {
    int arrivals = 0;
    const auto icons =
        Make<MFlyingIcons>(MTools::GetComponentPath("missing"), bar().rectTransform(), [&] { ++arrivals; });
    // Two arrivals for three icons: one from the callback given at construction and one from this
    // flight's own. No time is run, so both must come before Fly returns.
    icons->Fly(kMiddle, kMiddle, {*this, [&] { ++arrivals; }}, 0, 3);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(CurrencyBarTest, ExperienceFillsUpBeforeItStartsOverAndSurvivesALevelOffTheTable) {
    MItemModule& items = M::ItemModule();
    items.ModifyItemNum(EItem::CURRENT_EXP, 30, true);
    bar().UpdateCurrency(EItem::CURRENT_EXP);
    // The first level needs 40, and 30 of them are there.
    EXPECT_FLOAT_EQ(Fill(), 0.75f);

    ShowAll();
    const std::string firstTitle = TextOf("title");
    items.ModifyItemNum(EItem::LEVEL, 999, true);
    bar().UpdateCurrency(EItem::CURRENT_EXP);
    bar().UpdateCurrency(EItem::LEVEL);
    // Partway through, the fill has to be at its end, as the old level is completed first. Only
    // then does it start over and stop at 0.03, which is 30 of 1,000.
    RunSeconds(0.55);
    EXPECT_GT(Fill(), 0.99f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Fill(), 0.03f);
    EXPECT_EQ(TextOf("level"), "999");
    EXPECT_NE(TextOf("title"), firstTitle);
}

TEST_F(CurrencyBarTest, LevelsThatNeedNoExperienceAreSkippedAndShownFull) {
    // A row that needs no experience would make the share a division by zero, so the bar has to
    // show such a level as full.
    const auto grade = [](int key, int exps) {
        GradeRowData row;
        row.key = key;
        row.exps = exps;
        return row;
    };
    Load([&] {
        Tables::Register(std::make_shared<GradeSheetData>(std::vector{grade(1, 0), grade(2, 0), grade(3, 0)}));
    });
    EXPECT_FLOAT_EQ(Fill(), 1);
    ShowAll();
    // The gain must end at level 2 and not run on, though the third level needs nothing either.
    M::ItemModule().ModifyItemNum(EItem::CURRENT_EXP, 5);
    bar().UpdateCurrency(EItem::CURRENT_EXP);
    bar().UpdateCurrency(EItem::LEVEL);
    RunSeconds(1.5);
    EXPECT_EQ(M::ItemModule().GetLevel(), 2);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(TextOf("title"), "");
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

TEST_F(CurrencyBarTest, ThePackageStaysForTheLastItemAndClosingEndsAllJumps) {
    bar().GetItemEffect(kMiddle, EItem::HINT_FUN, 1);
    RunSeconds(1);
    bar().GetItemEffect(kMiddle, EItem{7}, 2);
    RunSeconds(1.3);
    // The second flight began a second after the first, so the package must not leave when the
    // first one's time is up.
    EXPECT_TRUE(Child("package").activeSelf());

    bar().GetItemEffect(kMiddle, EItem::TICKET, 2);
    // Closes the bar just after a flight has begun. Its icons must be given back and the package
    // hidden, with nothing left to finish the flight.
    bar().CloseSelf();
    RunSeconds(0.7);
    EXPECT_EQ(InstancesOut("achievement_reward_fly_item"), 0);
    EXPECT_FALSE(Child("package").activeSelf());
}

TEST_F(CurrencyBarTest, TileDollarsGoAfterASecond) {
    const std::string path = MTools::GetComponentPath(MDollarFlyComp::kTemplate);
    V::LoadModule().PreLoadAsset(path);
    // Waits for the template, so that loading takes nothing from the times measured below.
    ASSERT_TRUE(RunUntil([&] { return V::LoadModule().IsAssetLoaded(path); }));

    const auto dollars = bar().MakeChild<MDollarFlyComp>(Vec2(0), bar().gameobject());
    RunSeconds(0.5);
    Shot("tile_dollars");
    EXPECT_EQ(TextOf("num"), "2");
    // Makes 1.1 seconds in all, just past the second that the dollars stay.
    RunSeconds(0.6);
    EXPECT_TRUE(dollars->isDestroyed());
    EXPECT_EQ(InstancesOut(MDollarFlyComp::kTemplate), 0);
}

/// The bar's level strip is hidden at home; a level reached there without a flight of stars into the bar must still
/// show on it in the catalogue.
class CurrencyBarAtHomeTest : public Testing::DriveTest {};

TEST_F(CurrencyBarAtHomeTest, ALevelReachedWhileTheStripIsHiddenShowsInTheCatalogue) {
    // The seed and the clock are fixed because the steps below wait for set numbers of frames and
    // not for panels.
    options.seed = 3;
    options.now = DateTime{2027, 2, 3, 10};
    Launch([] {
        Prefs().SetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2,
                          R"({"_itemDict": {"_dataList": [{"_key": 90003, "_num": 7}]}})");
    });
    // The experience is given at home, where the strip is hidden. The panel for the new level has
    // to be tapped away before the building button can open the catalogue.
    for (const char* line : {"frames 200", "tap play", "frames 300", "item 90002 40", "frames 160",
                             "tap MLevelUpPanel/bg", "frames 300", "tap MHomePanel/building", "frames 90"}) {
        Do(line);
    }
    // Shows that the timed steps got where they should, so that a wrong label below is the bar's
    // doing.
    ASSERT_TRUE(IsOpen("MBuildingPanel"));
    ASSERT_EQ(M::ItemModule().GetLevel(), 2);
    const Json survey = Do("ui");
    std::string level;
    for (const Json& node : survey["nodes"].AsArray()) {
        // Matched by panel as well as by name, since another panel may have a node called level.
        if (node["panel"].AsString() == "MFloatPanel" && node["name"].AsString() == "level")
            level = node["text"].AsString();
    }
    EXPECT_EQ(level, "2");
}

}  // namespace
}  // namespace Menagerie
