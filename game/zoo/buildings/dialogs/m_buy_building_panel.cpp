/*
 * Shows a building's name and picture with a sound, and runs the caller's callback at the tap on
 * the close button. A closing that does not come from that tap drops the callback unrun, because
 * `Closed` clears it.
 */
#include "game/zoo/buildings/dialogs/m_buy_building_panel.h"

#include "framework/tables/building_tables.h"
#include "game/foundation/ui/panel_kit.h"

namespace Menagerie {

struct MBuyBuildingPanelView : VView {
    Ref<Label> title_label;
    Ref<Image> building_image;
    Ref<Button> close_button;

    VIEW_FIELDS(MBuyBuildingPanelView, title_label, building_image, close_button);
};

MBuyBuildingPanel::MBuyBuildingPanel() : MPanel("buybuilding_panel", EFixDepthPanel::PopTips) {
    Needs({MTools::GetAtlasPath(EAtlas::building_icons)});
}

void MBuyBuildingPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->close_button, [this] { OnClickClose(); });
}

void MBuyBuildingPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    const auto& [buildingID, closeCallBack] = args.Get<Args>();
    _closeCallBack = closeCallBack;
    MTools::PlaySound(CAudioID::UIGotBuilding);

    const BuildingRowData* row = V::RowData<BuildingRowData>(buildingID);
    // For an unknown building the title and picture stay as they were, but the panel is open and
    // its button still runs the callback.
    if (!row) return;
    MV->title_label->SetText(VTools::GetLanguageText(row->name));
    // Takes the icon of level 0, so the row must have at least one.
    MV->building_image->SetSprite(MTools::GetSprite(EAtlas::building_icons, row->icons.front()));
}

void MBuyBuildingPanel::Closed() {
    _closeCallBack = nullptr;
    MPanel::Closed();
}

void MBuyBuildingPanel::OnClickClose() {
    // The member is emptied before the call, so a second tap during the closing cannot run the
    // callback twice.
    std::exchange(_closeCallBack, nullptr)();
    CloseSelf();
}

}  // namespace Menagerie
