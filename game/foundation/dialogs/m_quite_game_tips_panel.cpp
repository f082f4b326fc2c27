/*
 * Pauses the current level while the player decides whether to leave it. Open sets the pause, and
 * each button closes the panel before it acts on the level: Continue lifts the pause, Quit ends
 * the level.
 */
#include "game/foundation/dialogs/m_quite_game_tips_panel.h"

#include "game/foundation/ui/panel_kit.h"
#include "game/mahjong/level/m_game_play_single.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

struct MQuiteGameTipPanelView : VView {
    Ref<Button> continue_button;
    Ref<Button> close_button;

    VIEW_FIELDS(MQuiteGameTipPanelView, continue_button, close_button);
};

MQuiteGameTipsPanel::MQuiteGameTipsPanel() : MPanel("quitegametip_panel") {}

void MQuiteGameTipsPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->continue_button, [this] { Continue(); });
    OnClick(MV->close_button, [this] { Quit(); });
}

void MQuiteGameTipsPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    MGamePlaySingle::Current().PauseGame(true);
}

void MQuiteGameTipsPanel::Continue() {
    CloseSelf();
    MGamePlaySingle::Current().PauseGame(false);
}

void MQuiteGameTipsPanel::Quit() {
    CloseSelf();
    // The pause is not lifted on this path. The quit is reported first, while the level has not
    // yet been told to end.
    MGamePlaySingle::Current().NotifyGameProgresss(EGameProgresss::Quit);
    MGamePlaySingle::Current().EndGame();
}

}  // namespace Menagerie
