/*
 * Opens the task panel, the week's panel and the gift box in four languages and checks that every
 * text fits its place. The language changes first and the game restarts with a fixed set of tasks,
 * so each round shows the same content. Each panel is closed again before the next round.
 */
#include "framework/core/v_config.h"
#include "framework/ui/v_ui_module.h"
#include "game/progression/login_rewards/m_daily_reward_panel.h"
#include "game/progression/login_rewards/m_seven_day_panel.h"
#include "platform/ui/label.h"
#include "tests/game/progression/task_test.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {
namespace {

using TaskLanguagesTest = TaskTest<Testing::LoadedGameTest>;

TEST_F(TaskLanguagesTest, EveryTextFits) {
    for (const SystemLanguage language :
         {SystemLanguage::French, SystemLanguage::German, SystemLanguage::Portuguese, SystemLanguage::Spanish}) {
        // The panel and the language number make up the picture's name, so no round overwrites
        // another's.
        const auto inspect = [&](std::string_view panel) {
            Wait(panel);
            ExpectTextsFit();
            Shot(fmt::format("{}_{}", panel, static_cast<int>(language)));
        };
        V::GameConfig().ChangeLanguage(language);
        RestartWithTasks(8, {{kWinTwoLevels, 1}, {kMatchPairs, 1}, {kOpenZoo, 0}, {kBuild, 0}});
        OpenTasks();
        inspect("MGameTaskPanel");
        V::UIModule().OpenPanel<MSevenDayPanel>();
        inspect("MSevenDayPanel");
        // The two buildings of the week, on the small card and on the large one, are named at one size.
        const auto nameSize = [](std::string_view day) {
            const Ref<Node> card = V::UIModule().GetPanel<MSevenDayPanel>()->gameobject()->FindDeep(day);
            // The size after fitting to the card, not the one set in the layout. A longer name on
            // either card would otherwise shrink alone.
            return card->FindDeep("amount")->Get<Label>()->fittedFontSize();
        };
        EXPECT_EQ(nameSize("day_3"), nameSize("day_7")) << static_cast<int>(language);
        V::UIModule().ClosePanel<MSevenDayPanel>();
        V::UIModule().OpenPanel<MDailyRewardPanel>(
            MDailyRewardPanel::Args{{{EItem::DOLLAR, 100}, {EItem::HINT_FUN, 1}, {EItem::SHUFFLE_FUN, 1}}});
        Wait("MDailyRewardPanel");
        // The closed box has texts of its own, so it is checked before the tap and again when
        // open.
        ExpectTextsFit();
        Tap("MDailyRewardPanel/tap");
        RunSeconds(0.8);  // Until the cards have come out of the box.
        inspect("MDailyRewardPanel");
        V::UIModule().ClosePanel<MDailyRewardPanel>();
    }
}

}  // namespace
}  // namespace Menagerie
