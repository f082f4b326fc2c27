/*
 * Asks for a last confirmation before a research starts. `Open` keeps the row and the card and
 * shows the picture, name, time and cost, and the confirm tap hands both to the design house
 * panel, which adds the work to a slot. The balance is only compared with the cost here; no
 * dollars are taken in this code.
 */
#include "game/zoo/buildings/design_house/popups/m_pop_add_work_shop_panel.h"

#include "game/foundation/items/m_item_module.h"
#include "game/foundation/tools/format_countdown.h"
#include "game/zoo/buildings/design_house/blueprint_look.h"
#include "game/zoo/buildings/design_house/m_bp_model.h"
#include "game/zoo/buildings/design_house/m_design_house_panel.h"

namespace Menagerie {

struct MPopAddWorkShopPanelView : VView {
    Ref<Label> name_label;
    Ref<Image> icon_image;
    Ref<Label> time_label;
    Ref<Button> little_button;
    Ref<Label> little_label;
    Ref<Button> close_button;

    VIEW_FIELDS(MPopAddWorkShopPanelView, name_label, icon_image, time_label, little_button, little_label,
                close_button);
};

MPopAddWorkShopPanel::MPopAddWorkShopPanel() : MPanel("pop_dh_addworkshop_panel") {
    Needs({MTools::GetAtlasPath(EAtlas::designhouse_icons)});
}

void MPopAddWorkShopPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->little_button, [this] { OnClickConfirm(); });
    OnClick(MV->close_button, [this] { CloseSelf(); });
}

void MPopAddWorkShopPanel::Open(bool /*direct*/, const VArgs& args) {
    MPanel::Open(false, args);
    const auto& [row, card] = args.Get<Args>();
    // The row is dereferenced below without a check, so `Args::row` must be set. The card may be
    // null: with enough dollars, the confirm tap then only closes the panel.
    _conFirmWorkShopData = row;
    _tempBPModel = card;

    ShowBlueprint(*row, *MV->icon_image, *MV->name_label);
    MV->time_label->SetText(FormatCountdown(TimeSpan::FromSeconds(row->time)));
    MV->little_label->SetText(MTools::FormatMoney(row->cost));
}

void MPopAddWorkShopPanel::OnClickConfirm() {
    MDesignHousePanel& house = *V::Panel<MDesignHousePanel>();
    // Exactly the cost is enough: for a cost of 500, a balance of 499 leads to the bank panel and
    // 500 goes through.
    if (M::ItemModule().GetDollar() < _conFirmWorkShopData->cost) {
        house.FloatPanelClickForOpenBankPanel();
    } else if (_tempBPModel) {
        house.AddNewWorkShopInBluePrint(*_tempBPModel, *_conFirmWorkShopData);
    }
    CloseSelf();
}

}  // namespace Menagerie
