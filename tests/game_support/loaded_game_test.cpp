/*
 * Brings the game to a loaded state for a test and gives short ways to read and change its save.
 * Load launches, waits until the loading bar is full and the progress state has been left, and
 * then closes the loading panel. The item and login helpers work on the running game's modules, so
 * they belong after Load.
 */
#include "tests/game_support/loaded_game_test.h"

#include "framework/assets/loading/v_progress_state.h"
#include "framework/core/e_player_prefs.h"
#include "framework/core/v.h"
#include "framework/core/v_game_machine.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/launch/m_first_loading_panel.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/progression/login_rewards/m_daily_reward_data.h"
#include "platform/core/fields.h"
#include "platform/io/preferences.h"
#include "tools/drive/ui_survey.h"

namespace Testing {

using namespace Menagerie;

void LoadedGameTest::Load(const std::function<void()>& prepare) {
    Launch(prepare);
    Wait("MFirstLoadingPanel");
    // The bar is full a few frames before the launch's last steps have run.
    const auto isLoaded = [] {
        return V::Panel<MFirstLoadingPanel>()->showRate() >= 1 &&
               !dynamic_cast<VProgressState*>(V::GameMachine()->trunkState());
    };
    if (!RunUntil(isLoaded)) {
        throw std::runtime_error("the game did not finish loading");
    }
    V::UIModule().ClosePanel<MFirstLoadingPanel>(true);
    RunFrames(2);
}

void LoadedGameTest::LoadSave(const std::string& json) {
    Load([&] { Prefs().SetString(EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2, json); });
}

void LoadedGameTest::SkipLoginRewards() {
    // Only the sign is dropped: a stored -3 becomes 3, and 3 stays 3.
    M::Archive().SetSevendayLogin(std::abs(M::Archive().sevendayLogin()));
    FromJson(Json::Object{{"_lastTimeStr", MArchive::now().ToString()}}, M::Archive().DailyRewardData());
}

int LoadedGameTest::Count(EItem item) {
    return M::ItemModule().GetItemNum(item);
}

void LoadedGameTest::SetCount(EItem item, int count) {
    // ModifyItemNum takes a difference, not a total: going from 3 to 10 passes 7, and from 10 to 3
    // passes -7.
    M::ItemModule().ModifyItemNum(item, count - Count(item));
}

void LoadedGameTest::ExpectTextsFit() {
    // EXPECT rather than ASSERT, so one run reports all labels that overflow.
    for (const Drive::UiNode& node : Drive::SurveyUi()) EXPECT_FALSE(node.overflows) << node.panel << ": " << node.text;
}

}  // namespace Testing
