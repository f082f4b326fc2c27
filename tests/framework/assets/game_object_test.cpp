/*
 * Checks the wrappers that tie game logic to scene nodes: when they show an object, and whether
 * they hand it back, leave it or destroy it. The fixture packages two object templates and one
 * effect row, and launches with a module, `stage`, under which the tests make their wrappers. The
 * number of busy instances of a bundle tells whether a wrapper has returned what it took.
 */
#include "framework/assets/objects/v_camera.h"
#include "framework/assets/objects/v_effect.h"
#include "framework/assets/objects/v_game_object_machine.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "tests/framework/assets/asset_test.h"

namespace Trelix {
namespace {

using namespace Testing;
using testing::ElementsAre;

const std::string kCat = "resources/assets/vbundles/cat.object";
const std::string kDog = "resources/assets/vbundles/dog.object";
constexpr int kFlash = 1;

struct Holder : VAsyncGameObject {
    Holder() = default;
};

struct Napping : VGameObjectState {
    using VGameObjectState::VGameObjectState;
    // In milliseconds. The limit of 1 second lies between the two moments, 0.9 and 1.1 seconds, at
    // which the test looks.
    int _exitMillSecond() const override { return 1000; }
};

struct Pet : VSyncGameObject {
    explicit Pet(const std::string& path) : VSyncGameObject(path) {}
    explicit Pet(Ref<Node> object) : VSyncGameObject(object) {}

    std::shared_ptr<VGameObjectMachine> CreateMachine() override {
        const auto machine = Make<VGameObjectMachine>(*this);
        machine->RegistState(Make<Napping>(*machine));
        return machine;
    }
    void OnEnterState(const VType& state) override { changes.push_back("+" + state.name()); }
    void OnLeaverState(const VType& state) override { changes.push_back("-" + state.name()); }

    std::vector<std::string> changes;
};

class GameObjectTest : public AssetTest {
protected:
    GameObjectTest() {
        package.Add(kCat, Template(R"({"name": "cat", "position": [1, 2, 3], "children": [{"name": "tail"}]})"));
        package.Add(kDog, Template(R"({"name": "dog"})"));
        EffectRowData flash;
        flash.key = kFlash;
        flash.resPath = kCat;
        // With a delay of 0.5 and a lifetime of 2 seconds, the effect is visible from 0.5 to 2.5
        // seconds after it starts.
        flash.delayTime = 0.5f;
        flash.lastTime = 2;
        package.Add("config/assets/vbundles/xlsxassets/effect.asset", SheetFormat::Encode(std::vector{flash}));

        // Set before Launch, so that `stage` is there when the entry gathers its modules.
        addModules = [this](VEntry& entry) { entry.AddModule(stage); };
        Launch();
    }

    static int Busy(const std::string& path) { return loads().GetBundle(path)->busyInstanceCount(); }

    struct Stage : VModule {};
    std::shared_ptr<Stage> stage = Make<Stage>();
};

TEST_F(GameObjectTest, AnAsyncWrapperShowsItsLatestPathAndHandsEverythingElseBack) {
    const auto holder = stage->MakeChild<Holder>();
    // The layer is set while nothing is loaded, and must still reach the child "tail" of the cat
    // that arrives later.
    holder->gameobject()->SetLayer(8);
    int updates = 0;
    holder->onAsyncGameObjectUpdate.Subscribe(*this, [&](VAsyncGameObject&) { ++updates; });

    // Cat, dog and cat again are all on their way at once.
    for (const std::string& path : {kCat, kDog, kCat}) {
        holder->LoadGameObject(path);
        // A frame passes between the requests, so each is under way before the next replaces it.
        RunFrames();
    }
    Settle();
    EXPECT_EQ(holder->gameobject()->childCount(), 1);
    // The template puts the cat at (1, 2, 3), but under its wrapper it sits at the origin.
    EXPECT_EQ(holder->asyncGameObject()->localPosition(), kZero);
    EXPECT_EQ(holder->gameobject()->Find("cat/tail")->layer(), 8);
    // One cat is in use, no dog, and the three requests led to a single update.
    EXPECT_EQ(std::tuple(Busy(kCat), Busy(kDog), updates), std::tuple(1, 0, 1));

    holder->LoadGameObject(kCat);
    holder->LoadGameObject(kDog);
    Settle();
    // Both bundles are loaded by now, and the two requests add two updates, 1 + 2 = 3. The cat has
    // gone back, and the dog is in use.
    EXPECT_EQ(std::tuple(Busy(kCat), Busy(kDog), updates), std::tuple(0, 1, 3));

    const Ref<Node> object = holder->gameobject();
    holder->LoadGameObject(kCat);
    RunFrames();
    // Destroyed with the dog shown and the cat requested, so both the held instance and the
    // pending one must be returned.
    holder->Destroy();
    Settle();
    EXPECT_EQ(Busy(kCat) + Busy(kDog), 0);
    EXPECT_FALSE(object);
}

TEST_F(GameObjectTest, ASyncWrapperHandsBackWhatItTookAndLeavesWhatItWasGiven) {
    loads().PreLoadAsset(kDog);
    Settle();
    const auto pooled = Make<Pet>(kDog);
    const Ref<Node> instance = pooled->gameobject();

    // This wrapper was given its node, so destroying it must not return the instance that `pooled`
    // still uses.
    Make<Pet>(instance)->Destroy();
    EXPECT_EQ(Busy(kDog), 1);
    pooled->Destroy();
    RunFrames();
    EXPECT_EQ(Busy(kDog), 0);
    // Handing back keeps the node alive.
    EXPECT_TRUE(instance);
}

TEST_F(GameObjectTest, ACameraWrapperDestroysOnlyACameraThatItMade) {
    struct Lens : VCamera {
        explicit Lens(const Ref<Camera>& camera) : VCamera(camera) {}
    };
    const Ref<Camera> given = Node::Create()->Add<Camera>();
    // Given no camera, the wrapper logs an error and makes one of its own.
    const auto improvised = Make<Lens>(nullptr);
    const Ref<Camera> made = improvised->camera();
    ASSERT_TRUE(made);

    Make<Lens>(given)->Destroy();
    improvised->Destroy();
    RunFrames();
    EXPECT_TRUE(given);
    EXPECT_FALSE(made);
    EXPECT_THAT(logs().errors(), ElementsAre("指定的GameObject为空."));
}

TEST_F(GameObjectTest, AStateTimesOutByTheDeviceClock) {
    const auto pet = stage->MakeChild<Pet>(Node::Create());
    // Scaled time stands still from here, so a state that followed it would never end.
    Time::SetTimeScale(0);
    std::optional<bool> result;
    pet->machine()->Enter<Napping>(
        std::make_shared<VStateArgs>(Callback<bool>(*this, [&](bool done) { result = done; })));
    EXPECT_EQ(pet->machine()->GetState<Napping>()->GetGameObject<Pet>(), pet.get());

    RunSeconds(0.9);
    EXPECT_THAT(pet->changes, ElementsAre("+Napping"));
    // 0.9 + 0.2 = 1.1 seconds, past the limit. The state is left, and its callback receives true.
    RunSeconds(0.2);
    EXPECT_THAT(pet->changes, ElementsAre("+Napping", "-Napping"));
    EXPECT_EQ(result, true);
}

TEST_F(GameObjectTest, AnEffectShowsAfterItsDelayForItsLifetime) {
    // The flag decides what happens at the end of the lifetime: `once` is destroyed, while `kept`
    // is only hidden and can be played again.
    const auto once = stage->MakeChild<VEffect>(kFlash, true);
    const auto kept = stage->MakeChild<VEffect>(kFlash, false);
    const auto isShown = [&] { return kept->asyncGameObject()->activeSelf(); };
    Settle();

    // 0.4 seconds is before the delay of 0.5 has passed, 2.4 is within the lifetime, and 2.6 is
    // past its end at 2.5.
    RunSeconds(0.4);
    EXPECT_FALSE(isShown());
    RunSeconds(2);
    EXPECT_TRUE(isShown());
    RunSeconds(0.2);
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(once->isDestroyed());
    // Of two cats, only the one of `kept` is still held.
    EXPECT_EQ(Busy(kCat), 1);

    // Playing a destroyed effect does nothing but log a warning.
    once->Play();
    kept->Play();
    RunSeconds(0.6);
    EXPECT_TRUE(isShown());
    EXPECT_THAT(logs().warnings(), ElementsAre("特效已经销毁,无法再操作……"));
}

}  // namespace
}  // namespace Trelix
