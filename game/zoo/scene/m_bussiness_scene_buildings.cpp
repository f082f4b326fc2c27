/*
 * Creates and removes building models and turns their events into the scene's selection, edit and
 * upgrade states. Listen routes the signals of a new model to the handlers here, which update
 * `_activeBuilding` or `_inUpGreadeOrSetBuilding` and then raise the scene's own events. A
 * purchase or upgrade comes in two steps, first the data and then the show, and features unlock
 * with the second. A change of the shown level is checked against the building table for grants
 * and possible upgrades.
 */
#include "framework/tables/table_rows.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_msg_panel.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/home/m_home_panel.h"
#include "game/progression/guide/m_guide_panel.h"
#include "game/zoo/buildings/design_house/m_design_house_building_model.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/buildings/placement/m_draw_select_building.h"
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"
#include "game/zoo/buildings/preview/m_building_pre_view_mgr.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/log.h"
#include "platform/host/application.h"

namespace Menagerie {
namespace {

constexpr int kLowestQualityWithOutline = 2;

}  // namespace

MBuildingModel* MBussinessScene::CreateBuildingModel(const std::shared_ptr<MBuildingData>& data, bool isSceneInit) {
    if (!data || !data->row()) return nullptr;
    // A second call for the same record gets the first model back, so no model is made or listened
    // to twice.
    if (MBuildingModel* existing = GetBuildingModel(*data)) return existing;

    const std::shared_ptr<MBuildingModel> model = data->key() == EBuildingKey::DesignHouse
                                                      ? MakeChild<MDesignHouseBuildingModel>(*this, data, isSceneInit)
                                                      : MakeChild<MBuildingModel>(*this, data, isSceneInit);
    _buildingModels.push_back(model);
    Listen(*model);
    return model.get();
}

void MBussinessScene::Listen(MBuildingModel& model) {
    model.onPressing.Subscribe(
        *this, [this](MBuildingModel& each, float progress) { onPressingBuilding.Raise(each, progress); });
    model.onSelect.Subscribe(*this, [this](MBuildingModel& each) { OnBuildingModelSelect(each); });
    model.onEdit.Subscribe(*this, [this](MBuildingModel& each, bool entered) { OnBuildingModeEdit(each, entered); });
    model.onDataSet.Subscribe(*this, [this](MBuildingModel& each) { OnBuildingDataSet(each); });
    model.onUISet.Subscribe(*this, [this](MBuildingModel& each) { OnBuildingUISet(each); });
    model.onDataUpgrade.Subscribe(*this, [this](MBuildingModel& each) { OnBuildingDataUpgrade(each); });
    model.onUIUpgrade.Subscribe(*this, [this](MBuildingModel& each) { OnBuildingUIUpgrade(each); });
}

MBuildingModel* MBussinessScene::GetBuildingModel(int key) const {
    const auto found = std::ranges::find(_buildingModels, key, &MBuildingModel::key);
    return found == _buildingModels.end() ? nullptr : found->get();
}

MBuildingModel* MBussinessScene::GetBuildingModel(const MBuildingData& data) const {
    // Compared by the record's address and not by key, since several buildings may share a key.
    const auto found = std::ranges::find(_buildingModels, &data, [](const auto& model) { return model->data().get(); });
    return found == _buildingModels.end() ? nullptr : found->get();
}

MBuildingModel* MBussinessScene::doorBuildingModel() const {
    return GetBuildingModel(EBuildingKey::Doors);
}

MBuildingModel* MBussinessScene::spraypondMoodel() const {
    return GetBuildingModel(EBuildingKey::Pond);
}

std::optional<Vec3> MBussinessScene::Try2GetBuildingPosition(int rowkey) const {
    if (const MBuildingModel* model = GetBuildingModel(rowkey)) return model->position();
    return mBuildingPreViewMgr->TryGetPreviewPosition(rowkey);
}

void MBussinessScene::CreateBuildingPreview(float time) {
    mBuildingPreViewMgr->CreatePreview(time);
}

void MBussinessScene::DestroyBuildingPreview() {
    mBuildingPreViewMgr->DestroyAllBuildingPreview();
}

void MBussinessScene::DeleteBuildingModel(const MBuildingData& data) {
    MBuildingModel* model = GetBuildingModel(data);
    if (!model) return;

    // Cleared before Destroy, so that activeBuilding() cannot hand out a destroyed model. The list
    // entry goes last because it may be what keeps the model alive.
    if (model == _activeBuilding.get()) _activeBuilding = nullptr;
    model->Destroy();
    std::erase_if(_buildingModels, [model](const auto& each) { return each.get() == model; });
}

void MBussinessScene::OnBuildingModelSelect(MBuildingModel& model) {
    if (isEditingBuilding()) return Log::Info("<color=red>编辑状态不允许切换建筑</color>");
    // This call does not raise a null of its own, unlike ClearBuildingSelection, as the new model
    // is announced just below. Selecting the same building again leaves its state alone.
    if (_activeBuilding.get() != &model) UnActiveBuildingModel();

    _activeBuilding = model.SharedAs<MBuildingModel>();
    HighlightActiveBuilding();
    onActiveBuilding.Raise(&model);
}

void MBussinessScene::OnBuildingModeEdit(MBuildingModel& model, bool entered) {
    if (_activeBuilding.get() != &model) UnActiveBuildingModel();
    // On leaving, the listeners are told but `_activeBuilding` stays set; UnActiveBuildingModel
    // clears it.
    if (!entered) return onActiveBuilding.Raise(nullptr);

    _activeBuilding = model.SharedAs<MBuildingModel>();
    // The finger that started the edit may still be down, and must not go on to drag the park.
    _isMoveTouchDown = false;
    HighlightActiveBuilding();
    onActiveBuilding.Raise(&model);

    // If the home panel is not due to be open, the currency bar is left as it is too.
    if (!V::UIModule().IsPanelWillOpened<MHomePanel>()) return;
    V::UIModule().ClosePanel<MHomePanel>();
    M::FloatPanel().ChangeCurrency(false, true, true);
}

void MBussinessScene::HighlightActiveBuilding() {
    // The two marks exclude each other: a building in edit gets the editor's mark at any quality,
    // a merely selected one the outline from quality 2 up. With no active building both go off.
    const bool isOutlined =
        _activeBuilding && !isEditingBuilding() && Application::qualityLevel() >= kLowestQualityWithOutline;
    camera()->node().Get<MDrawSelectBuilding>()->SetEnabled(isOutlined);
    camera()->node().Get<MDrawEditorBuilding>()->SetEnabled(isEditingBuilding());
}

bool MBussinessScene::isEditingBuilding() const {
    return _activeBuilding && _activeBuilding->inEditing();
}

void MBussinessScene::UnActiveBuildingModel() {
    // The copy keeps the model alive through this block, since DeleteBuildingModel drops both the
    // selection and the list entry.
    if (const std::shared_ptr<MBuildingModel> model = _activeBuilding) {
        if (model->inEditing()) model->Edit(false);
        if (model->inSelect()) model->Select(false);

        const std::shared_ptr<MBuildingData> data = model->data();
        // A placed building keeps model and record. An unplaced one loses its model here, while
        // its record goes below if it is provisional. The model has to go first, because it is
        // found through the record.
        if (!data->dataPlacement()) DeleteBuildingModel(*data);
        // Not every unbought record: a researched blueprint has one, and has been paid for.
        if (data->isProvisional()) _sceneData->DeleteBuildingData(data);
    }
    _activeBuilding = nullptr;
    HighlightActiveBuilding();
}

void MBussinessScene::ClearBuildingSelection() {
    UnActiveBuildingModel();
    onActiveBuilding.Raise(nullptr);
}

void MBussinessScene::UpgradeBuilding(MBuildingModel& bdModel, bool isLockOperate,
                                      Callback<MBuildingModel&> UpGradeCallback, Callback<> UpdateFailCallback) {
    // Held as a Ref because the building may be deleted during the glide; an empty one then counts
    // as a failed upgrade.
    const auto upgrade = [model = Ref(bdModel), UpGradeCallback, UpdateFailCallback] {
        M::FloatPanel().ChangeLvTitle(true, true);
        if (!model || !model->Upgrade(UpGradeCallback)) UpdateFailCallback();
    };
    // The upgrade itself waits for the arrival, so a glide that is cut short has changed nothing
    // and reports failure. The gate is viewed with an offset of 5, other buildings with 0.
    _rig.MoveFocus(bdModel.position(), bdModel.key() == EBuildingKey::Doors ? kGateFocusOffset : 0,
                   {.locksTouch = isLockOperate, .onArrived = {*this, upgrade}, .onSuperseded = UpdateFailCallback});
}

void MBussinessScene::OnBuildingDataSet(MBuildingModel& model) {
    // A building whose purchase has already been shown is merely being moved, so it does not count
    // as a show in progress.
    if (!model.data()->uiBought()) _inUpGreadeOrSetBuilding = model;
}

void MBussinessScene::OnBuildingUISet(MBuildingModel& model) {
    // Compared first, because another building's show may have begun meanwhile and must keep its
    // mark.
    if (_inUpGreadeOrSetBuilding == &model) _inUpGreadeOrSetBuilding = nullptr;
    M::OpenModule().OnBuildingLevel(model.key(), model.data()->uiLevel());
    onBuildBuildingModel.Raise(model);
}

void MBussinessScene::OnBuildingDataUpgrade(MBuildingModel& model) {
    _inUpGreadeOrSetBuilding = model;
}

void MBussinessScene::OnBuildingUIUpgrade(MBuildingModel& model) {
    if (&model == doorBuildingModel()) {
        // The listed panels stay and the others close. This has to happen before the story starts,
        // as MDayAndNightPanel is not on the list and would be closed with them.
        V::UIModule().ClosePanels(
            {VType::Of<MMsgPanel>(), VType::Of<MSceneToolsPanel>(), VType::Of<MFloatPanel>(), VType::Of<MGuidePanel>()},
            /*except=*/true);
        PlayFirstOpenStory();
    }
    if (_inUpGreadeOrSetBuilding == &model) _inUpGreadeOrSetBuilding = nullptr;
    M::OpenModule().OnBuildingLevel(model.key(), model.data()->uiLevel());
    onUpgradeBuildingModel.Raise(model);
}

bool MBussinessScene::CheckBuildingBuildAble(const BuildingRowData& row, int level) const {
    // An existing record is enough, whatever the level or area, so callers looking for new
    // buildings must rule out records themselves.
    if (_sceneData->buildingDict().HasData(row.key)) return true;
    return _sceneData->IsAreaShown(row.area) && !row.levelCtls.empty() && level >= row.levelCtls.front();
}

void MBussinessScene::OnItemChange(EItem item, int crt) {
    if (item != EItem::SHOW_LEVEL) return;

    for (const BuildingRowData& row : V::Rows<BuildingRowData>()) {
        const MBuildingDataDict::Records records = _sceneData->buildingDict().GetDatas(row.key);
        if (records.empty() && IsGrantedBuilding(row) && CheckBuildingBuildAble(row, crt)) {
            onBuildingBuildAble.Raise(row.key);
            GrantBuilding(row);
        }
        for (const auto& record : records) {
            // The entry of `levelCtls` at the next level is the level the player needs. With {3,
            // 6, 9} and `upGradeCount` 2, building takes 3, a record at 0 needs 6 and one at 1
            // needs 9; at 2 the next would be 3, beyond the count. A record at -1 gives 0 and is
            // passed over.
            const int next = SaturatingAdd(record->uiLevel(), 1);
            const bool hasNext = next > 0 && next <= row.upGradeCount && next < std::ssize(row.levelCtls);
            // Raised at each change of the shown level while the condition holds, not just when it
            // is first met: in that example at 6 and again at 7.
            if (hasNext && crt >= row.levelCtls[next]) onBuildingUpgradeAble.Raise(*record);
        }
    }
}

void MBussinessScene::GrantBuilding(const BuildingRowData& row) {
    const auto data = std::make_shared<MBuildingData>(row.key);
    // The record must be in the dictionary before the model is made, and it also keeps the
    // building from being granted again. The model is created without `isSceneInit`, so it moves
    // off cells that are taken.
    _sceneData->buildingDict().AddData(data);
    CreateBuildingModel(data);
}

}  // namespace Menagerie
