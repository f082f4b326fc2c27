/*
 * Gives the shop tests a loaded game with helpers to pay, to jump the clock and to look up
 * dollars, buildings and texts.
 */
#pragma once

#include "framework/core/v_tools.h"
#include "framework/tables/shop_tables.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/services/store.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {

class ShopTest : public Testing::LoadedGameTest {
protected:
    static int Dollars() { return Count(EItem::DOLLAR); }
    static bool OwnsBuilding(int key) {
        const auto records = MSceneData::Zoo()->buildingDict().GetDatas(key);
        // Two records of one key fail as well, so a building granted twice does not pass.
        return records.size() == 1 && records.front()->uiBought();
    }

    bool ShowsText(int textID) const { return Shows(VTools::GetLanguageText(textID)); }
    /// Moves the clock, and lets the countdowns notice.
    void PassMinutes(double minutes) {
        Clock::Set(Clock::Now() + TimeSpan::FromMinutes(minutes));
        // Runs for more than a second, so that a countdown ticking once a second notices the jump.
        RunSeconds(1.1);
    }
    /// Taps the buy button, and then the test store's.
    void Pay(std::string_view button) {
        Tap(button);
        Tap("system/buy");
    }
};

}  // namespace Menagerie
