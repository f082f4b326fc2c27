#pragma once

#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/home/m_home_panel.h"
#include "tests/game_support/loaded_game_test.h"

namespace Menagerie {

/// For what starts on the home screen and may end in a soft restart.
class HomeTest : public Testing::LoadedGameTest {
protected:
    void GoHome() {
        MHomePanel::ReturnHome();
        Wait("MHomePanel");
    }

    void OpenOptions() {
        GoHome();
        Tap("MHomePanel/set");
        Wait("MOptionPanel");
    }

    /// Waits for the start screen of the next run.
    void WaitForRestart() {
        if (!RunUntil([this] { return CanTap("MFirstLoadingPanel/play"); })) throw std::runtime_error("no restart");
    }
};

}  // namespace Menagerie
