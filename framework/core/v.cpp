/*
 * Implements the free functions through which other code reaches the running entry, its modules,
 * panels, configuration and loaders. Each lookup starts again from the current entry and caches
 * nothing, so the answer follows the entry that is live at that moment. The required accessors
 * turn a missing object into a std::logic_error, while Module, Panel and GameMachine pass the null
 * on. The only state kept here is the log switch, which lives in Runtime.
 */
#include "framework/core/v.h"

#include "framework/assets/loading/v_other_loading_panel.h"
#include "framework/assets/loading/v_scene_load_module.h"
#include "framework/assets/loading/v_scene_module.h"
#include "framework/assets/v_load_module.h"
#include "framework/audio/v_audio_module.h"
#include "framework/core/v_call_back_module.h"
#include "framework/core/v_client_setting.h"
#include "framework/core/v_config.h"
#include "framework/core/v_entry.h"
#include "framework/core/v_game_machine.h"
#include "framework/save/v_archive_module.h"
#include "framework/ui/v_ui_module.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace Trelix::V {
namespace {

struct LogSwitch {
    bool isOn = false;
};

VEntry& Entry() {
    VEntry* entry = VEntry::instance();
    if (!entry) ThrowMissing(typeid(VEntry));
    return *entry;
}

VGameMachine& RequiredMachine() {
    VGameMachine* machine = GameMachine();
    if (!machine) ThrowMissing(typeid(VGameMachine));
    return *machine;
}

}  // namespace

bool logEnable() {
    // Find may give null when no switch has been set yet, and that reads as off.
    const LogSwitch* state = Runtime::Find<LogSwitch>();
    return state && state->isOn;
}

void SetLogEnable(bool enable) {
    Runtime::Get<LogSwitch>().isOn = enable;
}

VLogic* Module(const VType& type) {
    const VEntry* entry = VEntry::instance();
    return entry ? entry->GetModule(type) : nullptr;
}

void ThrowMissing(const std::type_info& type) {
    throw std::logic_error("there is no " + Text::ClassName(type));
}

VLoadModule& LoadModule() {
    return RequiredModule<VLoadModule>();
}

VCallBackModule& CallBackModule() {
    return RequiredModule<VCallBackModule>();
}

VAudioModule& AudioModule() {
    return RequiredModule<VAudioModule>();
}

VUIModule& UIModule() {
    return RequiredModule<VUIModule>();
}

VSceneModule& SceneMudule() {
    return RequiredModule<VSceneModule>();
}

VSceneLoadModule& SceneLoaderModule() {
    return RequiredModule<VSceneLoadModule>();
}

VArchiveModule& ArchiveModule() {
    return RequiredModule<VArchiveModule>();
}

VConfig& GameConfig() {
    return Entry().config();
}

VGameMachine* GameMachine() {
    const VEntry* entry = VEntry::instance();
    return entry ? entry->gameMachine() : nullptr;
}

VLogic* Panel(const VType& type) {
    const VUIModule* module = Module<VUIModule>();
    return module ? module->GetPanel(type) : nullptr;
}

void LogMissingSheet(const std::type_info& type) {
    // Silent while logging is off, so the caller's null result is then the only sign of a missing
    // sheet.
    if (logEnable()) Log::Error("无法获取数据表 {}", Text::ClassName(type));
}

void LogMissingRow(const std::type_info& type, std::string_view by, int value, std::string_view xlsxName) {
    if (!logEnable()) return;

    // The sheet is named only when the caller gave one: key 7 in sheet "A" ends the message with
    // "key=7,sheet name=A", and without a name it ends with "key=7".
    const std::string sheet = xlsxName.empty() ? "" : fmt::format(",sheet name={}", xlsxName);
    Log::Error("无法获取数据行,type={},{}={}{}", Text::ClassName(type), by, value, sheet);
}

std::string GetABPath(int projectIndex, std::string_view oppositePath) {
    return VClientSetting::instance().GetBundlePath(projectIndex, oppositePath);
}

std::string GetAtlasABPath(int projectIndex, std::string_view oppositePath) {
    return VClientSetting::instance().GetSpriteAtlasBundlePath(projectIndex, oppositePath);
}

void Launch2Scene(std::shared_ptr<VMultBatchLoader> loader, std::shared_ptr<VScene> scene, Callback<bool> cb) {
    const VEntry& entry = Entry();
    // The bar goes on from where the three launch phases end: with totals of 0.1, 0.5 and 0.2, the
    // scene load fills it from 0.8 to 1.
    const float start =
        entry.packAssetProgressTotal() + entry.cdnAssetProgressTotal() + entry.launchLoaderProgressTotal();
    RequiredMachine().RunLoader(std::move(loader), std::move(scene), std::move(cb), start, 1);
}

void Loading2Scene(std::shared_ptr<VMultBatchLoader> loader, std::shared_ptr<VScene> scene, Callback<bool> cb) {
    // Captured by value, so the shared pointers keep the loader and the scene alive for as long as
    // the panel holds this function. The game machine is looked up only when the load starts.
    const auto load = [=](VOtherLoadingPanel&) { RequiredMachine().RunLoader(loader, scene, cb, 0, 1); };
    UIModule().OpenPanel<VOtherLoadingPanel>(false, {Entry(), load});
}

void RequestAssetBatch(int index, Callback<bool> callback, float progressStart, float progressEnd) {
    VConfig& config = GameConfig();
    // Every batch up to the stored index counts as valid. With 3 stored, a request for 2 is
    // answered true without any caching, and a request for 4 goes on to CacheAssets, or is
    // answered false when updating is off. The answer goes through Report, so the callback runs
    // from a module update and not inside this call.
    const bool isValid = VArchiveModule::valid_asset_batch_index() >= index;
    if (isValid || !config.hotFixEnable()) {
        VCallBackModule::Report(callback, isValid);
        return;
    }

    // Updating can be on while the present network does not allow it, as in Wifi mode without a
    // local network; the batch then comes from the package's own folder.
    const std::string& root = config.canHotFixs() ? config.server_asset_root_path() : config.pack_asset_root_path();
    RequiredMachine().CacheAssets(root, index, std::move(callback), progressStart, progressEnd);
}

}  // namespace Trelix::V
