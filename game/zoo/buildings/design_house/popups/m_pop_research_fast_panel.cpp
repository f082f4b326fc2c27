/*
 * Shortens a research by finishing it for dollars or by raising its speed after a video. The
 * slot's model is held from `Open` to `Closed`, and meanwhile each heartbeat brings the price and
 * the video button up to date. The dollar way is settled within the tap, while the video way ends
 * later in one of the two ad callbacks, which must allow for the model being gone by then.
 */
#include "game/zoo/buildings/design_house/popups/m_pop_research_fast_panel.h"

#include "framework/tables/building_tables.h"
#include "game/foundation/dialogs/m_doing_panel.h"
#include "game/foundation/events/m_heart_beat_module.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/services/ads/m_show_ad_module.h"
#include "game/zoo/buildings/design_house/m_blue_print_model.h"
#include "game/zoo/buildings/design_house/m_design_house_panel.h"
#include "game/zoo/buildings/design_house/popups/m_pop_design_house_effect_panel.h"

namespace Menagerie {
namespace {

using EffectType = MPopDesignHouseEffectPanel::EffectType;

constexpr int kFinishText = 100231;

}  // namespace

struct MPopResearchFastPanelView : VView {
    Ref<Button> close_button;
    Ref<Button> left_button;
    Ref<Label> left_label;
    Ref<Button> right_button;

    VIEW_FIELDS(MPopResearchFastPanelView, close_button, left_button, left_label, right_button);
};

MPopResearchFastPanel::MPopResearchFastPanel() : MPanel("pop_dh_researchfast_panel") {}

void MPopResearchFastPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->left_button, [this] { OnClickLeft(); });
    OnClick(MV->right_button, [this] { OnClickRight(); });
    OnClick(MV->close_button, [this] { CloseSelf(); });
}

void MPopResearchFastPanel::Open(bool /*direct*/, const VArgs& args) {
    MPanel::Open(false, args);
    _bluePrintModel = args.Get<Args>().slot;
    // The video is offered only at a speed of 1, so a research that has been sped up already does
    // not get it again.
    MV->right_button->node().SetActive(_bluePrintModel->GetPreResearchSpeed() == 1 &&
                                       M::ShowADModule().IsVideoOffered(*this));

    // The research goes on while the player thinks it over: its price falls, and at its end a video has nothing to
    // give.
    ShowPrice();
    M::HeartBeatModule().onTimeHeartbeat.Subscribe(_whileOpen, [this](DateTime) {
        // `ShowPrice` reads through the model, which `Closed` sets to null, so a beat without a
        // model must stop here.
        if (!isShown() || !_bluePrintModel) return;
        ShowPrice();
        if (!_bluePrintModel->record().isRunning()) MV->right_button->node().SetActive(false);
    });
}

void MPopResearchFastPanel::Closed() {
    // The subscription goes before the model, because its handler reads that model.
    _whileOpen.Renew();
    _bluePrintModel = nullptr;
    MPanel::Closed();
}

void MPopResearchFastPanel::ShowPrice() {
    MV->left_label->SetText(VTools::GetLanguageText(kFinishText) + "\n" +
                            MTools::FormatMoney(_bluePrintModel->GetGameDollarForFinishBP()));
}

void MPopResearchFastPanel::OnClickLeft() {
    // Asked anew at the tap, since the price may have fallen after the label was last drawn. This
    // one number is both compared with the balance and charged.
    const int price = _bluePrintModel->GetGameDollarForFinishBP();
    if (M::ItemModule().GetDollar() < price) {
        V::Panel<MDesignHousePanel>()->FloatPanelClickForOpenBankPanel();
    } else {
        FinishForDollars(price);
    }
    CloseSelf();
}

void MPopResearchFastPanel::FinishForDollars(int price) {
    // The row only names the building for the statistics. A record without a row is still charged
    // and finished, under building 0.
    const WorkshopRowData* row = _bluePrintModel->record().row();
    M::ItemModule().ModifyItemNumWithEResourceStatisticsServer(
        EItem::DOLLAR, -price, EResourcePointKey::workshop_finish, row ? row->building : 0);
    _bluePrintModel->SetFinish();
    V::UIModule().OpenPanel<MPopDesignHouseEffectPanel>({.type = EffectType::finish});
    M::FloatPanel().UpdateCurrency(EItem::DOLLAR);
}

void MPopResearchFastPanel::OnClickRight() {
    // Nothing is granted at the tap: the speed-up waits for `OnAdUseSuccessed`.
    if (MShowADModule::CheckHasVideoInShowState()) M::ShowADModule().ShowVideoBehindOverlay(*this);
}

void MPopResearchFastPanel::OnAdUseSuccessed() {
    // The video is counted even when the model is gone; only the speed-up and its effect depend on
    // the model.
    M::ShowADModule().AddPlayVideoADCount(VideoADKey());
    if (_bluePrintModel) {
        _bluePrintModel->AddResearchSpeed();
        V::UIModule().OpenPanel<MPopDesignHouseEffectPanel>({.type = EffectType::addSpeed});
    }
    V::UIModule().ClosePanel<MDoingPanel>();
    CloseSelf();
}

void MPopResearchFastPanel::OnAdUseFail() {
    // Only the doing panel closes. This one stays, so the player can try again or pay.
    V::UIModule().ClosePanel<MDoingPanel>();
}

}  // namespace Menagerie
