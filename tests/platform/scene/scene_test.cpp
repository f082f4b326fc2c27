/*
 * Checks the life of nodes and components: when their hooks run, how long handles stay valid, and
 * how trees are built from JSON, copied, moved and replaced. SceneProbe writes its hooks into one
 * Diary kept by the runtime, and TakeDiary returns the lines and empties it, so each check sees
 * only what happened since the last. Build turns a JSON text into a tree, with the probes
 * registered under the names the texts use.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include "platform/scene/object_template.h"
#include "platform/scene/ref_fields.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using SceneTest = Testing::PlatformTest;

struct Diary {
    std::vector<std::string> lines;
};

std::vector<std::string> TakeDiary() {
    return std::exchange(Runtime::Get<Diary>().lines, {});
}

struct SceneProbe : Behaviour {
    Ref<Node> friend_node;
    int number = 0;
    // Tests put their own steps here to act from inside a hook, while the scene is still busy with
    // the tree.
    std::function<void()> onUpdate, onDestroy;

    void Fields(FieldVisitor& field) override {
        field("friend_node", friend_node);
        field("number", number);
    }
    void Note(const std::string& hook) { Runtime::Get<Diary>().lines.push_back(node().name() + " " + hook); }
    void OnAwake() override { Note("awake " + std::to_string(number)); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy();
    }
};

// Its friend_node is taken from a child of a matching name, and a tree without such a child is
// refused.
struct SceneProbeView : SceneProbe {
    bool bindsFieldsByName() const override { return true; }
};

const ComponentType<SceneProbe> kProbeType("SceneProbe");
const ComponentType<SceneProbeView> kProbeViewType("SceneProbeView");

Ref<Node> Build(std::string_view text) {
    return BuildTree(Json::Parse(text));
}

TEST_F(SceneTest, ComponentsWakeWithTheirFieldsOnFirstActivation) {
    const Ref<Node> root = Build(R"({"name": "a", "SceneProbe": {"number": 1},
        "children": [{"name": "b", "active": false, "SceneProbe": {"number": 2}}]})");
    RunFrames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("a awake 1", "a start"));

    root->Find("b")->SetActive(true);
    root->SetActive(false);
    root->SetActive(true);
    RunFrames();
    // Waking happens inside SetActive, while the start waits for the next frame. So b is disabled
    // before it has started, and a does not start a second time.
    EXPECT_THAT(TakeDiary(), ElementsAre("b awake 2", "a disable", "b disable", "b start"));
}

TEST_F(SceneTest, HandlesStayGoodUntilTheWholeTreeHasBeenTold) {
    const Ref<Node> root = Build(R"({"name": "a", "SceneProbe": {}, "children": [{"name": "b", "SceneProbe": {}}]})");
    const Ref<SceneProbe> child = root->Find("b")->Get<SceneProbe>();
    // The child destroys itself during its own update, and its hook then destroys the root, so one
    // destruction runs inside another. The handles must hold through the root's hook and be empty
    // once its DestroyNow returns.
    child->onUpdate = [&] { child->node().DestroyNow(); };
    child->onDestroy = [&] {
        root->DestroyNow();
        EXPECT_FALSE(root);
    };
    root->Get<SceneProbe>()->onDestroy = [&] { EXPECT_TRUE(root && child); };

    RunFrames();
    EXPECT_FALSE(root || child);
    EXPECT_EQ(Scene::Current().nodeCount(), 0);
    EXPECT_THROW(root->name(), std::logic_error);
}

TEST_F(SceneTest, AThrowingBehaviourDoesNotStopTheFrame) {
    bool reached = false;
    // Using an empty handle throws; the frame logs it and goes on to the second probe.
    Node::Create()->Add<SceneProbe>()->onUpdate = [] { Ref<Node>()->Destroy(); };
    Node::Create()->Add<SceneProbe>()->onUpdate = [&] { reached = true; };
    RunFrames();
    EXPECT_TRUE(reached);
    EXPECT_EQ(logs().Take(LogLevel::Exception).size(), 1u);
}

TEST_F(SceneTest, CopiesPointAtTheirOwnChildren) {
    // The nested "friend" comes first in the tree, but the direct child "Friend" is the one that
    // must be bound.
    const Ref<Node> original = Build(R"({"SceneProbeView": {"number": 7},
        "children": [{"name": "x", "children": [{"name": "friend"}]}, {"name": "Friend"}]})");
    EXPECT_EQ(original->Get<SceneProbe>()->friend_node, original->Find("Friend"));

    const Ref<Node> copy = original->Clone();
    // A plain copy of the field would still point into the original tree.
    EXPECT_EQ(copy->Get<SceneProbe>()->friend_node, copy->Find("Friend"));
    EXPECT_EQ(copy->Get<SceneProbe>()->number, 7);
}

TEST_F(SceneTest, AFaultyDescriptionLeavesNothingBehind) {
    // The faults are an unknown component, an unknown field, a missing child to bind, a reference
    // to no node and a layer beyond 31. The last lies in a child, so the nodes made before it must
    // go too.
    for (const char* text : {R"({"Nothing": {}})", R"({"SceneProbe": {"typo": 1}})", R"({"SceneProbeView": {}})",
                             R"({"SceneProbe": {"friend_node": "gone"}})", R"({"children": [{"layer": 32}]})"}) {
        EXPECT_THROW(Build(text), JsonError) << text;
    }
    EXPECT_EQ(Scene::Current().nodeCount(), 0);
}

TEST_F(SceneTest, ReparentingKeepsEitherPose) {
    const Ref<Node> parent = Build(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<Node> node = Build(R"({"position": [0, 0, 1]})");
    node->SetParent(parent);
    // The parent doubles (0, 0, 1), turns it to (2, 0, 0) and adds its own x of 1.
    EXPECT_LT(glm::distance(node->position(), Vec3(3, 0, 0)), 1e-5f);

    node->SetParent(nullptr, Keep::WorldPose);
    EXPECT_LT(glm::distance(node->localPosition(), Vec3(3, 0, 0)), 1e-5f);
    // The parent's scale moves into the node, so that its size in the world stays the same.
    EXPECT_EQ(node->localScale(), Vec3(2));
}

TEST_F(SceneTest, LoadingSparesOnlyKeptRoots) {
    const Ref<Node> kept = Node::Create("kept"), lost = Node::Create("lost");
    kept->KeepAcrossScenes();
    ObjectTemplate scene;
    scene.Load({.description = Json::Parse(R"({"children": [{"name": "new", "SceneProbe": {}}]})")}, {});

    Scene::Current().Load(scene);
    EXPECT_TRUE(kept && !lost);
    // The children of the template become roots of the scene.
    EXPECT_FALSE(Scene::Current().Find("new")->parent());
    // Loading wakes the new nodes at once, but no frame has run to start them.
    EXPECT_THAT(TakeDiary(), ElementsAre("new awake 0"));
}

}  // namespace
}  // namespace Platform
