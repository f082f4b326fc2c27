/*
 * Runs start-up and scene changes in the launched framework, against a small package that the
 * fixture fills with a table and two scenes. A test asks for a scene or breaks something, such as
 * a file in the package, and then lets frames run until a condition holds or a set number has
 * passed. Results are read from the loading panels, the scene events, the bundles held and the
 * log. The stepwise loader is updated by its own test, one call at a time.
 */
#include "framework/assets/loading/v_batch_loader.h"
#include "framework/assets/loading/v_first_loading_panel.h"
#include "framework/assets/loading/v_loading_state.h"
#include "framework/assets/loading/v_other_loading_panel.h"
#include "framework/assets/loading/v_scene_load_module.h"
#include "framework/assets/loading/v_scene_loader.h"
#include "framework/assets/loading/v_scene_module.h"
#include "framework/core/e_player_prefs.h"
#include "framework/core/v_config.h"
#include "framework/save/v_archive_module.h"
#include "framework/ui/v_ui_module.h"
#include "platform/io/files.h"
#include "platform/io/preferences.h"
#include "tests/framework/assets/asset_test.h"

namespace Trelix {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kPark = "resources/assets/vbundles/scenes/park.scene";
const std::string kBeach = "resources/assets/vbundles/scenes/beach.scene";

struct TemplatelessLoadingPanel : VOtherLoadingPanel {
    TemplatelessLoadingPanel() : VOtherLoadingPanel("") {}
};

class LoadingTest : public AssetTest {
protected:
    LoadingTest() {
        package.Add(kGradeSheet, GradeSheet(1));
        package.Add(kPark, Template(R"({"children": [{"name": "tree"}]})"));
        package.Add(kBeach, Template(R"({"children": [{"name": "sand"}]})"));
    }

    /// Changes the scene and tells whether that succeeded.
    bool GoTo(const std::string& path) {
        // Stays empty until the callback has run, which keeps a reported failure apart from a
        // change still under way; a change that never reports fails the expectation and counts as
        // false.
        std::optional<bool> result;
        const auto loader = Make<VSingleSceneLoader>(path);
        V::Launch2Scene(loader, Make<VSingleScene>(loader), {*this, [&result](bool success) { result = success; }});
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(false);
    }

    // The panel pointer is dereferenced, so the panel is looked up only once the game machine
    // exists; before that the rate counts as 0.
    static float shownRate() { return V::GameMachine() ? V::Panel<VFirstLoadingPanel>()->showRate() : 0; }
};

TEST_F(LoadingTest, TheBarGainsAtMostOnePercentAFrameAndTheLaunchIsCountedOnce) {
    Boot();
    float shown = 0;
    const auto isFull = [&] {
        // std::exchange stores the new rate and hands back the old one, so the difference is the
        // gain since the last check: at most 0.01, with 0.0001 left for rounding.
        EXPECT_LE(shownRate() - std::exchange(shown, shownRate()), 0.0101f);
        return shown == 1;
    };
    ASSERT_TRUE(RunUntil(isFull));
    RunFrames(5);
    EXPECT_EQ(VArchiveModule::currentVersionCompleteLaunchTimes(), 1);
    EXPECT_EQ(V::SceneLoaderModule().currentLoader(), nullptr);
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(LoadingTest, AMissingManifestOrTableStopsTheLaunchAndSparesTheSave) {
    struct Witness : VModule {
        void DoStart() override { ADD_FAILURE() << "a module was started without its tables"; }
    };
    addModules = [](VEntry& entry) { entry.AddModule(Make<Witness>()); };
    const char* saveKey = EPlayerPrefs::Mxnwoqx_Qnyp_y9x02b7qap6t47s4369lgs6432kl2;
    const std::string save = R"({"fromAnotherVersion":1})";

    for (const std::string& lost : {std::string("config/config"), kGradeSheet}) {
        RestartRuntime();
        Prefs().SetString(saveKey, save);
        Boot();
        // The file goes after Boot() and before the 200 frames, so the loss is met during the
        // launch; quitting afterwards must leave the other version's save text as it was.
        Files::Remove(package.FileOf(lost));
        RunFrames(200);

        EXPECT_TRUE(logs().Contains("必需的资源加载失败,path=" + lost));
        EXPECT_LT(shownRate(), 1);
        Scene::Current().SendQuit();
        EXPECT_EQ(Prefs().GetString(saveKey), save);
    }
}

TEST_F(LoadingTest, ALanguageWithoutAColumnFallsBackToEnglish) {
    package.Add("config/assets/vbundles/xlsxassets/text.asset", SheetFormat::Encode(std::vector<TextRowData>(1)));
    // Both rounds use the same sheet: "chinese" ends as English while "german" stays German, so
    // the fallback does not touch every forced language.
    for (const auto& [forced, used] :
         {std::pair{"chinese", SystemLanguage::English}, {"german", SystemLanguage::German}}) {
        RestartRuntime();
        SetConfig(std::string("UPDATE_MODE=off\nFORCE_LANGUAGE=") + forced);
        Launch();
        EXPECT_EQ(V::GameConfig().currentLanguage, used);
    }
}

TEST_F(LoadingTest, AChangeOfSceneLeavesTheOldOneAndKeepsNoBundle) {
    Launch();
    const size_t bundleCount = loads().bundles().size();
    std::vector<std::string> events;
    V::SceneMudule().onEnterScene.Subscribe(*this,
                                            [&](VScene&) { events.push_back("enter " + Scene::Current().name()); });
    // The old scene is handed over already destroyed; "alive" in the list would show that the
    // event came too early.
    V::SceneMudule().onLeaveScene.Subscribe(
        *this, [&](VScene& old) { events.push_back(old.isDestroyed() ? "leave" : "alive"); });

    EXPECT_TRUE(GoTo(kPark) && GoTo(kBeach) && GoTo(kPark));
    // Three changes give three entries but two leaves, as there was no scene to leave before the
    // first park.
    EXPECT_THAT(events, ElementsAre("enter park", "leave", "enter beach", "leave", "enter park"));
    EXPECT_TRUE(Scene::Current().Find("tree"));
    EXPECT_FALSE(Scene::Current().Find("sand"));
    EXPECT_EQ(loads().bundles().size(), bundleCount);
}

TEST_F(LoadingTest, ALaterSceneLoadsBehindTheOtherPanelOverTheWholeBar) {
    Launch();
    V::UIModule().AddLogic(Make<TemplatelessLoadingPanel>(), true);
    const VOtherLoadingPanel& panel = *V::Panel<VOtherLoadingPanel>();
    const auto loader = Make<VSingleSceneLoader>(kBeach);
    V::Loading2Scene(loader, Make<VSingleScene>(loader));

    ASSERT_TRUE(RunUntil([] { return V::SceneMudule().currentScene() != nullptr; }));
    EXPECT_TRUE(panel.isOpened());
    // The scene is current while the bar is still below half, so the open panel goes on filling
    // over it until it shows exactly 1.
    EXPECT_LT(panel.showRate(), 0.5f);
    EXPECT_TRUE(RunUntil([&] { return panel.showRate() == 1; }));
}

TEST_F(LoadingTest, ASceneThatDoesNotLoadIsAFailureAndIsNotEntered) {
    Launch();
    Files::Remove(package.FileOf(kPark));
    EXPECT_FALSE(GoTo(kPark));
    EXPECT_EQ(V::SceneMudule().currentScene(), nullptr);
    EXPECT_TRUE(logs().Contains("必需的资源加载失败,path=" + kPark));
}

TEST_F(LoadingTest, ASoftRestartInTheMiddleOfAChangeOfSceneStillShowsTheScene) {
    Launch();
    const auto loader = Make<VSingleSceneLoader>(kPark);
    V::Launch2Scene(loader, nullptr);
    // The wait ends on the loaded asset and not on a finished change, so the restart interrupts
    // the change and the same path has to load again afterwards.
    ASSERT_TRUE(RunUntil([] { return loads().IsAssetLoaded(kPark); }));
    SoftRestart();

    EXPECT_TRUE(GoTo(kPark));
    EXPECT_TRUE(Scene::Current().Find("tree"));
}

TEST_F(LoadingTest, StepsRunInTurnAndTheLoaderHoldsJustShortOfOne) {
    Launch();
    std::vector<float> startedAt, shown;
    const auto loader = Make<VMultBatchLoader>();
    // 0.25 and 0.75 fill the total of 1, so the step of 0.01 is refused with the first error below
    // and never starts.
    for (const float weight : {0.25f, 0.75f, 0.01f}) {
        loader->AddBatchLoader(weight, [&] { startedAt.push_back(loader->progress()); });
    }
    ASSERT_TRUE(loader->Enter());
    EXPECT_FALSE(loader->Enter());
    loader->AddBatchLoader(Make<VBatchLoader>(0.0f));

    for (int frame = 0; frame < 7; ++frame) {
        loader->DoUpdate();
        // Only changes are noted: 0 during the first step, 0.25 after it, 0.99 once both weights
        // are used up, and 1 on a later update.
        if (shown.empty() || shown.back() != loader->progress()) shown.push_back(loader->progress());
    }
    EXPECT_THAT(startedAt, ElementsAre(0, 0.25f));
    EXPECT_THAT(shown, ElementsAre(0, 0.25f, 0.99f, 1));
    EXPECT_THAT(logs().errors(),
                ElementsAre("总进度大于1,当前不可追加下载任务!", "Loading 状态下不能再追加加载请求,VBatchLoader"));
}

TEST_F(LoadingTest, ABadEntryIsRefusedOnce) {
    Launch();
    std::vector<bool> results;
    const Callback<bool> note(*this, [&](bool success) { results.push_back(success); });
    const auto window = std::make_shared<VProgressStateArgs>(note, 0.8f, 0.5f);
    EXPECT_EQ(window->progressTotal, 0);

    EXPECT_FALSE(V::GameMachine()->Enter<VLoadingState>(window));
    // The refusal has to reach the callback exactly once; the extra frames would bring a second
    // report to light.
    RunFrames(3);
    EXPECT_THAT(results, ElementsAre(false));
}

}  // namespace
}  // namespace Trelix
