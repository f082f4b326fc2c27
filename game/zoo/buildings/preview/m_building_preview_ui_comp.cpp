/*
 * Shows the price bubble of a hint as a child of the scene tools panel and passes its click on
 * through onClick. The world position is fixed at construction, and each frame PlaceOver turns it
 * into a place on the panel, so the bubble follows the park as the camera moves.
 */
#include "game/zoo/buildings/preview/m_building_preview_ui_comp.h"

#include "game/foundation/ui/panel_kit.h"
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"
#include "platform/core/runtime.h"

namespace Menagerie {
namespace {

constexpr Vec3 kBesideBuilding{-1.5f, 0, 1.5f};

}  // namespace

struct MBuildingPreviewUICompView : VView {
    Ref<Button> click_button;
    Ref<Label> coin_label;
    Ref<Image> achivement_image;
    Ref<Image> upgrade_image;

    VIEW_FIELDS(MBuildingPreviewUICompView, click_button, coin_label, achivement_image, upgrade_image);
};

MBuildingPreviewUIComp::MBuildingPreviewUIComp(Vec3 position, bool upgrade, int goldCount)
    : MBaseUIComp(kTemplate, V::Panel<MSceneToolsPanel>()->gameobject()), _position(position) {
    const auto view = GetView<MBuildingPreviewUICompView>();
    view->coin_label->SetText(MTools::FormatMoney(goldCount));
    view->upgrade_image->node().SetActive(upgrade);
    // Hidden until UpdateAchivementInfo shows it; nothing here hides it again.
    view->achivement_image->node().SetActive(false);
    OnClick(view->click_button, [this] { onClick.Raise(); });

    // As the first sibling the bubble is drawn beneath the panel's other children.
    gameobject()->SetAsFirstSibling();
    // Places the bubble at once, without waiting for the first camera phase.
    UpdateScreePos();
}

void MBuildingPreviewUIComp::UpdateAchivementInfo() {
    GetView<MBuildingPreviewUICompView>()->achivement_image->node().SetActive(true);
}

void MBuildingPreviewUIComp::OnCreate() {
    MBaseUIComp::OnCreate();
    // After the camera has moved, or the bubble would trail a drag by a frame.
    Runtime::Current().EachFrame(Phase::Cameras, *this, [this] { UpdateScreePos(); });
}

void MBuildingPreviewUIComp::UpdateScreePos() {
    V::Panel<MSceneToolsPanel>()->PlaceOver(*recttransform(), _position + kBesideBuilding);
}

}  // namespace Menagerie
