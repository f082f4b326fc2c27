/*
 * Follows the framework's entry through its whole life: start-up, pausing, quitting, soft restarts
 * and the singletons beside it. Modules that write to a trace, or throw on purpose, show the order
 * of calls and that a failure in one does not keep the game from being saved. Start-up is held
 * back by a launch clip or a server's answer, and the tests take the existence of the game machine
 * as the sign that it has moved on. Saved state is checked through the preferences.
 */
#include "framework/assets/v_load_module.h"
#include "framework/audio/v_audio_module.h"
#include "framework/core/e_player_prefs.h"
#include "framework/core/qorva_singleton.h"
#include "framework/core/v_call_back_module.h"
#include "framework/core/v_config.h"
#include "framework/core/v_launch_manager.h"
#include "framework/core/x_singleton.h"
#include "framework/save/v_archive_module.h"
#include "framework/ui/v_pool_ui_component.h"
#include "framework/ui/v_ui_module.h"
#include "platform/anim/video_player.h"
#include "platform/host/application.h"
#include "platform/io/http.h"
#include "platform/io/preferences.h"
#include "platform/render/sprite.h"
#include "platform/scene/object_template.h"
#include "tests/framework/support/framework_test.h"

namespace Trelix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

constexpr auto kSaveKey = EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2;

// Notes its own life in the trace; the names "faulty" and "faulty at the end" make it throw on
// pause and on quit.
struct Traced : VModule {
    Traced(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}

    void Initialize() override { trace.push_back("init " + name); }
    void DoStart() override { trace.push_back("start " + name); }
    void DoApplicationPause(bool) override {
        if (name == "faulty") throw std::runtime_error("broken");
    }
    void DoApplicationQuit() override {
        if (name == "faulty at the end") throw std::runtime_error("broken");
    }
    void DoDestroy() override {
        // Checks that the callback and UI modules are still alive at this point, since a game
        // module may need them while it is torn down.
        const bool isBaseAlive = !V::CallBackModule().isDestroyed() && !V::UIModule().isDestroyed();
        trace.push_back((isBaseAlive ? "destroy " : "destroy too late ") + name);
        VModule::DoDestroy();
    }

    Trace& trace;
    std::string name;
};

struct Shop : Traced {
    using Traced::Traced;
};

struct BigShop : Shop {
    using Shop::Shop;
};

struct Zoo : Traced {
    using Traced::Traced;
};

/// Outlives the platform instance, whose modules write to it as they go.
struct WithTrace {
    Trace trace;
};

// WithTrace has to stay the first base: bases are destroyed in reverse order, so the trace is
// still there while FrameworkTest goes.
class EntryTest : protected WithTrace, public Testing::FrameworkTest {
protected:
    // Answers only for the configuration file and gives 404 for other addresses under the host;
    // std::nullopt plays a server that does not reply.
    void ServeConfig(std::optional<HttpResponse> answer) {
        Network::Current().Serve("http://cdn/", [answer](const std::string& url, const HttpForm*) {
            return url.ends_with("/android/config.ini") ? answer : HttpResponse{.status = 404};
        });
    }
};

TEST_F(EntryTest, ASubclassTakesItsBasesPlaceAndGameModulesAreTornDownFirst) {
    addModules = [this](VEntry& entry) {
        entry.AddModule(Make<Shop>(trace, "shop"));
        entry.AddModule(Make<Zoo>(trace, "old zoo"));
        // A lookup by base type finds a derived module, as shown after the launch, but a plain
        // Shop does not count as a BigShop.
        EXPECT_EQ(V::Module<BigShop>(), nullptr);
        entry.AddModule(Make<BigShop>(trace, "big shop"));
        entry.AddModule(Make<Shop>(trace, "late shop"));
        const auto zoo = Make<Zoo>(trace, "zoo");
        entry.AddModule(zoo);
        entry.AddModule(zoo);
    };
    Launch();
    EXPECT_EQ(V::Module<Shop>(), V::Module<BigShop>());
    Scene::Current().SendQuit();
    RunFrames(3);

    // Replaced modules are destroyed before any is initialized, and "big shop" comes before "zoo"
    // because it took over the place of "shop". "late shop" leaves no mark, as a BigShop already
    // fills that role, and adding the same zoo twice neither destroys nor starts it again.
    EXPECT_THAT(trace, ElementsAre("destroy shop", "destroy old zoo", "init big shop", "init zoo", "start big shop",
                                   "start zoo", "destroy big shop", "destroy zoo"));
    EXPECT_EQ(VEntry::instance(), nullptr);
    EXPECT_TRUE(Prefs().HasKey(kSaveKey));
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(EntryTest, PausingSavesOnceTheModulesExistEvenIfOneThrows) {
    addModules = [this](VEntry& entry) { entry.AddModule(Make<Zoo>(trace, "faulty")); };
    Boot();
    ASSERT_TRUE(RunUntil([] { return VEntry::instance() != nullptr; }));
    // The entry exists here but its modules do not yet, so pausing must not write a save.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_FALSE(Prefs().HasKey(kSaveKey));

    AwaitLaunch();
    Application::SetPaused(true);
    EXPECT_TRUE(Prefs().HasKey(kSaveKey));
    EXPECT_THAT(logs().Take(LogLevel::Exception), ElementsAre("broken"));

    // The application is still paused and was saved on pausing; with the key deleted, a second
    // save on quitting would show up as a new key.
    Prefs().DeleteKey(kSaveKey);
    Scene::Current().SendQuit();
    EXPECT_FALSE(Prefs().HasKey(kSaveKey));
}

TEST_F(EntryTest, QuittingSavesEvenIfAModuleThrows) {
    addModules = [this](VEntry& entry) { entry.AddModule(Make<Zoo>(trace, "faulty at the end")); };
    Launch();
    Scene::Current().SendQuit();

    EXPECT_TRUE(Prefs().HasKey(kSaveKey));
    EXPECT_THAT(logs().Take(LogLevel::Exception), ElementsAre("broken"));
}

TEST_F(EntryTest, StartUpWaitsForALaunchClipButNotForAMissingOne) {
    Launch();
    // Ten frames at 10 a second make a clip of 1 s: start-up is still waiting at 0.9 s and through
    // by 1.2 s. With no frames it does not wait, but one error is logged.
    for (const int frameCount : {10, 0}) {
        RestartRuntime();
        // The tree is built inactive so that the clip can be set before SetActive(true) sets
        // start-up going.
        const Ref<Node> root = BuildTree(Json::Parse(R"({"active": false, "VEntry": {}, "children": [
            {"name": "camera", "Camera": {}}, {"name": "Canvas", "Canvas": {"camera": "camera"}},
            {"name": "first_loading_panel_canvas", "children": [{"name": "first_loading_panel"}]},
            {"name": "clip", "VLaunchVideo": {"videoPlayer": "screen"},
             "children": [{"name": "screen", "VideoPlayer": {}}]}]})"));
        const auto picture = std::make_shared<Sprite>(std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>(4)));
        root->Find("clip/screen")->Get<VideoPlayer>()->SetClip(std::vector(frameCount, picture), 10);
        root->SetActive(true);

        RunSeconds(0.9);
        EXPECT_EQ(V::GameMachine() == nullptr, frameCount > 0);
        RunSeconds(0.3);
        EXPECT_NE(V::GameMachine(), nullptr);
        EXPECT_FALSE(root->Find("clip"));
        EXPECT_EQ(logs().Take(LogLevel::Error).size(), frameCount > 0 ? 0u : 1u);
    }
}

TEST_F(EntryTest, TheServersConfigurationIsLaidOverThePackages) {
    SetConfig("UPDATE_MODE=auto\nCDN=http://cdn\nWWW_SYNC_NUM=30\nSHOW_GUI=true");
    ServeConfig(HttpResponse{.body = "WWW_SYNC_NUM=40"});
    Launch();

    EXPECT_EQ(V::GameConfig().www_max_num, 40);
    // The server's text does not mention SHOW_GUI, so the package's value stays, while
    // WWW_SYNC_NUM goes from 30 to 40.
    EXPECT_TRUE(V::GameConfig().show_gui);
    EXPECT_THAT(logs().errors(), testing::Contains("CDN服务器没有更新到一套完整的资源……"));

    std::vector<bool> answers;
    V::RequestAssetBatch(0, {*this, [&](bool success) { answers.push_back(success); }});
    // The answer never comes from within the request itself, only in a later frame, so callers may
    // finish their own set-up first.
    EXPECT_THAT(answers, IsEmpty());
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(EntryTest, ASilentServerIsGivenTwoSeconds) {
    SetConfig("UPDATE_MODE=auto\nCDN=http://cdn");
    ServeConfig(std::nullopt);
    Boot();

    RunSeconds(1.9);
    EXPECT_EQ(V::GameMachine(), nullptr);
    RunSeconds(0.3);
    EXPECT_NE(V::GameMachine(), nullptr);
    EXPECT_TRUE(logs().Contains("服务器配置文件 http://cdn/android/config.ini 加载失败"));
}

TEST_F(EntryTest, InRequestModeStartUpWaitsForTheServer) {
    SetConfig("UPDATE_MODE=request\nCDN=http://cdn");
    ServeConfig(std::nullopt);
    Boot();

    // The two seconds granted in auto mode do not apply here: even after a minute without a reply
    // the game has not started.
    RunSeconds(60);
    EXPECT_EQ(V::GameMachine(), nullptr);
}

TEST_F(EntryTest, OnlyTheFirstRunOfAVersionForgetsTheCachedAssets) {
    Prefs().SetInt(EPlayerPrefs::Valid_asset_batch_index, 3);
    Launch();
    EXPECT_FALSE(Prefs().HasKey(EPlayerPrefs::Valid_asset_batch_index));

    Prefs().SetInt(EPlayerPrefs::Valid_asset_batch_index, 3);
    // The preferences outlive the runtime, so the second launch finds this version already known
    // and leaves the index alone.
    RestartRuntime();
    Launch();
    EXPECT_TRUE(Prefs().HasKey(EPlayerPrefs::Valid_asset_batch_index));
}

TEST_F(EntryTest, ASecondEntryOrLauncherRemovesItself) {
    Launch();
    const VEntry* entry = VEntry::instance();

    EXPECT_FALSE(Node::Create()->Add<VEntry>());
    EXPECT_FALSE(entry->node().Add<VEntry>());
    EXPECT_FALSE(Node::Create()->Add<VLaunchManager>());
    EXPECT_EQ(VEntry::instance(), entry);
    // Two warnings for three refusals: one for an entry on another node, one for an entry on the
    // same node, and none for the launcher.
    EXPECT_THAT(logs().warnings(), ElementsAre("只允许存在一个 VEntry", "只允许挂载一个 VEntry"));
}

struct CardPanel : VPanel {
    CardPanel(std::string path, std::string cardPath) : VPanel(std::move(path)), cardPath(std::move(cardPath)) {}

    // Names the card's bundle for loading ahead of Open(), which builds the card from it; the test
    // expects the card's object to exist as soon as the panel is open.
    VBundleList PreLoadAsset(const VArgs&) override { return {V::LoadModule().GetBundle(cardPath)}; }
    void Open(bool direct, const VArgs& args) override {
        VPanel::Open(direct, args);
        card = MakeChild<VPoolUIComponent>(cardPath, gameobject());
    }

    std::string cardPath;
    std::shared_ptr<VPoolUIComponent> card;
};

TEST_F(EntryTest, TwentySoftRestartsLeaveNothingBehind) {
    const std::string panelPath = AddTemplate("panel", R"({"Rect": {}})");
    const std::string cardPath = AddTemplate("card", R"({"Rect": {}})");
    Launch();

    std::vector<std::pair<int, int>> counts;
    for (int round = 0; round < 20; ++round) {
        V::UIModule().AddLogic(Make<CardPanel>(panelPath, cardPath));
        V::UIModule().OpenPanel<CardPanel>();
        ASSERT_TRUE(RunUntil([] { return V::Panel<CardPanel>()->isOpened(); }));
        ASSERT_TRUE(V::Panel<CardPanel>()->card->gameobject());
        V::ArchiveModule().SetRequestAssetBatchIndex(round);

        VLaunchManager::instance()->ReStart(true);
        AwaitLaunch();
        EXPECT_EQ(V::ArchiveModule().request_asset_batch_index(), round);
        // Counted after the restart, so the first round is already a baseline; one node or logic
        // object left over per round would make the second count differ.
        counts.emplace_back(Scene::Current().nodeCount(), VLogic::LiveCount());
    }

    EXPECT_THAT(counts, testing::Each(counts.front()));
    EXPECT_THAT(logs().errors(), IsEmpty());
    EXPECT_THAT(logs().warnings(), IsEmpty());
}

struct Driver : QorvaSingleton<Driver> {};

class Ledger : public XSingleton<Ledger> {
    friend XSingleton;
    Ledger() = default;
};

TEST_F(EntryTest, SingletonsOutliveASoftRestartButADestroyedOneStaysGone) {
    Launch();
    Driver* driver = Driver::Instance();
    const Ledger* ledger = &Ledger::Instance();
    // Changing the scene as well shows that the driver's node is tied neither to the scene it was
    // made in nor to the framework's run.
    Scene::Current().LoadEmpty("other");
    VLaunchManager::instance()->ReStart(false);
    AwaitLaunch();

    ASSERT_EQ(Driver::Instance(), driver);
    EXPECT_EQ(&Ledger::Instance(), ledger);
    EXPECT_EQ(driver->node().name(), "(singleton) Driver");
    driver->node().DestroyNow();
    // Once its node is destroyed, Instance() gives null and does not create a new driver.
    EXPECT_EQ(Driver::Instance(), nullptr);
}

}  // namespace
}  // namespace Trelix
