/*
 * Presents winnings that are already in the player's balance and plays them into the currency bar.
 * Open fills the labels and reports the victory; Opened deals with the deposit box and the ad.
 * Collecting starts three delays at once, for the coins, the banknotes and the end of the game.
 */
#include "game/mahjong/ui/m_victory_panel.h"

#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/services/ads/m_show_ad_module.h"
#include "game/shop/piggy/m_deposit_box_module.h"
#include "game/shop/piggy/m_deposit_box_panel.h"
#include "platform/ui/coordinates.h"

namespace Menagerie {

using namespace MahjPlayGameLogic;

namespace {

// Counted from the tap that collects.
constexpr float kSecondsUntilCoins = 1;
// The delays run side by side, so the banknotes start 0.2 seconds after the coins and the panel
// closes 1.8 seconds after that.
constexpr float kSecondsUntilBanknotes = 1.2f;
constexpr float kSecondsUntilEnd = 3;

constexpr float kIconScatter = 300;
constexpr int kIconCount = 6;

}  // namespace

struct MVictoryPanelView : VView {
    Ref<Label> getcoin_text;
    Ref<RectTransform> getcoin_recttransform;
    Ref<Label> getdollar_label;
    Ref<RectTransform> getdollar_recttransform;
    Ref<Button> close_button;

    VIEW_FIELDS(MVictoryPanelView, getcoin_text, getcoin_recttransform, getdollar_label, getdollar_recttransform,
                close_button);
};

MVictoryPanel::MVictoryPanel() : MGuidedPanel("victiory_panel") {}

void MVictoryPanel::DoStart() {
    MGuidedPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
}

void MVictoryPanel::Open(bool direct, const VArgs& args) {
    MGuidedPanel::Open(direct, args);
    // OnClickClose leaves this flag set and the button disabled. Both are reset here, or a panel
    // opened a second time could not be closed.
    _isClosing = false;
    _mArgs = args.Get<Args>();

    MV->getcoin_text->SetText(MTools::FormatMoney(_mArgs.gold));
    MV->getdollar_label->SetText(MTools::FormatMoney(_mArgs.dollar));
    MV->close_button->SetInteractable(true);
    MTools::PlaySound(CAudioID::Mahjong_Victory);
    MGamePlaySingle::Current().NotifyGameProgresss(EGameProgresss::Victory);
}

void MVictoryPanel::Opened() {
    MGuidedPanel::Opened();
    MDepositBoxModule& piggy = M::DepositBoxModule();
    // A full box is not added to. One with room is credited from this level's dollars, and its
    // panel gets the amount that the call returns.
    if (MDepositBoxModule::IsDepositBoxOpen() && piggy.IsFull()) {
        M::FloatPanel().ShowDailyTaskEffect();
    } else if (MDepositBoxModule::IsDepositBoxOpen()) {
        V::UIModule().OpenPanel<MDepositBoxPanel>({.savedDollars = piggy.AddDepositBoxByBaseDollar(_mArgs.dollar)});
    }
    M::ShowADModule().ShowInterstitialAD();
}

void MVictoryPanel::Closed() {
    MGuidedPanel::Closed();
    M::FloatPanel().StopDailyTaskEffect();
}

void MVictoryPanel::OnClickClose() {
    // The back press comes here without going through the button, so disabling the button is not
    // enough. The flag keeps a second press from starting the delays again and ending the game
    // twice.
    if (_isClosing) return;
    _isClosing = true;
    MV->close_button->SetInteractable(false);
    MTools::PlaySound(CAudioID::UIBtnClick);

    // The bar starts from what the player had, and the flying icons bring it up.
    const MItemModule& items = M::ItemModule();
    // With 500 dollars in the balance, 120 of them just won, the bar starts at 380.
    M::FloatPanel().ChangeCurrency(true, true, false, items.GetDollar() - _mArgs.dollar, items.GetGold() - _mArgs.gold);

    // The icon's position is read when the delay runs out, which is before CloseSelf at three
    // seconds.
    Delay(*this, kSecondsUntilCoins, [this] {
        M::FloatPanel().GetGoldEffect(ScreenPointOf(MV->getcoin_recttransform->node()), {}, kIconScatter, kIconCount);
    });
    Delay(*this, kSecondsUntilBanknotes, [this] {
        M::FloatPanel().GetDollarEffect(ScreenPointOf(MV->getdollar_recttransform->node()), {}, kIconScatter,
                                        kIconCount);
    });
    Delay(*this, kSecondsUntilEnd, [this] {
        CloseSelf();
        MGamePlaySingle::Current().EndGame();
    });
}

}  // namespace Menagerie
