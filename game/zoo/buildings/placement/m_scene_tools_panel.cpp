/*
 * Turns what the scene reports into labels and cards over the park, and taps on the edit bar into
 * changes to the active building. Open subscribes to the current scene under _whileOpen;
 * OnActiveBuilding then switches between the name label and the edit bar, while FollowSelection
 * moves the labels once a frame. EditIn and EditOut flip _inEdit and raise the events on which
 * MBuildingPreViewMgr removes its hints or schedules new ones. The button handlers ask
 * acceptsButtons first, and a completed placement ends with UnActiveBuildingModel.
 */
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"

#include "framework/assets/loading/v_scene_module.h"
#include "framework/tables/common_tables.h"
#include "game/foundation/dialogs/m_msg_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/ui/panel_kit.h"
#include "game/home/m_home_panel.h"
#include "game/shop/prompts/m_request_coin_panel.h"
#include "game/zoo/buildings/building_offer.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/scene/m_area.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/runtime.h"
#include "platform/host/screen.h"
#include "platform/ui/coordinates.h"

namespace Menagerie {
namespace {

constexpr int kPurchasePriceText = 100808;
constexpr int kUpgradePriceText = 100809;
constexpr int kAreaNeedsLevelText = 100813;
constexpr int kAreaNeedsNoLevelText = 100814;

// The y at which the edit bar rests while closed; its open place is y 0.
constexpr float kParkedBarY = -280;
constexpr float kOccupiedLabelRise = 200;
constexpr float kButtonSeconds = 0.4f;
constexpr float kAreaCardSeconds = 0.5f;

// Running tweens are stopped first, so that an unfinished shrink does not work against the growth.
// Only an inactive node starts from scale 0; one caught while shrinking grows on from the size it
// has.
void PopIn(const Owner& owner, Node& node, float seconds) {
    KillTweens(node);
    if (!node.activeSelf()) node.SetLocalScale(0);
    node.SetActive(true);
    TweenScale(owner, node, 1, seconds).SetEase(Ease::OutBack);
}

// The node stays active until the shrink is over, so activeSelf still answers true in the
// meantime. The completion holds the node by reference, which means the node has to outlive the
// tween.
void PopOut(const Owner& owner, Node& node, float seconds) {
    KillTweens(node);
    if (!node.activeSelf()) return;
    TweenScale(owner, node, 0, seconds).SetEase(Ease::InBack).OnComplete([&node] { node.SetActive(false); });
}

}  // namespace

struct SceneToolsView : VView {
    Ref<RectTransform> area_info_recttransform;
    Ref<Label> area_name_label;
    Ref<Image> area_icon_image;
    Ref<Label> tips_lab_label;
    Ref<Label> area_req_level_label;

    Ref<RectTransform> time_recttransform;
    Ref<Image> time_image;

    Ref<RectTransform> sel_recttransform;
    Ref<Label> name_label;
    Ref<Image> scalable_image;

    Ref<RectTransform> edit_recttransform;
    Ref<Label> occupied_label;
    Ref<RectTransform> bar_recttransform;
    Ref<Label> price_label;
    Ref<Button> cancel_button;
    Ref<Button> take_back_button;
    Ref<Button> upgrade_button;
    Ref<Button> confirm_button;

    VIEW_FIELDS(SceneToolsView, area_info_recttransform, area_name_label, area_icon_image, tips_lab_label,
                area_req_level_label, time_recttransform, time_image, sel_recttransform, name_label, scalable_image,
                edit_recttransform, occupied_label, bar_recttransform, price_label, cancel_button, take_back_button,
                upgrade_button, confirm_button);
};

MSceneToolsPanel::MSceneToolsPanel() : MPanel("scene_tools_panel") {}

// The confirm button is not in the list because OnClickConfim plays a sound itself, chosen by
// whether the building is already bought.
ButtonList MSceneToolsPanel::AddButtonAudioListener() const {
    return {MV->cancel_button, MV->take_back_button, MV->upgrade_button};
}

void MSceneToolsPanel::DoStart() {
    MPanel::DoStart();
    OnClick(MV->cancel_button, [this] { OnClickCancel(); });
    OnClick(MV->take_back_button, [this] { OnClickTakeback(); });
    OnClick(MV->upgrade_button, [this] { OnClickUpgrade(); });
    OnClick(MV->confirm_button, [this] { OnClickConfim(); });
    MV->bar_recttransform->SetAnchoredY(kParkedBarY);
}

void MSceneToolsPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    V::SceneMudule().onEnterScene.Subscribe(_whileOpen, [this](VScene&) { WatchCurrentScene(); });
    WatchCurrentScene();

    MV->sel_recttransform->node().SetActive(false);
    MV->edit_recttransform->node().SetActive(false);
    MV->time_recttransform->node().SetActive(false);
}

void MSceneToolsPanel::Closed() {
    // Each Open subscribes under _whileOpen again. Renewing it here gives the next opening a fresh
    // owner, instead of adding a second set of handlers to the first.
    _whileOpen.Renew();
    MPanel::Closed();
}

void MSceneToolsPanel::DoDestroy() {
    _whileOpen.EndLife();
    MPanel::DoDestroy();
}

void MSceneToolsPanel::WatchCurrentScene() {
    MBussinessScene* scene = MBussinessScene::Current();
    // Stored even when null: PlaceOver and acceptsButtons both test it, so without a scene nothing
    // is moved and no button answers.
    _bussinessScene = scene;
    if (!scene) return;

    scene->onActiveBuilding.Subscribe(_whileOpen, [this](MBuildingModel* model) { OnActiveBuilding(model); });
    scene->onActiveArea.Subscribe(_whileOpen, [this](MArea* area) { OnActiveArea(area); });
    scene->onPressingBuilding.Subscribe(
        _whileOpen, [this](MBuildingModel& model, float progress) { OnBuildingModelPressing(model, progress); });
    scene->onUpgradeBuildingModel.Subscribe(_whileOpen,
                                            [this](MBuildingModel& model) { OnBuildingModelUpgrade(model); });
    // After the camera has moved, or the labels would trail a drag by a frame.
    Runtime::Current().EachFrame(Phase::Cameras, _whileOpen, [this] { FollowSelection(); });
}

// The area card and the building are followed independently. A building in editing moves the
// occupied label through ShowWhetherBlocked, and one that is merely selected moves the name label.
void MSceneToolsPanel::FollowSelection() {
    if (_activeArea) PlaceOver(*MV->area_info_recttransform, _activeArea->gameobject()->position());
    if (!_activeBuilding) return;

    if (_activeBuilding->inEditing()) {
        ShowWhetherBlocked();
    } else {
        PlaceOver(*MV->sel_recttransform, _activeBuilding->position());
    }
}

void MSceneToolsPanel::PlaceOver(RectTransform& element, Vec3 worldPoint) const {
    if (!_bussinessScene) return;
    // Two cameras take part: the scene's turns the world point into a screen point, and the
    // panel's turns that into the panel's own coordinates.
    const Vec2 screenPoint = WorldToScreen(worldPoint, *_bussinessScene->camera());
    element.SetAnchoredPosition(ScreenToLocal(*rectTransform(), screenPoint, *camera()));
}

// Handles three cases: null clears the selection, a model in editing opens the edit bar, and any
// other model gets the name label. EditOut runs only while _inEdit is still set, so when a button
// handler has already closed the bar, the deactivation that follows does not raise OnEditOutAction
// a second time.
void MSceneToolsPanel::OnActiveBuilding(MBuildingModel* model) {
    const bool isEditing = model && model->inEditing();
    const bool isOnlySelected = model && !isEditing;
    if (_inEdit && !isEditing) EditOut();

    // Must be set before EditIn, which reads the record through it, as does ShowPrice.
    _activeBuilding = model;
    MV->occupied_label->node().SetActive(false);
    MV->sel_recttransform->node().SetActive(isOnlySelected);
    if (isEditing) EditIn();
    if (!isOnlySelected) return;

    MV->name_label->SetText(VTools::GetLanguageText(model->row().name));
    // The mark shows only while a level is left to gain: with an upGradeCount of 5 it is there at
    // data level 4 and gone at 5.
    MV->scalable_image->node().SetActive(model->data()->dataLevel() < model->row().upGradeCount);
    PlaceOver(*MV->sel_recttransform, model->position());
}

void MSceneToolsPanel::OnBuildingModelPressing(const MBuildingModel& model, float progress) {
    MV->time_recttransform->node().SetActive(progress > 0);
    if (progress <= 0) return;

    PlaceOver(*MV->time_recttransform, model.position());
    // The ring shows what is left of the press, so a progress of 0.25 fills it to 0.75.
    MV->time_image->SetFillAmount(1 - progress);
}

void MSceneToolsPanel::OnBuildingModelUpgrade(const MBuildingModel& model) {
    // Acts only for the active building, and only once its uiLevel has reached the last level.
    // With an upGradeCount of 5, arriving at level 4 changes nothing here, and arriving at 5
    // removes the price and the button.
    if (&model != _activeBuilding.get() || model.data()->uiLevel() < model.row().upGradeCount) return;

    MV->price_label->node().SetActive(false);
    PopOut(*this, MV->upgrade_button->node(), kButtonSeconds);
}

void MSceneToolsPanel::OnActiveArea(MArea* area) {
    _activeArea = area;
    Node& card = MV->area_info_recttransform->node();
    // _activeArea is already null at this point, so the card stays where it is while it shrinks.
    if (!area) return PopOut(*this, card, kAreaCardSeconds);

    const AreaRowData& row = *area->data().row();
    const bool needsLevel = row.openLevel > 0;
    MV->area_name_label->SetText(VTools::GetLanguageText(row.name));
    MV->area_icon_image->SetSprite(GetSprite(row.icon));
    MV->tips_lab_label->SetText(VTools::GetLanguageText(needsLevel ? kAreaNeedsLevelText : kAreaNeedsNoLevelText));
    MV->area_req_level_label->SetText(std::to_string(row.openLevel));
    // The parent is switched rather than the label, so that whatever else sits beside the number
    // goes with it when openLevel is 0.
    MV->area_req_level_label->node().parent()->SetActive(needsLevel);

    // PopIn resets the scale only of an inactive node. Doing it here makes the card grow from
    // nothing also when it goes straight from one area to another.
    card.SetLocalScale(0);
    PopIn(*this, card, kAreaCardSeconds);
}

// The buttons are settled before edit_recttransform is activated, because ShowOptionalButton reads
// that state. On a closed bar a button that is not allowed vanishes at once, and on one still
// visible it shrinks away.
void MSceneToolsPanel::EditIn() {
    const MBuildingData& record = *_activeBuilding->data();
    const bool isUpgradeAllowed = CanBeUpgraded(record);
    ShowOptionalButton(*MV->take_back_button,
                       record.dataBought() && record.dataPlacement() && record.row()->takeBackAble);
    ShowOptionalButton(*MV->upgrade_button, isUpgradeAllowed);
    ShowPrice(isUpgradeAllowed);

    MV->edit_recttransform->node().SetActive(true);
    MV->time_recttransform->node().SetActive(false);
    // Stops a closing slide that is still under way, whose completion would switch off the bar
    // that is opening now.
    KillTweens(MV->bar_recttransform->node());
    TweenAnchoredY(*this, MV->bar_recttransform, 0, 0.6f);
    M::FloatPanel().ChangeLvTitle(true, true);

    // Set before the event is raised, so that a listener asking inEdit gets the new state. EditOut
    // keeps the same order.
    _inEdit = true;
    OnEditInAction.Raise();
}

void MSceneToolsPanel::EditOut() {
    if (MV->edit_recttransform->node().activeSelf()) {
        KillTweens(MV->bar_recttransform->node());
        // The bar stays active for the 0.8 seconds of its slide and is switched off only at the
        // end, whereas _inEdit turns false right away.
        TweenAnchoredY(*this, MV->bar_recttransform, kParkedBarY, 0.8f).OnComplete([this] {
            MV->edit_recttransform->node().SetActive(false);
        });
    }
    M::FloatPanel().ChangeLvTitle(false, true);

    _inEdit = false;
    OnEditOutAction.Raise();
}

void MSceneToolsPanel::ShowOptionalButton(const Button& button, bool isAllowed) {
    if (isAllowed) {
        PopIn(*this, button.node(), kButtonSeconds);
    } else if (MV->edit_recttransform->node().activeSelf()) {
        PopOut(*this, button.node(), kButtonSeconds);
    } else {
        button.node().SetActive(false);
    }
}

// Level 0 stands for the purchase and a higher one for the upgrade to it: a building at data level
// 2 that may be upgraded shows the cost of level 3. One that is bought and cannot be upgraded
// still gets its text set, but the label is hidden.
void MSceneToolsPanel::ShowPrice(bool isUpgradeAllowed) {
    const MBuildingData& record = *_activeBuilding->data();
    MV->price_label->node().SetActive(isUpgradeAllowed || !record.dataBought());

    const int text = isUpgradeAllowed ? kUpgradePriceText : kPurchasePriceText;
    const int cost = CostOf(*record.row(), isUpgradeAllowed ? record.dataLevel() + 1 : 0);
    MV->price_label->SetText(
        VTools::GetLanguageText(text, MItemModule::goldRow()->spriteIndex, MTools::FormatMoney(cost)));
}

// Any nonzero editFlag blocks the placement. Cancel and take back are left alone, so the player
// can still get out of a blocked spot.
void MSceneToolsPanel::ShowWhetherBlocked() {
    const bool isBlocked = _activeBuilding->editFlag() != 0;
    MV->upgrade_button->SetInteractable(!isBlocked);
    MV->confirm_button->SetInteractable(!isBlocked);
    MV->occupied_label->node().SetActive(isBlocked);
    if (!isBlocked) return;

    RectTransform& label = *MV->occupied_label->rectTransform();
    PlaceOver(label, _activeBuilding->position());
    // Keeps the label from leaving the top of the screen, with y counted from the middle. A screen
    // height of 1920 and a label height of 120 give a limit of 900, so a label that would rise
    // from 800 to 1000 stops at 900.
    const float highest = (Screen::height() - label.height()) / 2;
    label.SetAnchoredY(std::min(label.anchoredPosition().y + kOccupiedLabelRise, highest));
}

bool MSceneToolsPanel::acceptsButtons() const {
    return _inEdit && _activeBuilding && _bussinessScene;
}

void MSceneToolsPanel::OnClickCancel() {
    if (!acceptsButtons()) return;

    _bussinessScene->UnActiveBuildingModel();
    MHomePanel::ReturnHome();
}

void MSceneToolsPanel::OnClickTakeback() {
    if (!acceptsButtons()) return;

    // The record is taken back in the data first and in the UI second; after that the edit ends
    // just like a cancel.
    MBuildingData& record = *_activeBuilding->data();
    record.DataTakeBack();
    record.UITakeBack();
    OnClickCancel();
}

void MSceneToolsPanel::OnClickUpgrade() {
    if (!acceptsButtons() || _activeBuilding->editFlag() != 0 || !CanBeUpgraded(*_activeBuilding->data())) return;

    // Held as a reference of its own, since deactivating the building can lead to OnActiveBuilding
    // with null, which clears _activeBuilding.
    MBuildingModel& model = *_activeBuilding;
    _bussinessScene->UnActiveBuildingModel();
    if (CanAfford(model.row(), model.data()->dataLevel() + 1)) {
        UpgradeThenReturnHome(*_bussinessScene, model, false);
    } else {
        MRequestCoinPanel::OpenInPlaceOfCurrencyBar(MRequestCoinPanel::BackTo::Home);
    }
}

// An unbought building is checked for gold before anything changes, so a refusal leaves the edit
// bar open. After that the bar closes, and the building is either saved on the spot, when
// uiPlacement is set, or only once the camera has reached it.
void MSceneToolsPanel::OnClickConfim() {
    if (!acceptsButtons() || _activeBuilding->editFlag() != 0) return;

    MBuildingModel& model = *_activeBuilding;
    const bool isBought = model.data()->dataBought();
    if (!isBought && !CanAfford(model.row(), 0))
        return V::Panel<MMsgPanel>()->Msg(MRequestCoinPanel::NotEnoughGoldText());

    EditOut();
    // Has to follow EditOut, which has just passed false for the level title.
    M::FloatPanel().ChangeLvTitle(true, true);
    MTools::PlaySound(isBought ? CAudioID::BuildingDown : CAudioID::UIBtnClick);
    if (model.data()->uiPlacement()) return SavePosAndSet(model);

    // The locked flight also keeps the building from being dragged off the cells that were accepted.
    const auto onArrival = [this, &model, isBought] { isBought ? SavePosAndSet(model) : BuyAndSet(model); };
    _bussinessScene->FocusThen(model.position(), {model, onArrival});
}

void MSceneToolsPanel::SavePosAndSet(MBuildingModel& model) {
    model.SavePos();
    model.Set();
    _bussinessScene->UnActiveBuildingModel();
    MHomePanel::ReturnHome(MHomePanel::kLevelStripLinger);
}

void MSceneToolsPanel::BuyAndSet(MBuildingModel& model) {
    // Going home is left to the callback handed to Buy, whereas SavePosAndSet does it itself. When
    // Buy refuses, neither the position nor the placement is recorded.
    if (!model.Buy({*this, [](MBuildingModel&) { MHomePanel::ReturnHome(MHomePanel::kLevelStripLinger); }})) return;

    model.SavePos();
    model.Set();
    _bussinessScene->UnActiveBuildingModel();
    M::FloatPanel().ChangeLvTitle(true, true);
}

}  // namespace Menagerie
