/*
 * Starts the park, updates it and takes it down, hides it while a level is played, and runs the
 * show of a business opening. DoStart works from the ground up: saved data, camera and atlas, then
 * areas, buildings and the crowd that moves among them. OpenZoo commits the new cycle in the data
 * at once, while the income is settled later in PayOpening, which the glide to the gate, the zoom
 * and their interruptions all lead to. The gate's upgrade has a story of its own in
 * PlayFirstOpenStory.
 */
#include "game/zoo/scene/m_bussiness_scene.h"

#include "framework/assets/loading/v_scene_module.h"
#include "framework/assets/v_load_module.h"
#include "framework/assets/v_sprite_atlas_collector.h"
#include "framework/audio/v_audio_module.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/c_audio_id.h"
#include "game/foundation/constants/m_define.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/items/m_item_module.h"
#include "game/foundation/items/m_open_module.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/foundation/tools/m_tools.h"
#include "game/home/m_home_panel.h"
#include "game/zoo/agents/m_zoo_population.h"
#include "game/zoo/buildings/dialogs/m_level_up_panel.h"
#include "game/zoo/buildings/m_building_model.h"
#include "game/zoo/buildings/placement/m_building_edit_tools.h"
#include "game/zoo/buildings/preview/m_building_pre_view_mgr.h"
#include "game/zoo/scene/m_bussiness_scene_loader.h"
#include "game/zoo/scene/m_open_zoo_effect.h"
#include "game/zoo/scene/m_scene_data.h"
#include "game/zoo/ui/m_day_and_night_panel.h"
#include "platform/host/application.h"
#include "platform/host/input.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"

namespace Menagerie {
namespace {

// At quality 2 a selected building still gets its outline, but the clouds are off; from 3 on both
// are shown.
constexpr int kLowestQualityWithClouds = 3;

constexpr float kOpeningEffectSeconds = 10;
constexpr float kOpeningDistance = 35;
constexpr float kOpeningZoomSeconds = 2;
constexpr float kBanknoteSpread = 500;
constexpr int kBanknoteCount = 16;

}  // namespace

MBussinessScene* MBussinessScene::Current() {
    // The module itself may not exist yet, so callers have to expect null for that reason too.
    const VSceneModule* scenes = V::Module<VSceneModule>();
    return scenes ? scenes->currentScene<MBussinessScene>() : nullptr;
}

MBussinessScene::MBussinessScene(std::shared_ptr<MBussinessSceneLoader> businessSceneLoader)
    : VScene(businessSceneLoader), _businessSceneLoader(std::move(businessSceneLoader)) {}

void MBussinessScene::DoStart() {
    VScene::DoStart();
    MTools::PlaySound(CAudioID::InZoo);
    // Has to precede the subscription below and all children, since OnItemChange, CreateAreas and
    // the building loop read it.
    _sceneData = M::Archive().scenDict().GetData(loader().rowData().key);
    M::ItemModule().onItemChange.Subscribe(*this, [this](EItem item, int, int crt) { OnItemChange(item, crt); });

    _rig.Bind();
    if (const Ref<Node> cloud = Scene::Current().Find(MDefine::ParticleCloud)) {
        cloud->SetActive(Application::qualityLevel() >= kLowestQualityWithClouds);
    }
    _scene_element_atlas = V::LoadModule().GetAsset<SpriteAtlas>(MBussinessSceneLoader::SceneElementAtlasPath());

    _editTool = MakeChild<MBuildingEditTools>();
    mBuildingPreViewMgr = MakeChild<MBuildingPreViewMgr>(*this);
    // Areas come before buildings, as GetBuildingArea can only find an area that is already in
    // `_key2AreaDict`.
    CreateAreas();
    for (const auto& building : _sceneData->buildingDict().GetDatas()) {
        if (!building->dataPlacement()) continue;
        // With `true` a building keeps its saved place, even where cells are taken; moving it at
        // each launch would change the player's layout.
        CreateBuildingModel(building, true);
        // The last run may have ended before the show that would have unlocked a feature.
        M::OpenModule().OnBuildingLevel(building->key(), building->uiLevel());
    }
    _population = MakeChild<MZooPopulation>(*this);
    _population->chat().onChat.Subscribe(*this, [](const auto& line) { V::Panel<MHomePanel>()->UpdateChat(line); });
    InitOrAdjustBusiness();

    // Subscribed before OpenIfDue, so that the closing of a panel opened right here already leads
    // to OpenEarnedArea.
    V::Panel<MLevelUpPanel>()->onPanelStateChange.Subscribe(
        *this, [this](VPanel&, EPanelState state) { OnPanelStateChange(state); });
    MLevelUpPanel::OpenIfDue();
}

/// Of the level-up panel.
void MBussinessScene::OnPanelStateChange(EPanelState state) {
    if (state == EPanelState::Closed) OpenEarnedArea();
}

void MBussinessScene::DoUpdate() {
    VScene::DoUpdate();
    if (isDestroyed()) return;

    if (!_inMahjong) HandleTouch();
    // Also recorded during a level, so that HandleTouch resumes with the count of the last frame
    // and not with one from before the level.
    _preTouchCount = Input::touchCount();
}

void MBussinessScene::DoDestroy() {
    V::AudioModule().Stop(CAudioID::InZoo);
    V::LoadModule().RetrieveAsset(std::exchange(_scene_element_atlas, nullptr));
    _rig.EndLife();

    // These are shared pointers, and a selection left in place would keep its area or model alive
    // beyond the scene.
    _activeArea = nullptr;
    _activeBuilding = nullptr;
    _key2AreaDict.clear();
    _buildingModels.clear();
    VScene::DoDestroy();
}

void MBussinessScene::RecoverSprites(const Node& object) const {
    if (const auto collector = object.Get<VSpriteAtlasCollector>()) collector->RecoverSprites(_scene_element_atlas);
}

void MBussinessScene::StartMahjong() {
    if (_inMahjong) return;

    ClearAreaSelection();
    // Guarded because ClearBuildingSelection raises its event even when nothing is selected;
    // ClearAreaSelection checks that itself.
    if (_activeBuilding) ClearBuildingSelection();
    _inMahjong = true;
    // Otherwise a drag begun before the level would still count as held after it.
    _isMoveTouchDown = false;
    _rig.SetShown(false);
    MTools::PlaySound(CAudioID::PlayGame);
    DestroyBuildingPreview();
}

void MBussinessScene::ExitMahjong() {
    if (!_inMahjong) return;

    _inMahjong = false;
    _rig.SetShown(true);
    MTools::PlaySound(CAudioID::InZoo);
    CreateBuildingPreview();
    PlayFirstCameraAnimation();
    if (const std::optional<Vec3> hint = mBuildingPreViewMgr->TryGetPreviewPosition()) _rig.JumpTo(*hint);
}

void MBussinessScene::InitOrAdjustBusiness() {
    _population->InitOrAdjustBusiness();
}

bool MBussinessScene::OpenZoo(bool adOpen) {
    // A refusal leaves at this point, before a bus is called or the camera moves.
    if (!_sceneData->DataBusiness(adOpen)) return false;

    _population->CallBus(adOpen ? EBusKey::BUS_VIP : EBusKey::BUS_NORMAL);
    // However the show ends, the income is paid: while it is owed, no other opening is possible.
    if (const MBuildingModel* gate = doorBuildingModel()) {
        // If the glide is cut short the show is skipped and the money paid at once; on arrival
        // ShowOpening takes over that duty.
        _rig.MoveFocus(gate->position(), kGateFocusOffset,
                       {.onArrived = {*this, [this, adOpen] { ShowOpening(adOpen); }},
                        .onSuperseded = {*this, [this] { PayOpening(); }}});
    } else {
        PayOpening();
    }
    return true;
}

void MBussinessScene::ShowOpening(bool adOpen) {
    const MBuildingModel* gate = doorBuildingModel();
    // Looked up again because the glide took time: by now the gate may be gone or a level may have
    // begun.
    if (!gate || _inMahjong) return PayOpening();

    const char* path = adOpen ? MDefine::OPEN_ZOO_AD_EFFECT : MDefine::OPEN_ZOO_EFFECT;
    MakeChild<MOpenZooEffect>(path, kOpeningEffectSeconds)->gameobject()->SetPosition(gate->position());
    MTools::PlaySound(CAudioID::OpenZoo);

    // The same callback serves both outcomes. In a full show it runs after the 2 seconds of the
    // zoom, while the effect has been given 10.
    const Callback<> pay{*this, [this] { PayOpening(); }};
    _rig.MoveDistance(kOpeningDistance, kOpeningZoomSeconds, 0,
                      {.locksTouch = true, .onArrived = pay, .onSuperseded = pay});
}

void MBussinessScene::PayOpening() {
    // UIBusiness settles what is owed and returns false when there is nothing to settle, so no
    // banknotes fly for it.
    if (!_sceneData->UIBusiness()) return;

    const MBuildingModel* gate = doorBuildingModel();
    // The banknotes start from the gate's point on the screen, which means nothing while the park
    // is hidden; then just the displayed amount is brought up to date.
    if (gate && !_inMahjong) {
        M::FloatPanel().GetDollarEffect(gate->screenPoint(), {}, kBanknoteSpread, kBanknoteCount);
    } else {
        M::FloatPanel().UpdateCurrency(EItem::DOLLAR);
    }
}

void MBussinessScene::PlayFirstOpenStory() {
    const auto fillQueue = [this](MDayAndNightPanel&) {
        // The cycle is moved first, because the crowd is rebuilt for whatever point the data then
        // stands at.
        _sceneData->DoBussessAtPoint(EBussessPhase::Heap, 1);
        InitOrAdjustBusiness();
    };
    const auto finish = [] {
        V::UIModule().ClosePanel<MDayAndNightPanel>();
        MHomePanel::ReturnHome();
        // The story has closed the celebration of a level that the gate itself earned.
        MLevelUpPanel::OpenIfDue();
    };
    V::UIModule().OpenPanel<MDayAndNightPanel>(false, {*this, fillQueue}, {.days = 1, .onComplete = {*this, finish}});
}

}  // namespace Menagerie
