/*
 * Puts one building record on screen and keeps the picture in step with it. Buy, Set and Upgrade
 * change the data half of the record at once and keep a callback. PlayShow starts the show,
 * DoUpdate notices its end, and EndShow leads to CompleteUIInterface, which brings the UI half up
 * to date and runs the callback. Touches on the wrapper node drive the state machine through
 * Select and Edit. While in edit, the state reports each tested place to UpDatePlaceInfo, and the
 * flag kept there decides whether Set may go ahead.
 */
#include "game/zoo/buildings/m_building_model.h"

#include "framework/assets/v_load_module.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/constants/e_layer.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/m.h"
#include "game/foundation/tools/m_tools.h"
#include "game/progression/guide/m_guide_panel.h"
#include "game/zoo/buildings/m_building_machine.h"
#include "game/zoo/buildings/placement/m_building_edit_tools.h"
#include "game/zoo/scene/m_area.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_model_touch_action.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/host/input.h"

namespace Menagerie {
namespace {

constexpr float kShowDistance = 35;
constexpr float kShowZoomSeconds = 4;
constexpr float kSlideSeconds = 0.2f;
constexpr float kLeastSlide = 0.1f;
constexpr float kLiftHeight = 1;
/// In edit the collider is tall, so that a finger anywhere on the building grabs it.
constexpr float kEditColliderHeight = 4;
constexpr float kEditColliderCenter = 1;

void RefreshLevelFigures() {
    M::FloatPanel().UpdateCurrency(EItem::CURRENT_EXP);
    M::FloatPanel().UpdateCurrency(EItem::LEVEL);
}

}  // namespace

MBuildingModel::MBuildingModel(MBussinessScene& scene, std::shared_ptr<MBuildingData> data, bool isSceneCreate)
    : _scene(scene), _data(std::move(data)), _isSceneCreate(isSceneCreate) {}

void MBuildingModel::OnCreate() {
    VAsyncGameObject::OnCreate();
    // Runs before any model hangs on the wrapper, so the test cannot meet this building itself. It
    // may save a new place, so the positions below are read after it.
    if (row().moveAble && !_isSceneCreate) MoveOffTakenCells();
    _preTargetPos = _data->latestPos();

    Node& wrapper = *gameobject();
    wrapper.SetName(fmt::format("building_{}", key()));
    wrapper.SetPosition(_data->latestPos());
    wrapper.SetLayer(ELayer::Building);
    wrapper.Add<Rigidbody>();

    MModelTouchAction& touch = *wrapper.Add<MModelTouchAction>();
    touch.onPress.Subscribe(*this, [this] { OnPress(); });
    touch.onLongPress.Subscribe(*this, [this] { OnLongPress(); });
    touch.onPressing.Subscribe(*this, [this](float progress) { OnPressing(progress); });

    if (V::LoadModule().IsAssetLoaded(_data->ModelPath())) {
        OnGetModel(V::LoadModule().GetInstance(_data->ModelPath()), _data->dataLevel());
    } else {
        RequestLevelModel();
    }
}

std::shared_ptr<VGameObjectMachine> MBuildingModel::CreateMachine() {
    return Make<MBuildingMachine>(*this);
}

void MBuildingModel::DoUpdate() {
    VAsyncGameObject::DoUpdate();
    // A normalized time of 1 means the show has played through once. EndShow clears the animator,
    // so the end is handled a single time.
    if (_currentAnimator && _currentAnimator->currentState().normalizedTime >= 1) EndShow();
}

void MBuildingModel::DoDestroy() {
    KillTweensOwnedBy(*this);
    // The edit tool belongs to the scene and outlives this building, so it is taken off before the
    // wrapper goes. It is left alone when it marks another building.
    if (_scene && scene().editTool().building() == this) scene().editTool().BindBuilding(nullptr);
    for (const auto& [level, model] : _levelModels) {
        // The instance goes back to the loader with the collider its template gave it, not the
        // tall one of an edit.
        model.SetColliderTall(false);
        RetrieveAnimatedModel(model.node);
    }
    _levelModels.clear();
    _assets.Release();
    VAsyncGameObject::DoDestroy();
}

Vec2 MBuildingModel::screenPoint() const {
    return scene().rig().ScreenPointOf(position());
}

void MBuildingModel::MoveOffTakenCells() {
    constexpr LayerMask kBuildings = MaskOf(ELayer::Building);
    if (MBuildingEditState::CheckBuildingFlagByPosition(row(), _data->latestPos(), kBuildings) == 0) return;

    const auto place = MTools::GetAdaptBuildingPosition(scene(), _data->latestPos(), FootprintOf(row()), kBuildings);
    // When no place is found, the building stays on its saved one, taken cells or not.
    if (place) _data->SavePos(*place);
}

// The models and their shows.

void MBuildingModel::RequestLevelModel() {
    // The level is fixed when the request is made, so OnGetModel can tell a late answer from a
    // current one.
    const auto onArrived = [this, level = _data->dataLevel()](const std::string&, Ref<Node> instance) {
        OnGetModel(instance, level);
    };
    V::LoadModule().GetInstance(_data->ModelPath(), {*this, onArrived});
}

void MBuildingModel::OnGetModel(const Ref<Node>& instance, int level) {
    // An upgrade may overtake the loading: a model asked for at level 2 that arrives at level 3 is
    // handed back.
    if (level != _data->dataLevel()) return V::LoadModule().RetrieveInstance(instance);
    // With no model there is no show to wait for, so the end is reached at once and the UI half
    // still catches up.
    if (!instance) return EndShow();

    scene().RecoverSprites(*instance);
    instance->SetParent(gameobject());
    instance->ResetLocalPose();
    instance->SetLayerOfTree(gameobject()->layer());

    LevelModel& model = _levelModels[level];
    model.node = instance;
    // Measured before SetColliderTall changes it, as these values are what the collider is later
    // restored to. The call below also covers a model that arrives in the middle of an edit.
    if (const Ref<BoxCollider> collider = instance->Get<BoxCollider>()) {
        model.colliderCenter = collider->center();
        model.colliderSize = collider->size();
    }
    model.SetColliderTall(inEditing());

    instance->SetActive(!hasSomethingToShow());
    if (hasSomethingToShow()) PlayShow(level);
}

// True while the UI half lags behind the data half, for example data level 2 against UI level 1,
// and also for a building shown as bought whose build count is still 0.
bool MBuildingModel::hasSomethingToShow() const {
    const MBuildingData& data = *_data;
    return data.dataBought() != data.uiBought() || data.dataPlacement() != data.uiPlacement() ||
           data.dataLevel() != data.uiLevel() || (data.uiBought() && data.buildTimes() == 0);
}

void MBuildingModel::PlayShow(int level) {
    _assets.Animate(ModelOf(level), _data->ShowPlayAssetPath(level), {*this, [this, level](Ref<Animator> animator) {
                                                                          if (level != _data->dataLevel()) return;
                                                                          _currentAnimator = animator;
                                                                          // Without an animator DoUpdate would never see an
                                                                          // end, so the show counts as over.
                                                                          if (!animator) EndShow();
                                                                      }});
}

void MBuildingModel::EndShow() {
    _currentAnimator = nullptr;
    for (const auto& [level, model] : _levelModels) {
        if (level != _data->dataLevel() && model.node) model.node->SetActive(false);
    }
    CheckRequestGetExpEffect();
}

void MBuildingModel::CheckRequestGetExpEffect() {
    // A building that is bought but not yet placed has nothing to complete: the purchase waits for
    // the placement. Purchases and upgrades go through the experience effect first, while placing
    // a building bought earlier completes directly.
    const bool isPlacing = _data->dataPlacement() && !_data->uiPlacement();
    const bool isBuying = isPlacing && _data->dataBought() && !_data->uiBought();
    if (isBuying || _data->dataLevel() != _data->uiLevel()) {
        M::FloatPanel().GetExpEffect(screenPoint(), {*this, [this] { CompleteUIInterface(); }});
    } else if (isPlacing) {
        CompleteUIInterface();
    }
}

// Compares the halves again, since time may have passed during the effect. Each callback is moved
// out of its field before it runs, so it runs once, and one that starts a new action can store the
// next callback without losing it.
void MBuildingModel::CompleteUIInterface() {
    if (_data->dataPlacement() && !_data->uiPlacement()) {
        MTools::PlaySound(CAudioID::BuildComplete);
        if (_data->dataBought() && !_data->uiBought()) {
            _data->UIBuy();
            RefreshLevelFigures();
            std::exchange(_buyCallBack, {})(*this);
        }
        _data->UISet();
        std::exchange(_setCallBack, {})(*this);
        onUISet.Raise(*this);
    }
    if (_data->dataLevel() != _data->uiLevel()) {
        _data->UIUpgrade();
        MTools::PlaySound(CAudioID::BuildComplete);
        RefreshLevelFigures();
        std::exchange(_upgradeCallBack, {})(*this);
        onUIUpgrade.Raise(*this);
    }
}

// The data halves.

bool MBuildingModel::Buy(Done callBack) {
    if (!_data->DataBuy()) return false;

    _buyCallBack = std::move(callBack);
    // Gold is refreshed with the data half; experience and level wait for RefreshLevelFigures in
    // CompleteUIInterface.
    M::FloatPanel().UpdateCurrency(EItem::GOLD);
    return true;
}

bool MBuildingModel::Set(Done callBack) {
    // kUntested is -1, so a building that was never tested is refused like a blocked one, and
    // DataSet is not even tried.
    if (_editFlag != 0 || !_data->DataSet()) return false;

    _setCallBack = std::move(callBack);
    PlayShow(_data->dataLevel());
    ZoomToShow();
    onDataSet.Raise(*this);
    return true;
}

bool MBuildingModel::Upgrade(Done callBack) {
    // Read before DataUpgrade, which moves the record on to the next level; the old model is found
    // by this number.
    const int oldLevel = _data->dataLevel();
    if (!_data->DataUpgrade()) return false;

    _upgradeCallBack = std::move(callBack);
    M::FloatPanel().UpdateCurrency(EItem::GOLD);
    // The end of a show that is still playing is not the end of this one.
    _currentAnimator = nullptr;
    if (const Ref<Node> old = ModelOf(oldLevel)) {
        _assets.Animate(old, _data->ShowHideAssetPath(oldLevel), {*this, [old](Ref<Animator> animator) {
                                                                      // With no hiding animation the old model goes at
                                                                      // once. Otherwise it stays until EndShow switches
                                                                      // off the models of all other levels.
                                                                      if (old && !animator) old->SetActive(false);
                                                                  }});
    }
    RequestLevelModel();
    ZoomToShow();
    onDataUpgrade.Raise(*this);
    return true;
}

void MBuildingModel::ZoomToShow() {
    scene().TweenerCameraDistance(kShowDistance, kShowZoomSeconds);
}

// Touch.

bool MBuildingModel::IsTouchOrMouseOnUI() const {
    // The guide panel can make an exception for a building by its key, which then takes touches
    // even under the UI.
    return V::UIModule().IsTouchOrMouseOnUI(Input::mousePosition()) && !V::Panel<MGuidePanel>()->EditorAble(key());
}

bool MBuildingModel::AcceptsTouch() const {
    return scene().enabledSceneTouch() && !IsTouchOrMouseOnUI() && !MBussinessScene::IsPanelOnItsWay();
}

bool MBuildingModel::CanBeLifted() const {
    // While another is in edit, lifting this one would throw that purchase away.
    return row().moveAble && !scene().isEditingBuilding() && AcceptsTouch();
}

void MBuildingModel::OnPress() {
    if (!AcceptsTouch()) return;
    if (scene().isEditingBuilding()) return Log::Info("<color=red>编辑状态不允许切换建筑,取消OnPress响应</color>");
    OnTap();
}

void MBuildingModel::OnTap() {
    if (key() != EBuildingKey::DesignHouse) {
        MTools::PlaySound(CAudioID::ClickBuilding);
        PlayClickTween();
    }
    // A second tap on a selected building repeats the sound and the hop, but does not raise
    // onSelect again.
    if (inSelect()) return;

    Select(true);
    onSelect.Raise(*this);
}

void MBuildingModel::OnPressing(float progress) {
    // The end is always told, or the timer would stay up when the press slides under a panel.
    if (progress == MModelTouchAction::kNoProgress || CanBeLifted()) onPressing.Raise(*this, progress);
}

void MBuildingModel::OnLongPress() {
    if (!CanBeLifted()) return;

    // Completed rather than killed: a fall that is still running also squashes the model, and its
    // last step brings the scale back to 1.
    _liftTween.Complete();
    _liftTween = TweenMoveY(*this, ModelOf(_data->dataLevel()), kLiftHeight, 0.25f);
    Edit(true);
}

// Selection and edit.

bool MBuildingModel::inSelect() const {
    return machine() && machine()->isInState<MBuildingActiveState>();
}

bool MBuildingModel::inEditing() const {
    return machine() && machine()->isInState<MBuildingEditState>();
}

void MBuildingModel::Select(bool isSelect) {
    if (isSelect ? machine()->Enter<MBuildingActiveState>() : machine()->Leave<MBuildingActiveState>())
        DrawPostEffect(isSelect);
}

void MBuildingModel::Edit(bool editor) {
    // Nothing below happens unless the machine really changes state, so onEdit is not raised for a
    // refused change.
    if (!(editor ? machine()->Enter<MBuildingEditState>() : machine()->Leave<MBuildingEditState>())) return;

    // Must come before the cells and arrows are switched on, because binding the tool to a new
    // building hides both.
    DrawPostEffect(editor);
    // If this level's model has not arrived, an empty entry is used and the call does nothing;
    // OnGetModel sets the height later.
    _levelModels.ValueOr(_data->dataLevel()).SetColliderTall(editor);
    if (editor) {
        scene().editTool().SetEnableFlagObj(true);
        if (row().moveAble) scene().editTool().ArrawIn();
    } else {
        // To keep a new place, SavePos has to be called before the edit is left.
        SlideTo(_data->latestPos());
        PlayFallDownTween();
    }
    onEdit.Raise(*this, editor);
}

void MBuildingModel::UpDatePlaceInfo(Vec3 targetPos, int flag) {
    // The edit state calls this on each frame of a drag. While the target cell stays the same, the
    // running slide is not restarted.
    if (glm::distance(targetPos, _preTargetPos) > kLeastSlide) SlideTo(targetPos);
    _editFlag = flag;
    scene().editTool().UpdateFlagInfo(targetPos, flag);
}

Vec3 MBuildingModel::restingPosition() const {
    // When no slide runs, the saved height replaces the current one, since a click hop can have
    // the wrapper up to 0.4 and more above it.
    return _editorTweener ? _preTargetPos : Vec3(position().x, _data->latestPos().y, position().z);
}

void MBuildingModel::DrawPostEffect(bool needDraw) {
    // Set before the binding, because BindBuilding copies this layer to the tool.
    gameobject()->SetLayerOfTree(needDraw ? ELayer::ActiveBuilding : ELayer::Building);
    MBuildingEditTools& gizmo = scene().editTool();
    // Deselecting one building must not take the tool from another that has bound it since.
    if (needDraw || gizmo.building() == this) gizmo.BindBuilding(needDraw ? this : nullptr);
}

// Works from the template's stored values, so repeated calls do not add up. Tall means height 4
// around centre 1, from -1 to 3 in the model's own space; width and depth stay.
void MBuildingModel::LevelModel::SetColliderTall(bool isTall) const {
    const Ref<BoxCollider> collider = node ? node->Get<BoxCollider>() : nullptr;
    if (!collider) return;
    collider->SetSize({colliderSize.x, isTall ? kEditColliderHeight : colliderSize.y, colliderSize.z});
    collider->SetCenter({colliderCenter.x, isTall ? kEditColliderCenter : colliderCenter.y, colliderCenter.z});
}

// Tweens.

void MBuildingModel::SlideTo(Vec3 target) {
    _preTargetPos = target;
    // Killed, not completed, so the new slide starts from where the building is now instead of
    // jumping to the old target.
    _editorTweener.Kill();
    _editorTweener = TweenMove(*this, gameobject(), target, kSlideSeconds);
}

void MBuildingModel::PlayClickTween() {
    constexpr float kHalf = 0.2f;
    const Ref<Node>& wrapper = gameobject();
    // Finishing the last hop first brings the wrapper back to scale 1 and height 0, so quick taps
    // do not build up.
    _clickTween.Complete();
    _clickTween = Sequence(*this)
                      .Append(TweenScale(*this, wrapper, Vec3(0.9f, 1.2f, 0.9f), kHalf).SetEase(Ease::OutBack))
                      .Join(TweenMoveY(*this, wrapper, 0.4f, kHalf).SetEase(Ease::OutBack))
                      .Append(TweenScale(*this, wrapper, 1, kHalf).SetEase(Ease::OutBack))
                      .Join(TweenMoveY(*this, wrapper, 0, kHalf).SetEase(Ease::OutBack));
}

void MBuildingModel::PlayFallDownTween() {
    const Ref<Node> model = ModelOf(_data->dataLevel());
    if (!model) return;

    // The fall starts from whatever height the lift has reached. It moves the model and not the
    // wrapper, so it does not disturb the slide back.
    _liftTween.Kill();
    _liftTween = Sequence(*this)
                     .Append(TweenMoveY(*this, model, 0, 0.1f))
                     .Append(TweenScale(*this, model, Vec3(1.1f, 0.9f, 1.1f), 0.15f))
                     .Append(TweenScale(*this, model, Vec3(0.95f, 1.05f, 0.95f), 0.25f))
                     .Append(TweenScale(*this, model, 1, 0.1f));
}

}  // namespace Menagerie
