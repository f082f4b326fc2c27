/*
 * Drives the application from its first frame to its teardown. Once the launch video, if there is
 * one, is over, the local configuration is requested, and polling may add the server's;
 * `Initialize` then registers the modules, creates the game machine and opens the first loading
 * panel. From there completion callbacks chain the work: package assets, server assets, launch
 * loader, then `DoStart` for the modules and the machine. `Forward` passes nothing on until the
 * machine exists, so no module gets a frame hook before it is initialised. Look-ups by class go
 * through a cache that `Register` and `OnDestroy` empty.
 */
#include "framework/core/v_entry.h"

#include <algorithm>

#include "framework/assets/loading/v_assets_cache_state.h"
#include "framework/assets/loading/v_first_loading_panel.h"
#include "framework/assets/loading/v_launch_loader.h"
#include "framework/assets/loading/v_scene_load_module.h"
#include "framework/assets/loading/v_scene_module.h"
#include "framework/assets/v_load_module.h"
#include "framework/audio/v_audio_module.h"
#include "framework/core/e_player_prefs.h"
#include "framework/core/v.h"
#include "framework/core/v_call_back_module.h"
#include "framework/core/v_config.h"
#include "framework/core/v_game_machine.h"
#include "framework/core/v_launch_video.h"
#include "framework/save/v_archive_module.h"
#include "framework/statistics/v_statistics_module.h"
#include "framework/ui/v_ui_module.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/host/application.h"
#include "platform/io/bundles/bundle_cache.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"
#include "platform/services/analytics.h"

namespace Trelix {
namespace {

const ComponentType<VEntry> kEntryType("VEntry");

Ref<VEntry>& LiveEntry() {
    return Runtime::Get<Ref<VEntry>>();
}

// Leaves the platform's quality level alone unless one was stored. A stored level is clamped,
// since it may lie outside the present range: with six levels, 9 becomes 5 and -1 becomes 0.
void ApplyManualQuality() {
    if (!Prefs().HasKey(EPlayerPrefs::ManualQualityLevel)) return;

    const int level = Prefs().GetInt(EPlayerPrefs::ManualQualityLevel, Application::kQualityLevelCount / 2);
    Application::SetQualityLevel(std::clamp(level, 0, Application::kQualityLevelCount - 1));
}

// The batch is forgotten and the preferences are flushed before the bundles go, so that stopping
// halfway does not leave a stored batch whose files have been deleted. The flush also writes the
// change that each caller has just made to the version key.
void ForgetCachedAssets() {
    VAssetsCacheState::ForgetValidBatch();
    Prefs().Flush();
    BundleCache::Clear();
}

// Starts with the bare user ID, because both callers print "userID=" right before it.
std::string DescribeSession() {
    const SessionAnalytics& session = SessionAnalytics::Current();
    return fmt::format("{}，会话状态= {},会话ID={},会话开始时间={}", session.userId(), session.sessionState(),
                       session.sessionId(), DateTime(session.elapsed().ticks).ToString());
}

void ReportCachingFailure(std::string_view message) {
    Log::Error("{}", message);
    Log::Console(message);
}

void ReportAssetVersion() {
    if (!Prefs().HasKey(EPlayerPrefs::Valid_full_manifest_version_code)) {
        Log::Info("<color=#00ff00>当前采用运行时缓存资源策略……</color>");
        Log::Console("当前采用运行时缓存资源策略……");
        return;
    }

    const int version = Prefs().GetInt(EPlayerPrefs::Valid_full_manifest_version_code);
    const bool fromServer = VArchiveModule::valid_asset_batch_from_server();
    Log::Console(fmt::format("游戏使用的有效资源本本号,{},是服务器资源吗? {}", version, fromServer));
    Log::Info("<color=#00ff00>游戏使用的有效资源本本号,{},是服务器资源吗 {}</color>", version, fromServer);
}

}  // namespace

VEntry::VEntry() = default;

VEntry::~VEntry() = default;

// Copes with a slot that was never created as well as with an empty one, so it may be called
// before any entry has awoken.
VEntry* VEntry::instance() {
    const Ref<VEntry>* live = Runtime::Find<Ref<VEntry>>();
    return live ? live->get() : nullptr;
}

void VEntry::Fields(FieldVisitor& field) {
    field("playLaunchVideo", _playLaunchVideo);
}

// Creates the configuration on first use. When an override of `CreateConfig` returns null, the
// qualified call falls back to a plain `VConfig`, so the reference is always valid.
VConfig& VEntry::config() {
    if (!_config) _config = CreateConfig();
    if (!_config) _config = VEntry::CreateConfig();
    return *_config;
}

std::unique_ptr<VConfig> VEntry::CreateConfig() {
    return std::make_unique<VConfig>();
}

std::shared_ptr<VGameMachine> VEntry::CreateGameMachine() {
    return Make<VGameMachine>();
}

// The module registry.

void VEntry::AddAllModules() {
    AddModule(Make<VLoadModule>());
    AddModule(Make<VCallBackModule>());
    AddModule(Make<VAudioModule>());
    AddModule(Make<VUIModule>());
    AddModule(Make<VSceneLoadModule>());
    AddModule(Make<VSceneModule>());
}

// Keeps related classes from being registered side by side. With a base class registered, adding
// its subclass replaces it; with the subclass registered, adding the base changes nothing but may
// log a warning. Adding the same object twice is refused too.
void VEntry::Register(Registration added) {
    const auto related = std::ranges::find_if(_modules, [&](const Registration& each) {
        return each.type.Includes(*added.module) || added.type.Includes(*each.module);
    });

    if (related == _modules.end()) {
        _modules.push_back(std::move(added));
    } else if (related->module == added.module) {
        if (V::logEnable()) Log::Error("重复添加模块>{}!", added.type.name());
    } else if (added.type.IsBaseOf(*related->module)) {
        if (V::logEnable()) {
            Log::Warning("{} 替换 {} 无效，模块父类无法替换子类模块!", added.type.name(), related->type.name());
        }
    } else {
        if (added.type != related->type) Log::Info("使用 {} 替换 {}", added.type.name(), related->type.name());
        // The old module is destroyed before its slot is overwritten. The new one inherits the
        // slot, and with it the old one's place in the order of calls.
        related->module->Destroy();
        *related = std::move(added);
    }
    // Remembered misses must go as well as hits, or a module looked up before it was added would
    // stay null.
    _type2ModuleDict.clear();
}

// A failed search is remembered as null, so asking again for an absent module costs one hash
// look-up instead of a walk over the registry.
VModule* VEntry::GetModule(const VType& type) const {
    const auto [known, isNew] = _type2ModuleDict.try_emplace(&type.info(), nullptr);
    if (isNew) {
        const auto found =
            std::ranges::find_if(_modules, [&](const Registration& each) { return type.Includes(*each.module); });
        if (found != _modules.end()) known->second = found->module.get();
    }
    return known->second;
}

template <class Call>
void VEntry::ForEachModule(Call call) {
    // By index, and holding each module, since a call may change the registry.
    for (std::size_t i = 0; i < _modules.size(); ++i) {
        const std::shared_ptr<VModule> module = _modules[i].module;
        if (!module->isDestroyed()) call(*module);
    }
}

template <class Call>
void VEntry::Forward(Call call) {
    // The local copy keeps the machine alive through its own hook, even if that hook leads to
    // `OnDestroy`, which drops the member.
    const std::shared_ptr<VGameMachine> machine = _gameMachine;
    if (!machine) return;

    call(*machine);
    ForEachModule(call);
}

// Start-up.

void VEntry::OnAwake() {
    // A rejected entry has already been destroyed at this point and must not touch anything more.
    if (!BecomeInstance()) return;

    if (_playLaunchVideo) _launchVideoPlayer = node().GetInChildren<VLaunchVideo>();
    ApplyManualQuality();
}

// The first entry to awake wins. A later one on the same node removes only its own component,
// because destroying the node would take the live entry with it; one on another node takes that
// whole node along.
bool VEntry::BecomeInstance() {
    const VEntry* live = instance();
    if (!live) {
        LiveEntry() = this;
        node().KeepAcrossScenes();
        return true;
    }

    if (&live->node() == &node()) {
        Log::Warning("只允许挂载一个 {}", Text::ClassName(typeid(*this)));
        DestroyNow();
    } else {
        Log::Warning("只允许存在一个 {}", Text::ClassName(typeid(*this)));
        node().DestroyNow();
    }
    return false;
}

void VEntry::OnStart() {
    if (V::logEnable()) Log::Info("<color=#00ff00>当前会话信息 userID={}</color>", DescribeSession());
    SessionAnalytics::Current().onSessionStateChanged.Subscribe(*this, [](bool changed) {
        if (!V::logEnable()) return;
        Log::Info("<color=#00ff00>用户会话信息 userID={}，会话是否改变={}</color>", DescribeSession(), changed);
    });

    // What another version has cached may not suit this one.
    if (!Prefs().HasKey(Application::version())) {
        // The version string itself is the key, so each version clears the cache on its first run
        // and finds the mark on later ones.
        Prefs().SetString(Application::version(), "标记这个版本是否运行过");
        ForgetCachedAssets();
    }
    StartConfigRead();
}

// Called from `OnStart` and again on every update, because the video may end at any frame.
// `_trelix_start_up` lets the request go out only once. A video whose node is gone no longer holds
// it back.
void VEntry::StartConfigRead() {
    const bool awaitsVideo = _launchVideoPlayer && !_launchVideoPlayer->isVedioComplete();
    if (_trelix_start_up || awaitsVideo) return;

    _trelix_start_up = true;
    _configRequest = HttpRequest::Get(config().local_config_file_path());
}

void VEntry::PollConfigRead() {
    if (!_configRequest || !_configRequest->isDone()) return;

    // Emptying the member first means that a reply is handled once, and leaves room for the server
    // request made below.
    const std::unique_ptr<HttpRequest> request = std::move(_configRequest);
    if (request->failed()) {
        const char* file = _isReadingServerConfig ? "服务器配置文件" : "本地配置文件";
        Log::Error("{} {} 加载失败,error {}", file, request->url(), request->error());
    } else {
        config().AttachConfigs(request->body(), _isReadingServerConfig);
    }

    // A failed read does not stop the launch. After the local file the server's is fetched only if
    // hot fixes are possible; after the server's, start-up goes on with whatever has been
    // attached.
    if (_isReadingServerConfig || !config().canHotFixs()) {
        Initialize();
        return;
    }
    _isReadingServerConfig = true;
    // In `Request` mode a default `Timeout` is passed in place of `kServerConfigTimeout`, so that
    // limit applies only in the other modes.
    const bool waitsWithoutLimit = config().assets_update_mode == EUpdateMode::Request;
    _configRequest =
        HttpRequest::Get(config().server_config_file_path(),
                         waitsWithoutLimit ? Timeout() : Limits::kServerConfigTimeout, Limits::kLargestConfig);
}

void VEntry::Initialize() {
    V::SetLogEnable(config().show_log);
    Log::SetFilter(config().show_log ? LogLevel::Info : LogLevel::Warning);
    if (config().clean_cache) {
        // Without the version mark, the next start clears the cache again in `OnStart`.
        Prefs().DeleteKey(Application::version());
        ForgetCachedAssets();
    }

    AddAllModules();
    // Only fills the gap when `AddAllModules` has registered no save record, neither this class
    // nor a subclass.
    if (!GetModule<VArchiveModule>()) AddModule(VArchiveModule::LoadStored<VArchiveModule>());
    // Runs after all registrations, so that a module can look up any other from its own
    // `Initialize`.
    ForEachModule([](VModule& module) { module.Initialize(); });

    _gameMachine = CreateGameMachine();
    _gameMachine->Initialize();
    _archiveModule = GetModule<VArchiveModule>();
    if (auto* statistics = GetModule<VStatisticsModule>()) {
        if (VArchiveModule::currentVersionCompleteLaunchTimes() <= 1) statistics->SendUserDataImmediately();
        statistics->SendSessionStartEvent();
    }

    // The asset chain waits for the panel's callback, so loading does not begin before the panel
    // is there.
    V::UIModule().OpenPanel<VFirstLoadingPanel>(true, {*this, [this](VFirstLoadingPanel&) { StartAssetChain(); }});
}

// Picks where the chain begins: at the loader when hot fixes are off, at the server stage when the
// valid batch already came from the server, and otherwise at the package stage.
void VEntry::StartAssetChain() {
    if (!config().hotFixEnable()) {
        RunLaunchLoader();
    } else if (VArchiveModule::valid_asset_batch_from_server()) {
        CacheServerAssets();
    } else {
        CachePackageAssets();
    }
}

// Fills the bar from 0 to 0.3 by default. Failure is only reported, since the server stage may
// still supply a complete set.
void VEntry::CachePackageAssets() {
    const auto next = [this](bool success) {
        if (!success) ReportCachingFailure("游戏安装包内没有读取到一套完整的资源……");
        CacheServerAssets();
    };
    _gameMachine->CacheAssets(config().pack_asset_root_path(), _archiveModule->request_asset_batch_index(),
                              {*this, next}, 0, packAssetProgressTotal());
}

// Fills 0.3 to 0.6 by default. Refused server content skips the stage, and a failure still leads
// on to the loader.
void VEntry::CacheServerAssets() {
    if (VAssetsCacheState::isServerContentRefused()) return RunLaunchLoader();

    const auto next = [this](bool success) {
        if (!success) ReportCachingFailure("CDN服务器没有更新到一套完整的资源……");
        RunLaunchLoader();
    };
    const float start = packAssetProgressTotal();
    _gameMachine->CacheAssets(config().server_asset_root_path(), _archiveModule->request_asset_batch_index(),
                              {*this, next}, start, start + cdnAssetProgressTotal());
}

void VEntry::RunLaunchLoader() {
    ReportAssetVersion();
    // Starts after both asset shares even if those stages were skipped: by default 0.3 + 0.3 =
    // 0.6, ending at 0.6 + 0.4 = 1.
    const float start = packAssetProgressTotal() + cdnAssetProgressTotal();
    _gameMachine->RunLoader(V::SceneLoaderModule().launchLoader(), nullptr,
                            {*this, [this](bool success) { FinishLaunch(success); }}, start,
                            start + launchLoaderProgressTotal());
}

void VEntry::FinishLaunch(bool success) {
    // Without their tables the modules would take saved records for stale ones, and delete them.
    if (!success) return;

    // Modules start before the machine, the reverse of the frame order, so they are ready when the
    // machine's `DoStart` runs.
    ForEachModule([](VModule& module) { module.DoStart(); });
    _gameMachine->DoStart();
    V::LoadModule().SetEnableSlientCache(true);
    LaunchComplete();
}

// The frame.

void VEntry::OnUpdate() {
    // Both calls come before `Forward`, so if the poll completes initialisation, the machine and
    // the modules get their first update in the same frame.
    StartConfigRead();
    PollConfigRead();
    Forward([](VLogic& logic) { logic.DoUpdate(); });
}

void VEntry::OnFixedUpdate() {
    Forward([](VLogic& logic) { logic.DoFixedUpdate(); });
}

void VEntry::OnLateUpdate() {
    Forward([](VLogic& logic) { logic.DoLateUpdate(); });
}

void VEntry::OnGui() {
    if (config().show_gui) Forward([](VLogic& logic) { logic.DoOnGUI(); });
}

// From here on a module that throws must not cost the player the save, nor stop the others from being told.

void VEntry::OnApplicationPause(bool pause) {
    _inPaused = pause;
    Forward([pause](VLogic& logic) { Guarded([&] { logic.DoApplicationPause(pause); }); });
    // Resuming saves nothing. On a pause the modules are told first, so what they write into the
    // records is part of the save, and the save precedes the upload.
    if (!pause || !_archiveModule) return;

    _archiveModule->SaveAll();
    _archiveModule->UploadArchive2Cloud();
}

void VEntry::OnApplicationQuit() {
    Forward([](VLogic& logic) { Guarded([&] { logic.DoApplicationQuit(); }); });
    // A quit while paused skips the save, because the pause has already made one.
    if (!_inPaused && _archiveModule) _archiveModule->SaveAll();
    node().DestroyNow();
}

void VEntry::OnDestroy() {
    // Takes null, since a base module may be absent when the entry is destroyed before
    // `Initialize`.
    const auto destroy = [](VModule* module) {
        if (module) Guarded([module] { module->Destroy(); });
    };

    // The game's modules go first, while everything that they stand on still works.
    const std::array<VModule*, 6> baseModules{GetModule<VCallBackModule>(),  GetModule<VSceneModule>(),
                                              GetModule<VSceneLoadModule>(), GetModule<VUIModule>(),
                                              GetModule<VAudioModule>(),     GetModule<VLoadModule>()};
    ForEachModule([&](VModule& module) {
        if (std::ranges::count(baseModules, &module) == 0) destroy(&module);
    });
    // A game's subclass of a base module is found by `GetModule` under the base class, so it too
    // is held back until now. Apart from the call-back module, which goes first, this is the
    // reverse of the order of registration.
    std::ranges::for_each(baseModules, destroy);
    destroy(_gameMachine.get());

    _configRequest = nullptr;
    _archiveModule = nullptr;
    _gameMachine = nullptr;
    _type2ModuleDict.clear();
    _modules.clear();
    // A rejected duplicate must not clear the slot of the live entry.
    if (instance() == this) LiveEntry() = nullptr;
}

}  // namespace Trelix
