#include "framework/core/v_config.h"
#include "game/foundation/m.h"
#include "tests/game_support/level_test.h"

namespace Menagerie {
namespace {

class LevelLanguagesTest : public Testing::LevelTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    void Inspect(std::string_view panel) {
        Wait(panel);
        RunSeconds(1);
        ExpectTextsFit();
        Shot(fmt::format("{}_{}", panel, static_cast<int>(GetParam())));
    }
};

TEST_P(LevelLanguagesTest, EveryTextOfTheLevelsPanelsFits) {
    V::GameConfig().ChangeLanguage(GetParam());
    StartUp();
    SetCount(EItem::TICKET, 12);
    SetCount(EItem::HINT_FUN, 0);
    SetCount(EItem::CLEAN_FUN, 0);
    SetCount(EItem::DOLLAR, 150);

    OpenEntry(22);
    Inspect("MEnterGamePanel");
    Tap("upgrade_help");
    Inspect("MUpgradePropHelpPanel");
    Tap("MUpgradePropHelpPanel/close");

    SetCount(EItem::GAMESTAGE, 5);
    Play();
    PlayIntoStalemate();
    Inspect("MDeadGamePanel");
    Tap("endgame");
    Inspect("MRealFailPanel");
    Tap("MRealFailPanel/play");
    player().WinLevel();
    Inspect("MVictoryPanel");
    EXPECT_THAT(logs().errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, LevelLanguagesTest,
                         testing::Values(SystemLanguage::English, SystemLanguage::French, SystemLanguage::German,
                                         SystemLanguage::Portuguese, SystemLanguage::Spanish));

}  // namespace
}  // namespace Menagerie
