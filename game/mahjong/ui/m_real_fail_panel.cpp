/*
 * Offers a lost level again for its entry fee, or ends the game. Open shows the fee and reports
 * the failure to the running game, and an interstitial ad follows once the panel is open.
 * Restarting and quitting both finish in Leave; a player short of dollars is sent to the bank
 * while this panel stays open.
 */
#include "game/mahjong/ui/m_real_fail_panel.h"

#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/mahjong/ui/current_level_row.h"
#include "game/services/ads/m_show_ad_module.h"
#include "game/shop/bank/m_bank_panel.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

struct MRealFailPanelView : VView {
    Ref<Button> play_button;
    Ref<Label> costdollar_label;
    Ref<Button> close_button;

    VIEW_FIELDS(MRealFailPanelView, play_button, costdollar_label, close_button);
};

MRealFailPanel::MRealFailPanel() : MPanel("realfail_panel") {}

void MRealFailPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->play_button, [this] { OnRestartGame(); });
    OnClick(MV->close_button, [this] { OnQuitGame(); });
}

void MRealFailPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    // Without a level row the price stays blank, and OnRestartGame does nothing.
    const GamelevelRowData* level = CurrentLevelRow();
    MV->costdollar_label->SetText(level ? MTools::FormatMoney(level->enterfee) : "");
    MTools::PlaySound(CAudioID::Mahjong_FailPanel);
    MGamePlaySingle::Current().NotifyGameProgresss(EGameProgresss::Fail);
    M::FloatPanel().ShowDailyTaskEffect();
}

void MRealFailPanel::Opened() {
    MPanel::Opened();
    M::ShowADModule().ShowInterstitialAD();
}

void MRealFailPanel::Closed() {
    MPanel::Closed();
    M::FloatPanel().StopDailyTaskEffect();
}

void MRealFailPanel::OnRestartGame() {
    const GamelevelRowData* level = CurrentLevelRow();
    if (!level) return;
    // Nothing is charged or restarted on this path. With a fee of 80, a balance of 79 opens the
    // bank and a balance of 80 goes on to pay.
    if (M::ItemModule().GetDollar() < level->enterfee) {
        const auto showDollars = [] { M::FloatPanel().ChangeCurrency(true, false, false); };
        V::UIModule().OpenPanel<MBankPanel>({.IsContactFloatPanel = true, .CloseCallBack = {*this, showDollars}});
        return;
    }

    M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(EItem::DOLLAR, -level->enterfee,
                                                               EResourcePointKey::level_entry, level->key);
    MGamePlaySingle::Current().RestartGame();
    Leave();
}

void MRealFailPanel::OnQuitGame() {
    MGamePlaySingle::Current().EndGame();
    Leave();
}

void MRealFailPanel::Leave() {
    // The bank's close callback may have switched the dollars on, so the flags are cleared before
    // the panel goes.
    M::FloatPanel().ChangeCurrency(false, false, false);
    CloseSelf();
}

}  // namespace Menagerie
