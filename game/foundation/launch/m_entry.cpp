/*
 * Takes the game from reading the save to a loaded zoo. The save is added first, then the
 * framework's and the game's modules; LaunchComplete then starts the zoo scene, the standing
 * panels, the guide and the outside services. Work that waits for the zoo, such as sale packs and
 * purchases, sits in the scene's callback. After that the entry polls the services each frame and
 * reacts to pause and focus.
 */
#include "game/foundation/launch/m_entry.h"

#include "framework/assets/v_load_module.h"
#include "framework/audio/v_audio_module.h"
#include "framework/core/v_tools.h"
#include "framework/tables/zoo_tables.h"
#include "framework/ui/v_ui_module.h"
#include "game/foundation/constants/m_define.h"
#include "game/foundation/currency_bar/m_float_panel.h"
#include "game/foundation/dialogs/m_msg_panel.h"
#include "game/foundation/items/m_item_data.h"
#include "game/foundation/m.h"
#include "game/foundation/save/m_archive.h"
#include "game/mahjong/level/m_game_play_single.h"
#include "game/progression/guide/m_guide_module.h"
#include "game/progression/guide/m_guide_panel.h"
#include "game/services/statistics/m_statistics_module.h"
#include "game/shop/sales/m_sale_pack_module.h"
#include "game/shop/store/m_game_iap.h"
#include "game/zoo/buildings/placement/m_scene_tools_panel.h"
#include "game/zoo/scene/m_bussiness_scene.h"
#include "game/zoo/scene/m_bussiness_scene_loader.h"
#include "game/zoo/scene/m_scene_data.h"
#include "platform/core/runtime.h"

namespace Menagerie {
namespace {

const ComponentType<MEntry> kEntryType("MEntry");

constexpr int kLastLevelOfFirstAssetBatch = 6;
constexpr int kNotSavedText = 100416;
/// Enough for the work to stay ahead of the loading bar, which then alone decides how long the launch takes.
constexpr int kAssetsPerFrameAtLaunch = 4;

std::shared_ptr<MArchive> LoadSave() {
    const std::shared_ptr<MArchive> save = VArchiveModule::LoadStored<MArchive>();
    const auto shownLevel = save->itemDict().GetData(static_cast<int>(EItem::SHOW_LEVEL));
    // A shown level of 7 or more selects asset batch 1 as soon as the save is read; at 6 the index
    // is left as it was.
    if (shownLevel && shownLevel->num > kLastLevelOfFirstAssetBatch) save->SetRequestAssetBatchIndex(1);
    return save;
}

/// Lasts the run, over soft restarts.
struct WriteFailureNotice {
    bool isShown = false;
};

/// Once a run is enough: every later write tries again, and the first that succeeds writes all that was missed.
void TellOfWriteFailure() {
    bool& isShown = Runtime::Get<WriteFailureNotice>().isShown;
    MMsgPanel* toast = V::Panel<MMsgPanel>();
    // Before the toast is open, a later failure tells it instead.
    if (isShown || !toast || !(toast->isOpening() || toast->isOpened())) return;
    isShown = true;
    toast->Msg(VTools::GetLanguageText(kNotSavedText));
}

}  // namespace

int MEntry::QualityLevelFor(const DeviceInfo& device) {
    // Level 3 needs all three conditions, and exactly 4 processors or 5120 MB are not enough. A
    // 3000 MHz device with 4 processors and 8192 MB gets 2, and one with 1536 MB gets 1.
    if (device.processorMegahertz >= 2500 && device.processorCount > 4 && device.memoryMegabytes > 5120) return 3;
    return device.memoryMegabytes < 2048 ? 1 : 2;
}

void MEntry::OnStart() {
    VEntry::OnStart();
    Application::SetQualityLevel(QualityLevelFor(Application::device()));
    SetUpAnalytics();
}

void MEntry::OnUpdate() {
    VEntry::OnUpdate();
    PollCountry();
    PollAnalyticsID();
}

void MEntry::OnApplicationPause(bool pause) {
    VEntry::OnApplicationPause(pause);
    if (pause) {
        // Play time is added to the save on the way out. On the way back the zoo's business is
        // brought up to date, provided that a zoo scene exists by then.
        AddPlayTime();
    } else if (MBussinessScene* zoo = MBussinessScene::Current()) {
        zoo->InitOrAdjustBusiness();
    }
}

void MEntry::OnApplicationFocus(bool hasFocus) {
    if (VAudioModule* audio = GetModule<VAudioModule>()) audio->SetMuted(EMuteReason::LostFocus, !hasFocus);
}

void MEntry::AddAllModules() {
    // The save goes in ahead of the other modules, so that it is already there when they are
    // added.
    AddModule(LoadSave());
    VEntry::AddAllModules();
    AddGameModules();
    // Must stay below the calls that add the modules, because the result of GetModule is used
    // without a check.
    GetModule<VLoadModule>()->SetAssetsPerFrame(kAssetsPerFrameAtLaunch);
}

void MEntry::LaunchComplete() {
    GiveSheetTexts();
    M::Archive().scenDict().InitAndAdjust();
    MStatisticsModule::ModuleInstance().SendLaunchData();
    LoadZooScene();
    OpenStandingPanels();
    MahjPlayGameLogic::MGamePlaySingle::CreateSelf();

    M::GuideModule().Init();
    // Opened ahead of need while any guide is left: the first loading panel hands over to it when
    // a new player presses play.
    if (!M::GuideModule().IsAllGuideFinish()) V::UIModule().OpenPanel<MGuidePanel>(true);

    StartOutsideServices();
}

void MEntry::LoadZooScene() {
    const SceneRowData* row = V::RowData<SceneRowData>(MDefine::ZooSceneKey);
    // Without a Scene row the launch still goes on, with a default row. The loader is shared by
    // the launch call and the scene.
    const auto loader = Make<MBussinessSceneLoader>(row ? *row : SceneRowData());
    V::Launch2Scene(loader, Make<MBussinessScene>(loader), {*this, [this](bool) { OnZooSceneLoaded(); }});
}

void MEntry::OpenStandingPanels() {
    VUIModule& ui = V::UIModule();
    ui.OpenPanel<MFloatPanel>(true, {*this, [](MFloatPanel& bar) { bar.ChangeCurrency(false, false, false); }});
    ui.OpenPanel<MSceneToolsPanel>(true);
    ui.OpenPanel<MMsgPanel>(true);
    // The notice is shown in the message panel requested just above, and TellOfWriteFailure keeps
    // quiet until that panel is open or opening.
    M::Archive().onWriteFailed.Subscribe(*this, TellOfWriteFailure);
}

void MEntry::OnZooSceneLoaded() {
    // The launch rate of 4 assets a frame ends with the loading; from here on it is one a frame.
    V::LoadModule().SetAssetsPerFrame(1);
    M::SalePackModule().Init();
    V::IAP().RequestInit();
    M::Archive().DoWhenPlayerLoginGame();
}

}  // namespace Menagerie
