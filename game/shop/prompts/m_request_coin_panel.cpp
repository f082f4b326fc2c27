/*
 * Shows the short-of-gold text and settles which panel follows it. The opener passes a BackTo,
 * Open keeps it, and the two button handlers act on it: declining reopens the catalogue or the
 * home screen, while playing goes on to the level panel. Pressing back counts as declining.
 */
#include "game/shop/prompts/m_request_coin_panel.h"

#include "framework/tables/common_tables.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/m_home_panel.h"
#include "game/mahjong/ui/m_enter_game_panel.h"
#include "game/zoo/buildings/catalogue/m_building_panel.h"

namespace Menagerie {
namespace {

constexpr int kNotEnoughText = 100901;

}  // namespace

struct RequestCoinView : VView {
    Ref<Label> content_label;
    Ref<Button> close_button;
    Ref<Button> play_button;

    VIEW_FIELDS(RequestCoinView, content_label, close_button, play_button);
};

std::string MRequestCoinPanel::NotEnoughGoldText() {
    return VTools::GetLanguageText(kNotEnoughText, VTools::GetLanguageText(MItemModule::goldRow()->name));
}

void MRequestCoinPanel::OpenInPlaceOfCurrencyBar(BackTo backTo) {
    M::FloatPanel().ChangeLvTitle(false, true);
    M::FloatPanel().ChangeCurrency(false, false, false);
    V::UIModule().OpenPanel<MRequestCoinPanel>({.backTo = backTo});
}

MRequestCoinPanel::MRequestCoinPanel() : MPanel("request_coin_panel") {}

void MRequestCoinPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
    OnClick(MV->play_button, [this] { OnClickPlay(); });
}

void MRequestCoinPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    const Args* given = args.Find<Args>();
    // Opened without arguments, it falls back to Nothing, so that closing opens no other panel.
    _closeBackPanel = given ? given->backTo : BackTo::Nothing;
    MV->content_label->SetText(NotEnoughGoldText());
}

void MRequestCoinPanel::OnClickClose() {
    CloseSelf();
    if (_closeBackPanel == BackTo::Catalogue) MBuildingPanel::OpenWithCurrencyBar();
    if (_closeBackPanel == BackTo::Home) MHomePanel::ReturnHome();
}

void MRequestCoinPanel::OnClickPlay() {
    // A further tap while a start is under way is dropped before it can ask for the level panel
    // again.
    if (MEnterGamePanel::IsStartUnderWay()) return;
    // With no level left to play, going on would leave the player on a park without buttons.
    if (!MEnterGamePanel::OpenMEnterGamePanel()) return OnClickClose();

    // The home panel goes only once the level panel has opened; the failure path above has
    // returned by then.
    if (_closeBackPanel == BackTo::Home) V::UIModule().ClosePanel<MHomePanel>();
    CloseSelf();
}

}  // namespace Menagerie
