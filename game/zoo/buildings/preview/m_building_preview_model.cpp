/*
 * Builds a single hint in the park and carries out the tap on its bubble. OnCreate requests the
 * ghost or the upgrade effect, then the lit floor, and adds the bubble with its price. A tap
 * passes through UiComponent_onClick, which checks that the scene and the home screen accept it
 * and then leads to the coin panel, Buy or Upgrade. offeredLevel ties these together, since price,
 * affordability and the upgrade limit all rest on it.
 */
#include "game/zoo/buildings/preview/m_building_preview_model.h"

#include "framework/assets/v_load_module.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/e_layer.h"
#include "game/foundation/constants/m_define.h"
#include "game/foundation/m.h"
#include "game/home/m_home_panel.h"
#include "game/progression/achievements/m_achievement_data.h"
#include "game/progression/achievements/m_achievement_module.h"
#include "game/shop/prompts/m_request_coin_panel.h"
#include "game/zoo/buildings/building_offer.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/buildings/preview/m_building_preview_ui_comp.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"

namespace Menagerie {
namespace {

constexpr char DirectoryName[] = "resources/assets/vbundles/effects/";
// LoadOtherObject keeps only a view of the name until the load answers, which works because these
// are constants.
constexpr char ShineFloorName[] = "lightbox";
constexpr char Upgrade_1Name[] = "shengji_1";

Vec2 GroundSizeOf(const BuildingRowData& row) {
    // Turns cells into world units, with the depth along z in the result's y. If a block measured
    // 2 by 2, a size of 3 by 1 would give 6 by 2.
    return row.size * Vec2(MDefine::PLACE_BLOCK_SIZE.x, MDefine::PLACE_BLOCK_SIZE.z);
}

}  // namespace

MBuildingPreviewModel::MBuildingPreviewModel(MBussinessScene& scene, const BuildingRowData& row, Vec3 position,
                                             bool isCreate)
    : _scene(scene), _row(row), _isCreate(isCreate) {
    gameobject()->SetPosition(position);
    gameobject()->SetLayer(ELayer::PreviewBuilding);
}

void MBuildingPreviewModel::OnCreate() {
    VAsyncGameObject::OnCreate();
    if (_isCreate) {
        AddGhost();
    } else {
        LoadOtherObject(Upgrade_1Name);
    }
    LoadOtherObject(ShineFloorName);

    // The price is worked out once, here. A tap asks offeredLevel afresh, so it goes by the level
    // at that moment.
    uiComponent = MakeChild<MBuildingPreviewUIComp>(Position(), !_isCreate, CostOf(_row, offeredLevel()));
    uiComponent->onClick.Subscribe(*this, [this] { UiComponent_onClick(); });

    // Covers a task that already asks for this building; the subscription below covers those
    // triggered while the hint is up.
    if (M::AchievementModule().CheckIfBuildingAssociatedByTask(_row.key)) uiComponent->UpdateAchivementInfo();
    M::AchievementModule().onTrigger.Subscribe(*this, [this](const MAchievementData& achievement) {
        if (achievement.AsksFor(_row.key)) uiComponent->UpdateAchivementInfo();
    });
}

void MBuildingPreviewModel::DoDestroy() {
    // The effects came from the load module and are handed back to it before the base class tears
    // down the object.
    for (const Ref<Node>& effect : std::exchange(_contactObject, {})) V::LoadModule().RetrieveInstance(effect);
    VAsyncGameObject::DoDestroy();
}

void MBuildingPreviewModel::AddGhost() {
    const Vec2 size = GroundSizeOf(_row);
    _blocker = Node::Create("blocker", gameobject());
    _blocker->SetLayer(ELayer::PreviewBuilding);
    // The collider spans the whole footprint, on the layer that FindPlaceForGhost searches, and
    // does not wait for the model to load.
    _blocker->Add<BoxCollider>()->SetSize({size.x, 0.2f, size.y});

    // The ghost's model is found by swapping the folder name, as in x/buildings/y/ to
    // x/previewbuildings/y/, and only the first model file is used.
    LoadGameObject(Text::Replace(_row.resDir, "buildings", "previewbuildings") + _row.modelFiles.front());
}

void MBuildingPreviewModel::HideCollider() {
    // Upgrade hints never create a blocker, hence the check.
    if (_blocker) _blocker->SetActive(false);
}

void MBuildingPreviewModel::LoadOtherObject(std::string_view name) {
    const auto attach = [this, name](const std::string& path, Ref<Node> effect) {
        LoadOtherObjCallBack(path, effect, name);
    };
    V::LoadModule().GetInstance(fmt::format("{}{}.object", DirectoryName, name), {*this, attach});
}

void MBuildingPreviewModel::LoadOtherObjCallBack(const std::string& path, const Ref<Node>& effect,
                                                 std::string_view name) {
    // A failed load costs the hint only this effect. Nothing is stored, so DoDestroy has nothing
    // to hand back for it.
    if (!effect) return Log::Error("{} 资源查找不到", path);

    effect->SetParent(gameobject());
    effect->ResetLocalPose();
    _contactObject.push_back(effect);
    if (name != ShineFloorName) return;

    // Adds one unit to each side length, so a footprint of 6 by 2 gets a floor of 7 by 3 that
    // shows around the building. The turn by 90 degrees below lays the upright sprite flat.
    effect->Get<SpriteRenderer>()->SetSize(GroundSizeOf(_row) + 1.f);
    effect->SetLocalPosition({0, 0.21f, 0});
    effect->SetLocalEulerAngles({90, 0, 0});
    effect->SetLocalScale(0);  // Its own animation brings it up.
}

// A building at data level 2 yields 3. An upgrade whose model cannot be found yields 0 as well, so
// Upgrade looks for the model again itself.
int MBuildingPreviewModel::offeredLevel() const {
    const MBuildingModel* model = _isCreate ? nullptr : _scene->GetBuildingModel(_row.key);
    return model ? model->data()->dataLevel() + 1 : 0;
}

void MBuildingPreviewModel::UiComponent_onClick() {
    // Moving the camera now would call off a locked move, and with it whatever waits for its arrival.
    if (!_scene->enabledSceneTouch()) return;
    // The bubbles lie on a panel of their own but belong to the home screen, and show for a moment when it has closed
    // for another panel, or while one is on its way over it.
    if (!V::Panel<MHomePanel>()->takesTaps()) return;

    if (!CanAfford(_row, offeredLevel())) {
        OpenRequseCoinPanel();
    } else if (_isCreate) {
        Buy();
    } else {
        Upgrade();
    }
}

void MBuildingPreviewModel::OpenRequseCoinPanel() {
    MRequestCoinPanel::OpenInPlaceOfCurrencyBar(MRequestCoinPanel::BackTo::Home);
}

// The last step of either destroys every hint, this one too.

void MBuildingPreviewModel::Buy() {
    const std::shared_ptr<MBuildingData> record = _scene->sceneData().CreatBuildingData(_row.key);
    // No record means no placement, and the hint stays as it is.
    if (!record) return;

    record->MarkProvisional();
    record->SavePos(Position());
    BeginPlacement(*_scene, record, true);
}

void MBuildingPreviewModel::Upgrade() {
    MBuildingModel* model = _scene->GetBuildingModel(_row.key);
    // The level may have risen since the hint was made. With an upGradeCount of 5, a building
    // already at 5 would be offered 6, and the tap does nothing.
    if (!model || offeredLevel() > _row.upGradeCount) return;

    V::UIModule().ClosePanel<MHomePanel>();
    M::FloatPanel().ChangeCurrency(false, false, false);
    UpgradeThenReturnHome(*_scene, *model, false);
}

}  // namespace Menagerie
