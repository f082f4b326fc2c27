/*
 * Walks through the panels of a level once for each of five languages and checks that their texts
 * fit. The test parameter is the language, and the route runs from the entry and its help through
 * a stalemate and a failure to a victory. Inspect does the same work at each stop, and the
 * stalemate is also checked for leaving the boosters in reach.
 */
#include "framework/core/v_config.h"
#include "game/foundation/m.h"
#include "tests/game_support/level_test.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

class LevelLanguagesTest : public Testing::LevelTest, public testing::WithParamInterface<SystemLanguage> {
protected:
    void Inspect(std::string_view panel) {
        Wait(panel);
        RunSeconds(1);
        ExpectTextsFit();
        // The language's number goes into the name, so the five runs do not overwrite each other's
        // pictures.
        Shot(fmt::format("{}_{}", panel, static_cast<int>(GetParam())));
    }

    /// Nothing of the stalemate lies over the booster column, and the boosters that may save the board answer taps.
    static void ExpectBoostersInReach() {
        const std::vector<Drive::UiNode> nodes = Drive::SurveyUi();
        float column = std::numeric_limits<float>::max();
        for (const Drive::UiNode& node : nodes) {
            if (node.panel == "MGamingPanel" && node.name == "shuffle") column = std::min(column, node.rect.x);
        }
        // Without a shuffle button the column would stay at the largest float and the comparisons
        // below would pass unnoticed.
        ASSERT_LT(column, std::numeric_limits<float>::max());
        int checked = 0;
        for (const Drive::UiNode& node : nodes) {
            if (node.panel != "MDeadGamePanel") continue;
            EXPECT_LT(node.rect.max().x, column) << node.name << " " << node.text;
            ++checked;
        }
        EXPECT_GE(checked, 3) << "the two speech boxes and the button to give up";
        for (const char* booster : {"hint", "shuffle", "firework"}) {
            const std::optional<Drive::UiNode> button = Drive::FindTappable(booster);
            // A control of the same name on another panel does not count.
            EXPECT_TRUE(button && button->panel == "MGamingPanel") << booster;
        }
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

    // Stage 22 was needed for the upgrade help; the rest of the route is played from stage 5.
    SetCount(EItem::GAMESTAGE, 5);
    Play();
    PlayIntoStalemate();
    Inspect("MDeadGamePanel");
    ExpectBoostersInReach();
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
