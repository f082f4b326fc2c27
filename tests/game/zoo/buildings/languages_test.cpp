/*
 * Walks through the building screens once in French and once in German and checks at each stop
 * that the texts fit. SetUp loads the game with the language in its preferences, and Look lets a
 * screen settle, checks it and takes a shot.
 */
#include "framework/core/e_player_prefs.h"
#include "framework/core/system_language.h"
#include "platform/io/preferences.h"
#include "tests/game_support/builder_test.h"

namespace Menagerie {
namespace {

class BuildingTextsTest : public Testing::BuilderTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    void SetUp() override {
        Load([] { Prefs().SetInt(EPlayerPrefs::Pre_language, static_cast<int>(GetParam())); });
        GoHome();
    }

    void Look(std::string_view what) {
        RunSeconds(1);
        ExpectTextsFit();
        // The language number in the name keeps the shots of the two runs apart.
        Shot(fmt::format("{}_{}", what, static_cast<int>(GetParam())));
    }
};

TEST_P(BuildingTextsTest, FitTheirBoxes) {
    SetCount(EItem::GAMESTAGE, 6);
    SetPlayerLevel(5);
    Own(kKiosk);
    Look("home");

    Lift(kKiosk);
    Look("tool_bar");
    Tap("MSceneToolsPanel/upgrade");
    Look("prompt");
    Tap("MRequestCoinPanel/close");

    Tap("MHomePanel/building");
    for (const char* tab : {"type_1", "type_2", "type_3"}) {
        Tap(tab);
        Look(tab);
    }

    SetCount(EItem::LEVEL, 6);
    RunSeconds(2);
    Look("level_up");
}

INSTANTIATE_TEST_SUITE_P(Longest, BuildingTextsTest, testing::Values(SystemLanguage::French, SystemLanguage::German));

}  // namespace
}  // namespace Menagerie
