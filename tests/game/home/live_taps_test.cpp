#include "framework/core/v_entry.h"
#include "framework/ui/v_ui_module.h"
#include "game/home/options/m_language_panel.h"
#include "game/home/options/m_option_panel.h"
#include "game/progression/task_panel/m_game_task_panel.h"
#include "game/shop/bank/m_bank_panel.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "tests/game/home/home_test.h"
#include "tools/drive/ui_survey.h"

namespace Menagerie {
namespace {

/// A tap acts only on a panel that is live, and plays its click only then. Neither home nor options tests that itself;
/// the currency bar, which lies over both and stays live, asks the screen beneath for its dollar.
class LiveTapsTest : public HomeTest {
protected:
    /// Whether a sound effect starts within the next few frames. The music loops; effects do not.
    bool SoundsSoon() {
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames();
            const auto voices = VEntry::instance()->node().GetAllInChildren<AudioSource>();
            if (std::ranges::any_of(voices, [](const auto& voice) { return voice->isPlaying() && !voice->loop(); })) {
                return true;
            }
        }
        return false;
    }

    template <class T>
    static void CloseKeepingItsGroupOn() {
        V::Panel<T>()->CloseSelf();
        V::Panel<T>()->canvasGroup()->SetInteractable(true);
    }
};

TEST_F(LiveTapsTest, ATapOnAPanelThatIsClosingOrHasAPanelOnItsWayOverItDoesNothingAndIsNotHeard) {
    const auto isWanted = [](auto* panel) { return [panel] { return V::UIModule().IsPanelWillOpened(panel); }; };
    struct Case {
        const char* what;
        std::function<void()> show;
        std::string control;
        std::function<void()> arrange;
        std::function<bool()> isDone;  ///< What the control does.
        bool acts;
        bool isAnyOnItsWay = false;  ///< Still, when the tap is over.
        bool asksBeneath = false;    ///< The control's own panel takes the tap, and asks the screen beneath it.
    };
    const Case cases[] = {
        {"home, live", [this] { GoHome(); }, "MHomePanel/set", [] {}, isWanted(V::Panel<MOptionPanel>()), true},
        {"home, with a panel on its way over it", [this] { GoHome(); }, "MHomePanel/set",
         [] { V::UIModule().OpenPanel<MGameTaskPanel>(); }, isWanted(V::Panel<MOptionPanel>()), false, true},
        // The bar's dollar makes no click of its own.
        {"the bar's dollar, for home with a panel on its way over it", [this] { GoHome(); }, "MFloatPanel/dollar_bg",
         [] { V::UIModule().OpenPanel<MLanguagePanel>(); }, isWanted(V::Panel<MBankPanel>()), false, true, true},
        // Each switches its group on again while it closes, as some panels do, so that the rule alone refuses.
        {"home, closing", [this] { GoHome(); }, "MHomePanel/set", [] { CloseKeepingItsGroupOn<MHomePanel>(); },
         isWanted(V::Panel<MOptionPanel>()), false},
        {"options, closing", [this] { OpenOptions(); }, "MOptionPanel/close",
         [] { CloseKeepingItsGroupOn<MOptionPanel>(); }, isWanted(V::Panel<MHomePanel>()), false},
    };
    for (const Case& tap : cases) {
        // By the pointer, and sent to the control directly as a guide passes a tap on.
        for (const bool isSent : {false, true}) {
            SCOPED_TRACE(std::string(tap.what) + (isSent ? ", sent" : ", by the pointer"));
            tap.show();
            RunSeconds(2);
            ASSERT_FALSE(SoundsSoon());
            const Drive::UiNode control = Drive::FindTappable(tap.control).value();

            tap.arrange();
            if (isSent) {
                EXPECT_EQ(EventSystem::Send(control.node, &PointerHandler::OnPointerClick),
                          tap.acts || tap.asksBeneath);
            } else {
                session().Tap(control.rect.center());
            }
            ASSERT_TRUE(!tap.isAnyOnItsWay || V::UIModule().IsAnyDynamicPanelWaiting());
            EXPECT_EQ(SoundsSoon(), tap.acts);
            EXPECT_EQ(tap.isDone(), tap.acts);

            V::UIModule().ClosePanels({VType::Of<MOptionPanel>(), VType::Of<MGameTaskPanel>(),
                                       VType::Of<MLanguagePanel>(), VType::Of<MBankPanel>()},
                                      /*except=*/false);
            RunFrames(2);
        }
    }
}

}  // namespace
}  // namespace Menagerie
