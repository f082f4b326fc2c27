/*
 * Opens the game's small dialogs, toasts and overlays in a loaded game and checks what the player
 * would see, tap and be left with. A test opens a panel through `V::UIModule()` or the panel's own
 * entry point, lets it come up with `Wait`, and judges it with `Shows`, `CanTap` and `IsOpen`.
 * Limits in time are checked by running the game to just before and just after them. Where a panel
 * is given too little to show, the log is part of the result too.
 */
#include "framework/assets/v_load_module.h"
#include "framework/core/e_player_prefs.h"
#include "framework/core/v_config.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_common_box_panel.h"
#include "game/foundation/dialogs/m_common_dialog_box_panel.h"
#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/dialogs/m_got_item_panel.h"
#include "game/foundation/dialogs/m_msg_item.h"
#include "game/foundation/dialogs/m_msg_panel.h"
#include "game/foundation/dialogs/m_quite_game_tips_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/transition/m_transition_panel.h"
#include "game/foundation/ui/panel_kit.h"
#include "platform/core/time.h"
#include "platform/io/preferences.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {
namespace {

using testing::ElementsAre;

using DialogsTest = Testing::LoadedGameTest;

TEST_F(DialogsTest, GotItemPanelShowsTheFirstFiveAndEndsTheWait) {
    // Opened first so that the check on it below can fail: the arrival of the items has to close
    // this overlay.
    V::UIModule().OpenPanel<MDoingPanel>();
    MGotItemPanel::OpenGotItemPanel({{EItem::DOLLAR, 1500},
                                     {EItem::HINT_FUN, 2},
                                     {EItem::SHUFFLE_FUN, 3},
                                     {EItem::FIREWORK_FUN, 4},
                                     {EItem::CLEAN_FUN, 5},
                                     {EItem::TICKET, 6}});
    Wait("MGotItemPanel");
    Shot("got_item");
    EXPECT_TRUE(Shows("+1,500"));
    EXPECT_TRUE(Shows("+5"));
    // The counts all differ, so "+6" could come only from the tickets, the sixth entry.
    EXPECT_FALSE(Shows("+6"));
    EXPECT_FALSE(IsOpen("MDoingPanel"));

    Tap("continue");
    EXPECT_FALSE(IsOpen("MGotItemPanel"));
}

TEST_F(DialogsTest, GotItemPanelNeedsAnItemButNotItsRow) {
    // An empty list must not even queue an opening, which is why the pending state is asked for at
    // once, with no frame run.
    MGotItemPanel::OpenGotItemPanel({});
    EXPECT_FALSE(V::UIModule().IsPanelWillOpened<MGotItemPanel>());

    // Item 7 has no row in the item table. The tap needs the panel to have opened all the same.
    MGotItemPanel::OpenGotItemPanel({{EItem{7}, 1}});
    Tap("continue");
}

TEST_F(DialogsTest, BackKeyReachesTheTopPanelAndThenRestsHalfASecond) {
    // Tells whether the panel is gone two frames after the key. The answer depends on how long ago
    // the previous press was, so the order of the calls below matters.
    const auto pressBackOnGotItem = [this] {
        V::UIModule().OpenPanel<MGotItemPanel>(true, {}, {.items = {{EItem::GOLD, 1}}});
        Wait("MGotItemPanel");
        Do("key back");
        RunFrames(2);
        return !IsOpen("MGotItemPanel");
    };
    EXPECT_TRUE(pressBackOnGotItem());
    // This press falls inside the rest that follows the first one and is swallowed, so the panel
    // is still open when the third try begins.
    EXPECT_FALSE(pressBackOnGotItem());
    RunSeconds(0.5);
    EXPECT_TRUE(pressBackOnGotItem());
}

TEST_F(DialogsTest, BoxesGiveOneAnswerEach) {
    std::vector<bool> answers;
    const Callback<bool> note{*this, [&](bool isOk) { answers.push_back(isOk); }};

    V::UIModule().OpenPanel<MCommonBoxPanel>({.msg = "The purchase was cancelled.", .callback = note});
    Wait("MCommonBoxPanel");
    Shot("common_box");
    EXPECT_TRUE(Shows("cancelled"));
    // `isCloseBtnOpen` was not set, so this box offers no way out but its ok button.
    EXPECT_FALSE(CanTap("close"));
    Tap("ok");
    // Once answered, the button is dead while the box goes away; a second tap would add a second
    // answer.
    EXPECT_FALSE(CanTap("ok"));

    V::UIModule().OpenPanel<MPopSelectablePanel>({.msg = "Tell us why?", .isCloseBtnOpen = true, .callback = note});
    Wait("MPopSelectablePanel");
    Shot("selectable");
    Tap("close");
    // The ok button gives true and the close button false. Exactly two entries show that neither
    // box answered twice.
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(DialogsTest, BoxesOpenedWithNothingCanStillBeClosed) {
    V::UIModule().OpenPanel<MCommonBoxPanel>();
    Tap("ok");
    V::UIModule().OpenPanel<MCommonDialogBoxPanel>();
    Tap("bg");
    V::UIModule().OpenPanel<MGotItemPanel>();
    Tap("continue");
    // Items without a text: the panel falls back to its usual one, even right after an opening
    // that had no arguments.
    V::UIModule().OpenPanel<MGotItemPanel>({.items = {{EItem::GOLD, 1}}});
    Wait("MGotItemPanel");
    EXPECT_TRUE(Shows(VTools::GetLanguageText(MGotItemPanel::kUsualText)));
    Tap("continue");
    for (const char* panel : {"MCommonBoxPanel", "MCommonDialogBoxPanel", "MGotItemPanel"}) EXPECT_FALSE(IsOpen(panel));
    // Three errors, as many as there were openings without arguments.
    EXPECT_EQ(logs().Take(LogLevel::Error).size(), 3u);
}

TEST_F(DialogsTest, SpeechBubbleShowsOnlyItsFirstPage) {
    constexpr int kQuitWarning = 500001;
    V::UIModule().OpenPanel<MCommonDialogBoxPanel>({.textIDs = {kQuitWarning, MGotItemPanel::kUsualText}});
    Wait("MCommonDialogBoxPanel");
    Shot("speech_bubble");
    EXPECT_TRUE(Shows(VTools::GetLanguageText(kQuitWarning)));
    EXPECT_FALSE(Shows(VTools::GetLanguageText(MGotItemPanel::kUsualText)));
    // The size of the bubble's background is looked up by the text's ID. This text has none, which
    // is logged and does not keep the text from showing.
    EXPECT_TRUE(logs().Contains("找不到背景图片大小值，key = 500001"));
}

TEST_F(DialogsTest, ASecondToastReplacesTheFirstAndGetsItsFullTime) {
    MMsgPanel& toast = *V::Panel<MMsgPanel>();
    toast.Msg("First");
    RunSeconds(1.5);
    toast.Msg("You need more gold for this building");
    EXPECT_FALSE(Shows("First"));
    // The toast lasts between 2.9 and 4.1 seconds. Had the first one's timer gone on, it would
    // have ended this one 1.4 to 2.6 seconds after its start, so a look at 2.9 seconds tells the
    // two apart.
    RunSeconds(2.9);
    Shot("toast");
    EXPECT_TRUE(Shows("more gold"));
    RunSeconds(1.2);
    EXPECT_FALSE(Shows("more gold"));

    V::UIModule().ClosePanel<MMsgPanel>(true);
    // The panel object outlives its closing; a message to it is then logged as sent to a panel
    // that is not open, and dropped.
    toast.Msg("Lost");
    EXPECT_TRUE(logs().Contains("界面未打开"));
}

TEST_F(DialogsTest, TheMKeyShowsASampleToastAndALineOfItsOwnRemovesItself) {
    const std::string path = MTools::GetComponentPath(MMsgItem::kTemplate);
    V::LoadModule().PreLoadAsset(path);
    // The line below is made directly, not through the panel's `Msg`, so its template has to be
    // loaded beforehand.
    ASSERT_TRUE(RunUntil([&] { return V::LoadModule().IsAssetLoaded(path); }));
    const auto line = Make<MMsgItem>("Well done", V::Panel<MMsgPanel>()->gameobject());
    Do("key m");
    RunSeconds(1.9);
    Shot("toast_line");
    EXPECT_TRUE(Shows("Well done"));
    // "-4" belongs to the sample toast of the m key, which has to share the panel with the
    // separate line.
    EXPECT_TRUE(Shows("-4"));

    RunSeconds(1);
    // The test still holds the line, so the object can be asked although its place on the screen
    // is gone.
    EXPECT_TRUE(line->isDestroyed());
    EXPECT_FALSE(Shows("Well done"));
}

TEST_F(DialogsTest, BusyOverlayGivesUpAMinuteAfterEachOpening) {
    V::UIModule().OpenPanel<MDoingPanel>();
    RunSeconds(30);
    Shot("busy");
    V::UIModule().ClosePanel<MDoingPanel>();
    V::UIModule().OpenPanel<MDoingPanel>();
    // This is 89 seconds after the first opening but 59 after the second. A timer left over from
    // the first would have closed the overlay 30 seconds ago.
    RunSeconds(59);
    EXPECT_TRUE(IsOpen("MDoingPanel"));
    RunSeconds(2);
    EXPECT_FALSE(IsOpen("MDoingPanel"));
}

TEST_F(DialogsTest, QuitConfirmationLetsThePlayerStay) {
    V::UIModule().OpenPanel<MQuiteGameTipsPanel>();
    Wait("MQuiteGameTipsPanel");
    Shot("quit_level");
    Tap("continue");
    EXPECT_FALSE(IsOpen("MQuiteGameTipsPanel"));
}

TEST_F(DialogsTest, TextsFitInEveryLanguage) {
    constexpr int kLongestTitleLevel = 12;
    constexpr int kRatePrompt = 100209;
    using enum SystemLanguage;
    for (const SystemLanguage language : {English, French, German, Portuguese, Spanish}) {
        // The language is written before the game starts, since the configuration takes it from
        // the preferences at launch.
        Load([&] { Prefs().SetInt(EPlayerPrefs::Pre_language, static_cast<int>(language)); });
        ASSERT_EQ(V::GameConfig().currentLanguage, language);
        const auto look = [&](std::string_view what) {
            RunSeconds(1);
            ExpectTextsFit();
            Shot(fmt::format("{}_{}", what, static_cast<int>(language)));
        };
        const auto lookAt = [&](const VType& panel) {
            Wait(panel.name());
            look(panel.name());
            // Closed at once, so that the next panel is not judged with this one still on the
            // screen.
            V::UIModule().ClosePanel(panel, true);
        };

        MItemModule& items = M::ItemModule();
        // Large numbers make the widest texts. They are set as initial values, which announce no
        // change, so the level title is refreshed by hand below.
        items.ModifyItemNum(EItem::LEVEL, kLongestTitleLevel, true);
        items.ModifyItemNum(EItem::DOLLAR, 12'345'678, true);
        items.ModifyItemNum(EItem::GOLD, 9'876'543, true);
        MFloatPanel& bar = M::FloatPanel();
        bar.ChangeCurrency(true, true, true);
        bar.ChangeLvTitle(true, false);
        bar.UpdateCurrency(EItem::LEVEL);
        look("currency_bar");

        MGotItemPanel::OpenGotItemPanel({{EItem::DOLLAR, 250'000},
                                         {EItem::GOLD, 1'500'000},
                                         {EItem::HINT_FUN, 99},
                                         {EItem::CLEAN_FUN, 10},
                                         {EItem::TICKET, 3}});
        lookAt(VType::Of<MGotItemPanel>());
        V::UIModule().OpenPanel<MCommonBoxPanel>({.msg = VTools::GetLanguageText(500001), .isCloseBtnOpen = true});
        lookAt(VType::Of<MCommonBoxPanel>());
        V::UIModule().OpenPanel<MPopSelectablePanel>(
            {.msg = VTools::GetLanguageText(kRatePrompt), .isCloseBtnOpen = true});
        lookAt(VType::Of<MPopSelectablePanel>());
        V::UIModule().OpenPanel<MQuiteGameTipsPanel>();
        lookAt(VType::Of<MQuiteGameTipsPanel>());
        V::Panel<MMsgPanel>()->Msg(VTools::GetLanguageText(500001));
        // The toast's panel stays open for the whole game, so it is looked at without being waited
        // for or closed.
        look("toast");
    }
}

TEST_F(DialogsTest, TransitionCoversFullyWhenOpenedAndIsGoneWhenClosedEveryTime) {
    // With game time stopped, the transition can finish only if it runs on real time.
    Time::SetTimeScale(0);
    MTransitionPanel& panel = *V::Panel<MTransitionPanel>();
    // The second round starts from what the first closing left behind, so a cover or a leaf that
    // was not put back shows there.
    for (int round = 0; round < 2; ++round) {
        V::UIModule().OpenPanel<MTransitionPanel>();
        RunSeconds(0.3);
        const Ref<Image> cover = panel.gameobject()->Find("bg")->Get<Image>();
        // The cover is still clear 0.3 seconds in, and opaque only when the panel counts as open.
        EXPECT_EQ(cover->alpha(), 0);
        Wait("MTransitionPanel");
        Shot("transition");
        EXPECT_EQ(cover->alpha(), 1);

        panel.CloseSelf();
        ASSERT_TRUE(RunUntil([&] { return panel.isClosed(); }));
        EXPECT_EQ(cover->alpha(), 0);
        // The leaf may leave on either side, hence the absolute value.
        EXPECT_GT(std::abs(panel.gameobject()->Find("leaf_0")->localPosition().x), 1300);
    }
}

}  // namespace
}  // namespace Menagerie
