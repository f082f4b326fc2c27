/*
 * Works the options screen by taps and checks what lies behind it: audio volumes, the notification
 * flag, opened links, the way home and the language. OpenOptions, from the shared fixture, goes
 * home first, so a test may call it from the start or again after a load. Choosing a language
 * restarts the game, and so that test has to wait for the start screen and load the save before it
 * can read the progress.
 */
#include "framework/audio/v_audio_module.h"
#include "framework/core/v_config.h"
#include "framework/ui/v_ui_module.h"
#include "game/home/options/m_option_panel.h"
#include "game/progression/task_panel/m_game_task_panel.h"
#include "platform/host/application.h"
#include "tests/game/home/home_test.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

using OptionPanelTest = HomeTest;

TEST_F(OptionPanelTest, TheSwitchesSwitchAndBackLeadsHome) {
    // Half volume at the start shows that the switch does not bring back the earlier value: off
    // gives 0, and on again gives 1.
    V::AudioModule().SetMusicVolume(0.5f);
    OpenOptions();
    Shot("options");
    EXPECT_FALSE(CanTap("restore"));
    for (const char* button : {"music", "sound", "inform"}) Tap(button);
    Shot("options_off");
    EXPECT_EQ(V::AudioModule().music_volume(), 0);
    EXPECT_EQ(V::AudioModule().effect_volume(), 0);
    EXPECT_FALSE(M::Archive().NotificationEnable());

    Do("key back");
    Tap("MHomePanel/set");
    Tap("music");
    EXPECT_EQ(V::AudioModule().music_volume(), 1);
}

TEST_F(OptionPanelTest, TheWayHomeWaitsForAScreenOfItsOwnToClose) {
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"MOptionPanel", [this] { Tap("MHomePanel/set"); }},
        {"MGameTaskPanel", [] { V::UIModule().OpenPanel<MGameTaskPanel>(); }},
    };
    for (const auto& [panel, open] : screens) {
        GoHome();
        open();
        // Home is closed while the other screen is on its way, so that ReturnHome below meets that
        // screen alone.
        V::Panel<MHomePanel>()->CloseSelf();
        Wait(panel);
        RunSeconds(0.5);
        MHomePanel::ReturnHome();
        RunSeconds(0.5);
        EXPECT_FALSE(IsOpen("MHomePanel")) << panel;
        // Both are closed whichever was opened, so that GoHome in the next round is not held up by
        // either.
        V::UIModule().ClosePanel(VType::Of<MGameTaskPanel>());
        V::UIModule().ClosePanel(VType::Of<MOptionPanel>());
    }
}

TEST_F(OptionPanelTest, LinksOpenOnlyWhenTheirAddressIsSet) {
    OpenOptions();
    Tap("rateus");
    Tap("emailus");
    EXPECT_THAT(Application::openedUrls(), testing::IsEmpty());

    // The same two taps as above now have an address, so the two links are the whole list, in the
    // order of the taps.
    Application::settings().Set("store_page_url", "https://store.invalid/store/apps/details");
    Application::settings().Set("support_address", "help@zoo.invalid");
    Tap("rateus");
    Tap("emailus");
    // The subject and body may hold neither a plus nor a space: a space has to arrive as %20, as
    // after userID.
    EXPECT_THAT(
        Application::openedUrls(),
        testing::ElementsAre(testing::EndsWith("details?id=" + Application::identifier()),
                             testing::MatchesRegex("mailto:help@zoo.invalid\\?subject=[^+ ]+&body=userID%20[^+ ]+")));
}

TEST_F(OptionPanelTest, EachLanguageCanBeChosenAndIsKeptWithTheProgress) {
    const auto entryOf = [](std::string_view name) {
        for (const Drive::UiNode& node : Drive::SurveyUi()) {
            if (node.name == "select" && node.text == name) return node;
        }
        throw std::runtime_error(fmt::format("{} is not offered", name));
    };
    // English comes after Spanish, so that choosing it is a real change too.
    const std::pair<SystemLanguage, const char*> choices[] = {{SystemLanguage::French, "Français"},
                                                              {SystemLanguage::German, "Deutsch"},
                                                              {SystemLanguage::Portuguese, "Português"},
                                                              {SystemLanguage::Spanish, "Español"},
                                                              {SystemLanguage::English, "English"}};
    for (const auto& [language, name] : choices) {
        // Gold grows by 7 each round, so a save left from the round before would show: after 107
        // the next round expects 114.
        const int gold = Count(EItem::GOLD) + 7;
        SetCount(EItem::GOLD, gold);
        OpenOptions();
        ExpectTextsFit();
        Shot(fmt::format("options_before_{}", LanguageName(language)));
        Tap("language");
        Wait("MLanguagePanel");
        RunSeconds(0.3);
        Shot("languages");
        session().Tap(entryOf(name).rect.center());

        WaitForRestart();
        // Checked twice: on the start screen the language must already be in force, and loading
        // the progress must not undo it.
        EXPECT_EQ(V::GameConfig().currentLanguage, language);
        Load();
        EXPECT_EQ(V::GameConfig().currentLanguage, language);
        EXPECT_EQ(Count(EItem::GOLD), gold);
    }
}

}  // namespace
}  // namespace Menagerie
