/*
 * Takes a loaded game into a level and back out, mostly through the same panels and buttons that a
 * user would tap. StartUp has to run first, because it creates the player that Play and
 * PlayIntoStalemate rely on. From there a test sets the stage on the entry panel, plays, and
 * returns through Collect, which ends in WaitForZoo.
 */
#include "tests/game_support/level_test.h"

#include "framework/ui/v_ui_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/transition/m_transition_panel.h"
#include "game/mahjong/board/m_card_layout.h"
#include "game/mahjong/dealer/m_card_layout_manager.h"
#include "game/mahjong/ui/m_enter_game_panel.h"
#include "platform/services/phone_bridge.h"

namespace Testing {

using namespace Menagerie;
using namespace Menagerie::MahjPlayGameLogic;

void LevelTest::StartUp(const std::function<void()>& prepare) {
    Load(prepare);
    SkipLoginRewards();
    PhoneBridge::Current().adReply = Reply::Succeed;
    M::Archive().SetFbLoginpanelPoped(true);
    _player.emplace(session());
}

MGamePlaySingle& LevelTest::driver() {
    return MGamePlaySingle::Current();
}

void LevelTest::OpenEntry(int stage) {
    SetCount(EItem::GAMESTAGE, stage);
    MEnterGamePanel::OpenMEnterGamePanel();
    Wait("MEnterGamePanel");
}

void LevelTest::Play() {
    Tap(Count(EItem::TICKET) > 0 ? "MEnterGamePanel/play2ticket" : "MEnterGamePanel/play");
    player().WaitUntilPlayable();
    RunSeconds(0.5);
}

void LevelTest::EnterLevel(int stage) {
    OpenEntry(stage);
    Play();
}

void LevelTest::Collect() {
    // The piggy bank may have come up over the victory panel.
    RunSeconds(1);
    // Back is pressed at most ten times, a second apart, and not at all if collect can be tapped
    // already. If the button never comes up, WaitForZoo decides whether the level has ended.
    for (int press = 0; press < 10 && !CanTap("MVictoryPanel/collect"); ++press) {
        Do("key back");
        RunSeconds(1);
    }
    if (CanTap("MVictoryPanel/collect")) Tap("MVictoryPanel/collect");
    WaitForZoo();
}

void LevelTest::WaitForZoo() {
    if (!RunUntil([] { return !driver().IsInGameArea() && V::Panel<MTransitionPanel>()->isClosed(); })) {
        throw std::runtime_error("the level does not end");
    }
    for (VPanel* panel : V::UIModule().panelStack()) {
        if (!panel->hasFixDepth()) V::UIModule().ClosePanel(panel, true);
    }
}

void LevelTest::PlayIntoStalemate(const std::function<void(const CardList&)>& arrange) {
    const CardList cards = driver().layoutManager()->currentLayout()->cards();
    int strangeFace = 1000;
    int lastPair = 0;
    for (const auto& card : cards) {
        // The counter moves only for free Normal tiles, since && stops before it for the others.
        // The first two see 0 and 1 and get sign 1; a third sees 2 and gets a number of its own,
        // counted up from 1001, so it matches nothing.
        const bool isOfLastPair = card->isCanClick() && card->cardType() == ECardType::Normal && lastPair++ < 2;
        if (!card->isSpecial()) card->SetCardSign(isOfLastPair ? 1 : ++strangeFace);
    }
    if (arrange) arrange(cards);

    player().MakeMove();
    Wait("MDeadGamePanel");
}

}  // namespace Testing
