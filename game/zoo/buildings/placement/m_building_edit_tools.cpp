/*
 * Moves one reusable marker from building to building and feeds its cell display. BindBuilding
 * hangs it on a building and fits the cell sprite to the footprint; the cells and arrows are then
 * switched on separately. ArrawIn takes its distances from that sprite, so it needs a bound
 * building. Unbind stops the tweens and hides everything, and is also the starting state.
 */
#include "game/zoo/buildings/placement/m_building_edit_tools.h"

#include "framework/assets/v_load_module.h"
#include "game/foundation/constants/m_define.h"
#include "game/foundation/ui/view_fields.h"
#include "game/zoo/buildings/m_building_model.h"
#include "platform/render/sprite_renderer.h"

namespace Menagerie {
namespace {

constexpr int kResourcesProject = 2;

constexpr Vec3 kArrowStart{0, 0.4f, 0};
constexpr float kArrowGap = 0.5f;
constexpr float kArrowBob = 0.6f;

}  // namespace

struct EditToolsView : VView {
    Ref<Node> arraws_transform;
    Ref<Node> right_transform;
    Ref<Node> left_transform;
    Ref<Node> forward_transform;
    Ref<Node> back_transform;
    Ref<SpriteRenderer> flag_spriterenderer;

    VIEW_FIELDS(EditToolsView, arraws_transform, right_transform, left_transform, forward_transform, back_transform,
                flag_spriterenderer);
};

std::string MBuildingEditTools::TemplatePath() {
    return V::GetABPath(kResourcesProject, "building_edit_tools.object");
}

MBuildingEditTools::MBuildingEditTools()
    : _model(V::LoadModule().GetInstance(TemplatePath())), _view(_model->Get<EditToolsView>()) {
    Unbind();
}

void MBuildingEditTools::DoDestroy() {
    // Detaches and hides the instance before it goes back to the loader.
    Unbind();
    V::LoadModule().RetrieveInstance(_model);
    VLogic::DoDestroy();
}

MBuildingModel* MBuildingEditTools::building() const {
    return _building.get();
}

void MBuildingEditTools::BindBuilding(MBuildingModel* building) {
    // Binding the same building again, as when a selected one goes into edit, keeps the cells and
    // arrows as they are.
    if (building != _building.get()) Unbind();
    if (!building) return;

    _building = building;
    _model->SetParent(building->gameobject());
    _model->ResetLocalPose();
    _model->SetLayerOfTree(building->gameobject()->layer());
    _model->SetActive(true);

    const glm::ivec2 cells = FootprintOf(building->row());
    SpriteRenderer& flag = *_view->flag_spriterenderer;
    flag.values().SetInt("_xNum", cells.x);
    flag.values().SetInt("_zNum", cells.y);
    // The second count runs along z: a footprint of 3 by 2 is three blocks wide in x and two deep
    // in z.
    flag.SetSize(Vec2(cells) * Vec2(MDefine::PLACE_BLOCK_SIZE.x, MDefine::PLACE_BLOCK_SIZE.z));
}

void MBuildingEditTools::Unbind() {
    _building = nullptr;
    KillTweensOwnedBy(*this);
    // If the node is already gone, its children must not be touched through the view.
    if (!_model) return;

    _model->SetParent(nullptr);
    _model->SetActive(false);
    SetEnableArrawObj(false);
    SetEnableFlagObj(false);
}

bool MBuildingEditTools::enableArrawObj() const {
    return _view->arraws_transform->activeSelf();
}

void MBuildingEditTools::SetEnableArrawObj(bool show) {
    _view->arraws_transform->SetActive(show);
}

bool MBuildingEditTools::enableFlagObj() const {
    return _view->flag_spriterenderer->node().activeSelf();
}

void MBuildingEditTools::SetEnableFlagObj(bool show) {
    _view->flag_spriterenderer->node().SetActive(show);
}

void MBuildingEditTools::ArrawIn() {
    SetEnableArrawObj(true);
    // Stops the endless bobbing of an earlier call, which would pull at the same arrows.
    KillTweensOwnedBy(*this);

    const Vec2 toEdge = _view->flag_spriterenderer->size() / 2.f;
    SendArrow(_view->right_transform, kRight, toEdge.x);
    SendArrow(_view->left_transform, -kRight, toEdge.x);
    SendArrow(_view->forward_transform, kForward, toEdge.y);
    SendArrow(_view->back_transform, -kForward, toEdge.y);
}

void MBuildingEditTools::SendArrow(const Ref<Node>& arrow, Vec3 direction, float toEdge) {
    // With a sprite 4 wide, toEdge is 2: the arrow stops at 2.5, then swings between 2.5 and 3.1.
    const Vec3 point = kArrowStart + direction * (toEdge + kArrowGap);
    arrow->SetLocalPosition(kArrowStart);
    // The arrow is captured by value, as the parameter is gone by the time the move ends.
    TweenLocalMove(*this, arrow, point, 0.6f).SetEase(Ease::OutBack).OnComplete([=, this] {
        TweenLocalMove(*this, arrow, point + direction * kArrowBob, 1)
            .SetDelay(1)
            .SetLoops(Tween::kForever, Loop::Yoyo);
    });
}

void MBuildingEditTools::UpdateFlagInfo(Vec3 worldPos, int flag) {
    ShaderValues& values = _view->flag_spriterenderer->values();
    // The tested place is passed on, not the marker's own position, which may still be sliding
    // there. With 3 cells across, flag 16 is bit 4, so cell (1, 1) is blocked.
    values.SetVector("_Origin", Vec4(worldPos, 0));
    values.SetInt("_Flags", flag);
}

}  // namespace Menagerie
