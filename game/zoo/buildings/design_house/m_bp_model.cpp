/*
 * Fills the card of one blueprint and shows it as locked or open, by the game stage at the moment
 * the card is made. A click on an open card leads to the popup that offers the research.
 */
#include "game/zoo/buildings/design_house/m_bp_model.h"

#include "game/foundation/constants/m_define.h"
#include "game/foundation/items/m_item_module.h"
#include "game/zoo/buildings/design_house/blueprint_look.h"
#include "game/zoo/buildings/design_house/popups/m_pop_add_work_shop_panel.h"

namespace Menagerie {
namespace {

constexpr int kUnlockText = 890061;

}  // namespace

struct MDesignModelView : VView {
    Ref<Button> click_button;
    Ref<Image> icon_image;
    Ref<Label> name_label;
    Ref<Label> unlock_label;
    Ref<Image> unlock_image;

    VIEW_FIELDS(MDesignModelView, click_button, icon_image, name_label, unlock_label, unlock_image);
};

MBPModel::MBPModel(const WorkshopRowData& row, const Ref<Node>& parent) : MComponent(kTemplate, parent), _data(row) {
    ShowBlueprint(row, *MV->icon_image, *MV->name_label);

    // A stage equal to the unlock level is enough: with level 5, stage 4 is locked and stage 5 is
    // open.
    const bool isLocked = M::ItemModule().GetGameStage() < row.unlockLevel;
    MV->icon_image->SetColor(isLocked ? MDefine::HalfAlphaWhite : kWhite);
    MV->click_button->SetInteractable(!isLocked);
    MV->name_label->node().SetActive(!isLocked);
    MV->unlock_image->node().SetActive(isLocked);
    MV->unlock_label->node().SetActive(isLocked);
    MV->unlock_label->SetText(VTools::GetLanguageText(kUnlockText, row.unlockLevel));

    // The card goes along with the row because the panel needs both to start a research: it
    // removes the one and pays for the other.
    OnClick(MV->click_button, [this] { V::UIModule().OpenPanel<MPopAddWorkShopPanel>({.row = &_data, .card = this}); });
}

void MBPModel::DoDestroy() {
    // The view may be missing here. The sprite is let go while the view can still be reached,
    // before the base class takes the card down.
    if (MV) MV->icon_image->SetSprite(nullptr);
    MComponent::DoDestroy();
}

}  // namespace Menagerie
