#pragma once

#include "framework/ui/v_ui_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/progression/guide/m_guide_module.h"
#include "game/progression/guide/m_guide_panel.h"
#include "tests/game_support/builder_test.h"
#include "tests/game_support/test_player.h"

namespace Menagerie {

/// The game with its tutorial, not yet launched.
class GuideTest : public Testing::BuilderTest {
protected:
    void SetUp() override { withTutorial = true; }

    static MGuidePanel& guide() { return *V::Panel<MGuidePanel>(); }
    static GuideStep Step(int key) { return M::Archive().guideDict().GetData(key); }
    /// For a test that needs a step other than it is shipped. It holds until the next launch.
    static GuideRowData& EditRow(int key) { return const_cast<GuideRowData&>(*Step(key)->row()); }
    static int shownKey() { return guide().currentGuideData() ? guide().currentGuideData()->key() : 0; }

    Testing::TestPlayer player() { return Testing::TestPlayer(session()); }

    void PressPlay() { Tap("MFirstLoadingPanel/play"); }
    void LaunchAndPlay() {
        Launch();
        PressPlay();
    }
    /// Exactly these steps must come, in this order.
    void Obey(std::initializer_list<int> keys) {
        for (const int key : keys) {
            if (const int shown = player().WaitForGuideStep(); shown != key) {
                throw std::runtime_error(fmt::format("step {} came in place of {}", shown, key));
            }
            AtStep(key);
            player().ObeyGuide();
        }
    }
    virtual void AtStep(int /*key*/) {}

    void ExpectFreeAtHome() {
        EXPECT_TRUE(RunUntil([this] { return CanTap("MHomePanel/play") && !guide().currentGuideData(); }, 600));
    }
};

}  // namespace Menagerie
