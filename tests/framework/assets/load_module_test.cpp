/*
 * Checks how the load module answers requests, counts uses, pools instances, copes with failures
 * and carries on over a soft restart. The fixture packages a chain of three bundles and notes how
 * many bundles the launch itself holds, so that BundlesInUse can collect the unused ones and
 * report what a test still keeps alive. Callbacks write to `calls`, whose order the tests compare,
 * and keep their nodes in `instances` for handing back. The last two tests need no launch and
 * exercise components used in object templates.
 */
#include "framework/assets/v_quality_finder.h"
#include "framework/assets/v_sprite_atlas_collector.h"
#include "platform/core/time.h"
#include "platform/host/application.h"
#include "platform/io/files.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/ui/button.h"
#include "tests/framework/assets/asset_test.h"

namespace Trelix {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kA = "uiproject/assets/vbundles/a.object";
const std::string kB = "resources/assets/vbundles/b.object";
const std::string kC = "resources/assets/vbundles/c.object";

/// A depends on B, and B on C.
class LoadModuleTest : public AssetTest {
protected:
    LoadModuleTest() {
        package.Add(kA, Template(), {kB});
        package.Add(kB, Template(), {kC});
        package.Add(kC, Template(R"({"children": [{"name": "child"}]})"));
        package.Add(kGradeSheet, GradeSheet(1));
        Launch();
        // Read after the launch, so that the bundles it holds itself do not count as the test's.
        bundlesAtStart = loads().bundles().size();
    }

    // The callback is bound to `owner`, or to the test when none is given. A missing asset is
    // noted as the label with " null" after it.
    AssetCallback NoteAsset(std::string label, const Owner* owner = nullptr) {
        return {owner ? *owner : *this, [this, label](const std::string&, const std::shared_ptr<Asset>& asset) {
                    calls.push_back(asset ? label : label + " null");
                }};
    }

    InstanceCallback KeepInstance() {
        return {*this, [this](const std::string&, Ref<Node> instance) {
                    calls.push_back(instance ? "instance" : "no instance");
                    instances.push_back(instance);
                }};
    }

    /// How many bundles beyond those of the launch survive a collection.
    size_t BundlesInUse() {
        // Collecting comes first, so whatever remains is in use. Calling this also removes idle
        // bundles, which later steps of a test must reckon with.
        loads().GCUnUseBundle();
        return loads().bundles().size() - bundlesAtStart;
    }

    size_t bundlesAtStart = 0;
    std::vector<std::string> calls;
    std::vector<Ref<Node>> instances;
};

TEST_F(LoadModuleTest, AnswersInOrderInALaterFrameAssetsBeforeInstances) {
    loads().onEnterLoading.Subscribe(*this, [this] { calls.push_back("enter"); });
    loads().onExitLoading.Subscribe(*this, [this] { calls.push_back("exit"); });
    // Asked for first, yet answered after the assets.
    loads().GetInstance(kC, KeepInstance());
    loads().GetAsset(kC, NoteAsset("first"));
    loads().GetAsset(kC, {*this, [this](const std::string&, const auto&) {
                              loads().GetAsset(
                                  kC, {*this, [this, frame = Time::frameCount()](const std::string&, const auto&) {
                                           // The frame was noted when the inner request was made,
                                           // so "later" means that even a loaded asset is not
                                           // delivered within the call.
                                           calls.push_back(Time::frameCount() > frame ? "later" : "at once");
                                       }});
                              // One callback that throws must not keep "third" from its answer.
                              throw std::runtime_error("oops");
                          }});
    loads().PreLoadAsset(kC, NoteAsset("third"));
    Settle();

    EXPECT_THAT(calls, ElementsAre("enter", "first", "third", "later", "instance", "exit"));
    EXPECT_THAT(logs().errors(), ElementsAre("资源获取回调错误>oops"));
}

TEST_F(LoadModuleTest, EveryGetIsBalancedAndDependenciesGoWithTheirDependant) {
    const int nodesAtStart = Scene::Current().nodeCount();
    loads().GetAsset(kA, NoteAsset("a"));
    loads().GetAsset(kB, NoteAsset("b"));
    loads().GetInstance(kC, KeepInstance());
    Settle();
    // All three are held: A by its asset, B by its asset and by A, and C by its instance and by B.
    EXPECT_EQ(BundlesInUse(), 3u);

    // B loses its dependant while it is itself in use, and must still let go of C in the end.
    loads().RetrieveAsset(kA);
    // A goes. B and C stay, each with a use of its own.
    EXPECT_EQ(BundlesInUse(), 2u);
    // A second use of B, on top of that of the callback, which is why two returns follow.
    const std::shared_ptr<Asset> b = loads().GetAsset(kB);
    loads().RetrieveAsset(b);
    loads().RetrieveAsset(b);
    // B is gone and has let go of C, which stays only for its instance.
    EXPECT_EQ(BundlesInUse(), 1u);
    loads().RetrieveInstance(instances.at(0));
    EXPECT_EQ(BundlesInUse(), 0u);

    // Preloading asks for 3 instances, which wait idle in the pool.
    loads().PreLoadAsset(kA, {}, 3);
    Settle();
    EXPECT_EQ(loads().GetBundle(kA)->idleInstanceCount(), 3);
    loads().SafeDestroy(kA);
    // Nothing uses A, so it goes at once and takes its dependencies with it. The node count below
    // shows that the 3 pooled instances went too.
    EXPECT_EQ(loads().bundles().size(), bundlesAtStart);
    EXPECT_THAT(loads().loadingBundleList(), IsEmpty());
    EXPECT_EQ(Scene::Current().nodeCount(), nodesAtStart);
}

TEST_F(LoadModuleTest, WhatArrivesForADestroyedOwnerIsHandedBack) {
    {
        // The owner ends with this block, before any of the three requests is answered.
        const Owner gone;
        loads().GetAsset(kA, NoteAsset("gone", &gone));
        loads().PreLoadAsset(kA, NoteAsset("gone", &gone));
        loads().GetInstance(kA, {gone, [](const std::string&, Ref<Node>) { ADD_FAILURE(); }});
    }
    Settle();
    EXPECT_THAT(calls, IsEmpty());
    // No callback ran, so nobody could return what was loaded. The module has to do so itself for
    // the count to come to 0.
    EXPECT_EQ(loads().GetBundle(kA)->realUseCount(), 0);
    EXPECT_EQ(BundlesInUse(), 0u);
}

TEST_F(LoadModuleTest, APendingInstanceHoldsItsBundle) {
    loads().GetInstance(kA, KeepInstance());
    // Collected before anything has arrived: the request alone must hold A and the two bundles it
    // depends on.
    EXPECT_EQ(BundlesInUse(), 3u);
    Settle();
    EXPECT_THAT(calls, ElementsAre("instance"));
}

TEST_F(LoadModuleTest, ThePoolReusesCleanInstancesAndReplacesDirtyAndLostOnes) {
    // The form without a callback answers at once or not at all, so the bundle has to be loaded
    // beforehand.
    EXPECT_FALSE(loads().GetInstance(kC)) << "not loaded yet";
    loads().PreLoadAsset(kC);
    Settle();
    const std::shared_ptr<VBundle> bundle = loads().GetBundle(kC);

    const Ref<Node> first = loads().GetInstance(kC);
    // An instance taken from the pool is active and stands at the top of the scene.
    EXPECT_TRUE(first->activeInHierarchy() && !first->parent());
    loads().RetrieveInstance(first);
    EXPECT_FALSE(first->activeInHierarchy());
    // A second return is refused with a warning. Were it accepted, the pool could give the same
    // node to two users.
    loads().RetrieveInstance(first);
    EXPECT_THAT(logs().warnings(), ElementsAre("实例回收失败,path>" + kC));
    EXPECT_EQ(loads().GetInstance(kC), first);

    // The flag marks the instance as dirty. It is destroyed rather than reused, and the one idle
    // instance below is its replacement.
    bundle->RetrieveInstance(first, true);
    EXPECT_EQ(bundle->idleInstanceCount(), 1);
    RunFrames(2);
    EXPECT_FALSE(first);

    // Destroyed behind the pool's back. After a frame it must count neither as busy nor as idle,
    // or its bundle would stay in use for good.
    loads().GetInstance(kC)->DestroyNow();
    RunFrames();
    EXPECT_EQ(bundle->busyInstanceCount() + bundle->idleInstanceCount(), 0);
    EXPECT_EQ(BundlesInUse(), 0u);
}

TEST_F(LoadModuleTest, AFailedLoadYieldsNothingButItsDependantsStillLoad) {
    // C has no file and B has one that is no bundle, while A, which depends on both, is intact.
    Files::Remove(package.FileOf(kC));
    ASSERT_TRUE(Files::Write(package.FileOf(kB), "not a bundle"));
    loads().GetAsset(kC, NoteAsset("c"));
    loads().GetInstance(kC, KeepInstance());
    loads().GetAsset(kB, NoteAsset("b"));
    loads().GetAsset(kA, NoteAsset("a"));
    Settle();
    // The sheet loads, but it is not an object template, so no instance can be made from it.
    loads().GetInstance(kGradeSheet, KeepInstance());
    Settle();

    EXPECT_THAT(calls, ElementsAre("c null", "no instance", "b null", "a", "no instance"));
    // C is wanted by two callers and by B, but its attempts are shared and come to RELOAD_COUNT in
    // all.
    EXPECT_EQ(logs().Count("bundle laod fail,path=" + kC), VBundle::RELOAD_COUNT);
    EXPECT_EQ(logs().Count("不要去实例化不能实例化的资源"), 1);
}

TEST_F(LoadModuleTest, OneAssetIsDecodedInAFrame) {
    const std::vector<std::string> paths{kA, kB, kC};
    const auto loaded = [&] {
        return std::ranges::count_if(paths, [](const auto& path) { return loads().IsAssetLoaded(path); });
    };
    // Brings in the files of all three through A's dependencies, so that only decoding is left for
    // the frames counted below.
    loads().GetBundle(kA);
    Settle();
    for (const std::string& path : paths) loads().PreLoadAsset(path);
    for (int count = 1; count <= 3; ++count) {
        RunFrames();
        // Although all three were requested together, the count rises by one in each frame.
        EXPECT_EQ(loaded(), count);
    }
}

TEST_F(LoadModuleTest, PoolsAndHalfLoadedBundlesCarryOverASoftRestart) {
    loads().GetInstance(kC, KeepInstance());
    Settle();
    // The node must outlive the change of scene, so that it can be returned after the restart.
    instances.at(0)->KeepAcrossScenes();
    // Still loading when the restart comes. Its callback is dropped, but A is loaded all the same
    // afterwards.
    loads().PreLoadAsset(kA, NoteAsset("dropped"));
    SoftRestart();

    EXPECT_THAT(calls, ElementsAre("instance"));
    EXPECT_TRUE(loads().IsAssetLoaded(kA));
    loads().RetrieveInstance(instances.at(0));
    // The pool still knows an instance that it gave out before the restart.
    EXPECT_EQ(loads().GetBundle(kC)->idleInstanceCount(), 1);
    // The restart reads the table again, and its earlier use must not be counted twice.
    EXPECT_EQ(loads().GetBundle(kGradeSheet)->realUseCount(), 1);
    EXPECT_EQ(BundlesInUse(), 0u);
}

using TemplatePartsTest = PlatformTest;

TEST_F(TemplatePartsTest, TheQualityFinderPrefersTheNearestLowerLevel) {
    const auto shown = [](int level, const std::string& first, const std::string& second) {
        Application::SetQualityLevel(level);
        const Ref<Node> group = Node::Create();
        for (const std::string& name : {first, second}) Node::Create(name, group);
        // Added last, because it picks among the children that are there already.
        group->Add<VQualityFinder>();
        return (group->Child(0)->activeSelf() ? first : "") + (group->Child(1)->activeSelf() ? second : "");
    };
    EXPECT_EQ(shown(3, "Low", "Medium"), "Medium");
    // Ultra is above level 2, so the lower Low wins.
    EXPECT_EQ(shown(2, "Ultra", "Low"), "Low");
    // Nothing lies at or below level 0 here, so the nearest higher name is taken.
    EXPECT_EQ(shown(0, "Ultra", "High"), "High");
    // Neither name is a quality level, so both children are hidden and the log says so.
    EXPECT_EQ(shown(0, "Big", "Small"), "");
    EXPECT_EQ(logs().Count("没有找到合适的显示对象"), 1);
}

TEST_F(TemplatePartsTest, TheCollectorBindsWhatItCanAndSkipsAShortList) {
    const auto atlas = std::make_shared<SpriteAtlas>();
    // One pixel of four bytes is all a page needs here, as only the identity of the sprites is
    // compared.
    atlas->AddPage(std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>(4)));
    atlas->AddSprite("cat", 0, {});
    atlas->AddSprite("dog", 0, {});

    const Ref<VSpriteAtlasCollector> collector = Node::Create()->Add<VSpriteAtlasCollector>();
    for (int i = 0; i < 3; ++i) {
        collector->spRenderers.push_back(Node::Create()->Add<SpriteRenderer>());
        // Each starts with the dog, so a renderer that is left alone can be told from one that is
        // bound to the cat.
        collector->spRenderers.back()->SetSprite(atlas->GetSprite("dog"));
    }
    // Two names for three renderers. The first becomes the cat, and the unknown name leaves the
    // second with its dog.
    collector->spriteRendererSpriteNames = {"cat", "unknown"};
    collector->buttons = {Node::Create()->Add<Button>()};
    // One button takes three names, in the order highlighted, pressed and disabled, so the dog is
    // its pressed sprite and the cat its disabled one.
    collector->buttonSpriteNames = {"", "dog", "cat"};
    collector->RecoverSprites(atlas);

    const auto& [highlighted, pressed, disabled] = collector->buttons[0]->spriteState();
    EXPECT_THAT((std::array{highlighted, pressed, disabled}),
                testing::ElementsAre(nullptr, atlas->GetSprite("dog"), atlas->GetSprite("cat")));
    EXPECT_EQ(collector->spRenderers[0]->sprite(), atlas->GetSprite("cat"));
    EXPECT_EQ(collector->spRenderers[1]->sprite(), atlas->GetSprite("dog"));
    EXPECT_EQ(logs().errors().size(), 1u);
}

}  // namespace
}  // namespace Trelix
