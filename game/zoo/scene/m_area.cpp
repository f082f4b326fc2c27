/*
 * Takes one area from locked to open and finds free floor in it. OpenArea gets the opening
 * accepted by the data, then the open model, its controller and its animation follow one another
 * through callbacks, and DoUpdate waits for the end. FinishOpening is the common exit, also when
 * the model or the animator is missing, so an opening does not hang halfway. The floor search
 * depends on it, because OutputData finds nothing until the opening has been shown.
 */
#include "game/zoo/scene/m_area.h"

#include "framework/assets/v_load_module.h"
#include "framework/tables/table_rows.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/constants/e_layer.h"
#include "game/foundation/tools/m_tools.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_model_touch_action.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/anim/animator.h"
#include "platform/host/input.h"
#include "platform/scene/scene.h"

namespace Menagerie {

MArea::MArea(std::shared_ptr<MAreaData> data)
    : VSyncGameObject(Scene::Current().Find(data->row()->sceneNode)), _data(std::move(data)) {}

void MArea::OnCreate() {
    VSyncGameObject::OnCreate();
    _touchAction = gameobject()->Add<MModelTouchAction>();
    _touchAction->onPress.Subscribe(*this, [this] { OnPress(); });

    const bool isOpen = _data->dataOpen();
    // The layer decides whether the area counts as floor: the scene's GetBuildingArea casts its
    // ray against OpenAera alone.
    gameobject()->SetLayerOfTree(isOpen ? ELayer::OpenAera : ELayer::LockAera);
    Ref<Node>& model = isOpen ? _openModel : _lockModel;
    model = V::LoadModule().GetInstance(isOpen ? _data->row()->openModel : _data->row()->lockModel);
    if (model) Mount(model);
}

void MArea::Mount(const Ref<Node>& model) const {
    model->SetParent(gameobject());
    model->SetLayerOfTree(gameobject()->layer());
}

void MArea::OpenArea() {
    if (!_data->DataOpen()) return;

    // Must come before Mount, which copies this layer to the open model. The locked model keeps
    // its own layer, as the tree is left alone.
    gameobject()->SetLayer(ELayer::OpenAera);
    if (_lockModel) _assets.Animate(_lockModel, _data->row()->hideTimeLine);
    V::LoadModule().GetInstance(_data->row()->openModel,
                                {*this, [this](const std::string&, Ref<Node> model) { OnGetModel(model); }});
}

void MArea::OnGetModel(const Ref<Node>& model) {
    if (!model) return FinishOpening();

    _openModel = model;
    // Hidden until the controller has arrived, or the model would stand there finished before its
    // animation starts. Animate shows it again.
    model->SetActive(false);
    Mount(model);
    _assets.Animate(model, _data->row()->showTimeLine,
                    {*this, [this](Ref<Animator> animator) { OnGetCtrl(animator); }});
}

void MArea::OnGetCtrl(const Ref<Animator>& animator) {
    MTools::PlaySound(CAudioID::OpenArea);
    _checkAnimator = animator;
    if (!animator) FinishOpening();
}

void MArea::DoUpdate() {
    VSyncGameObject::DoUpdate();
    // A normalized time of 1 is one full run of the state, and 0.5 would be half of it.
    // FinishOpening clears the animator, so this fires once.
    if (_checkAnimator && _checkAnimator->currentState().normalizedTime >= 1) FinishOpening();
}

void MArea::FinishOpening() {
    _checkAnimator = nullptr;
    // Whatever its animation has left of it, it must not go on catching presses.
    if (_lockModel) _lockModel->SetActive(false);
    // The shown state is set before the event, because the scene's listener asks which areas are
    // shown to decide what may be built.
    _data->UIOpen();
    onUIOpen.Raise(*this);
}

void MArea::OnPress() {
    if (!_data->dataOpen() && !V::UIModule().IsTouchOrMouseOnUI(Input::mousePosition())) onTap.Raise(*this);
}

std::optional<Vec3> MArea::OutputData(glm::ivec2 size, std::optional<Vec2> center, LayerMask buildingMask) {
    // A floor that is still rising would be scanned wrongly, and for good.
    if (!_data->uiOpen()) return std::nullopt;

    // The first collider with room ends the search, so `center` ranks cells within one collider,
    // not across them. The grid of a collider is built once from its bounds and then kept.
    for (const Ref<BoxCollider>& collider : gameobject()->GetAllInChildren<BoxCollider>()) {
        if (!_grids.Contains(collider->id())) _grids.Add(collider->id(), PlacementGrid(collider->bounds()));
        if (const auto place = _grids.Find(collider->id())->Fit(size, center, buildingMask)) return place;
    }
    return std::nullopt;
}

void MArea::DoDestroy() {
    if (_touchAction) _touchAction->Destroy();
    // The models go first: this takes the controllers off their animators before Release hands
    // those controllers back.
    RetrieveAnimatedModel(std::exchange(_lockModel, nullptr));
    RetrieveAnimatedModel(std::exchange(_openModel, nullptr));
    _assets.Release();
    VSyncGameObject::DoDestroy();
}

std::optional<Vec3> MTools::GetAdaptBuildingPosition(const MBussinessScene& scene, Vec3 oldPos, glm::ivec2 size,
                                                     LayerMask buidingMask) {
    // FloorAt is asked first because GetBuildingArea logs an error where there is no floor.
    MArea* const home = FloorAt(oldPos) ? scene.GetBuildingArea(oldPos) : nullptr;
    std::optional<Vec3> place = home ? home->OutputData(size, Vec2(oldPos.x, oldPos.z), buidingMask) : std::nullopt;

    // Reached without a place when there is no home area or it is full. The other areas are then
    // tried in table order with no center, and the home area is not scanned again.
    for (const AreaRowData& row : V::Rows<AreaRowData>()) {
        if (place) break;
        MArea* const area = scene.GetArea(row.key);
        if (area && area != home) place = area->OutputData(size, std::nullopt, buidingMask);
    }
    if (place) place->y = oldPos.y;
    return place;
}

}  // namespace Menagerie
