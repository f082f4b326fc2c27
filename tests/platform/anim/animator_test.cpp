/*
 * Checks playback of described animations: states and triggers on an animator, timelines on UI
 * nodes, queued figures and sprite videos. The fixture builds a small node tree, and AddToFigure
 * attaches an animator of the wanted type to its root with the shared description. Tests then
 * advance whole frames and compare the pose with values worked out by hand. The expected numbers
 * rest on 60 frames to a second.
 */
#include "platform/anim/animator.h"

#include <gmock/gmock.h>

#include "platform/anim/animator_controller.h"
#include "platform/anim/cutout_figure.h"
#include "platform/anim/timeline.h"
#include "platform/anim/video_player.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object_template.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

constexpr float kClose = 1e-3f;

// Walk loops over one second, wave runs for half a second, and nod lasts a quarter before passing
// on to walk. Idle has no tracks at all, which the tests of held poses depend on.
constexpr const char* kFigure = R"({
    "states": {
        "idle": {},
        "walk": {"loop": true, "tracks": {"body/leg": {"turn.x": [[0, 0], [1, 40]], "move.y": [[0, 0], [1, 2]]}}},
        "wave": {"tracks": {"arm": {"scale": [[0, 1], [0.5, 3, "in-quad"]], "active": [[0, true], [0.5, false]]}}},
        "nod": {"length": 0.25, "next": "walk"}
    },
    "triggers": {"agree": "nod"}
})";

class AnimatorTest : public Testing::PlatformTest {
protected:
    template <class T>
    Ref<T> AddToFigure() {
        // Set before the controller arrives, so that y 5 is the leg's rest position, to which the
        // move track adds.
        leg->SetLocalPosition({0, 5, 0});
        const Ref<T> animator = root->Add<T>();
        animator->SetController(AnimatorController::FromDescription(Json::Parse(kFigure)));
        return animator;
    }

    // Members are built in the order of declaration, so parents must stand before their children.
    // The arm lies under the body, yet its track says just "arm", while the leg's gives the path
    // "body/leg"; both forms are thus covered.
    Ref<Node> root = Node::Create("figure");
    Ref<Node> body = Node::Create("body", root);
    Ref<Node> leg = Node::Create("leg", body);
    Ref<Node> arm = Node::Create("arm", body);
};

TEST_F(AnimatorTest, TimeKeepsGrowingAndPlayingTheSameStateDoesNotRestartIt) {
    const Ref<Animator> animator = AddToFigure<Animator>();
    RunFrames(90);
    EXPECT_EQ(animator->currentState().name, "idle");
    // 90 frames are 1.5 seconds. An empty state counts as one second long, and its normalized time
    // runs on past 1.
    EXPECT_NEAR(animator->currentState().normalizedTime, 1.5f, kClose);

    animator->Play("walk");
    RunFrames(60);
    animator->Play("walk");
    RunFrames(15);
    // 60 and 15 frames add up to 1.25, which shows that the second Play did not restart it. A
    // quarter into the second loop, the turn is 40 * 0.25 = 10 and the height 5 + 2 * 0.25 = 5.5.
    EXPECT_NEAR(animator->currentState().normalizedTime, 1.25f, kClose);
    EXPECT_NEAR(leg->localEulerAngles().x, 10, 0.01f);
    EXPECT_NEAR(leg->localPosition().y, 5.5f, kClose);
}

TEST_F(AnimatorTest, OtherTracksReturnToRestButAnEmptyStateHoldsThePose) {
    const Ref<Animator> animator = AddToFigure<Animator>();
    animator->Play("walk");
    RunFrames(30);
    animator->Play("idle");
    RunFrames(5);
    // Walk was left halfway, at 5 + 1 = 6, and idle has no track that would move the leg.
    EXPECT_NEAR(leg->localPosition().y, 6, kClose);

    animator->Play("wave");
    RunFrames(15);
    // Wave has tracks, but none for the leg, so the leg goes back to its rest height.
    EXPECT_EQ(leg->localPosition().y, 5);
    // 15 frames are half of wave. The quadratic ease turns 0.5 into 0.25, so the scale is 1 + 2 *
    // 0.25 = 1.5.
    EXPECT_NEAR(arm->localScale().x, 1.5f, kClose);
    // A flag is not blended: it stays true until the key at 0.5 seconds.
    EXPECT_TRUE(arm->activeSelf());
    RunFrames(60);
    EXPECT_EQ(arm->localScale(), Vec3(3));
    EXPECT_FALSE(arm->activeSelf());

    // Taking the controller away restores the rest pose, including the arm that wave had switched
    // off.
    animator->SetController(nullptr);
    EXPECT_EQ(arm->localScale(), kOne);
    EXPECT_TRUE(arm->activeSelf());
}

TEST_F(AnimatorTest, AHiddenAnimatorHasNoStateAndStartsOverWhenShown) {
    const Ref<Animator> animator = AddToFigure<Animator>();
    animator->Play("wave");
    RunFrames(60);
    root->SetActive(false);
    animator->Play("walk");
    // The Play made while hidden is dropped, not saved up: once shown, the animator is in idle and
    // not in walk.
    EXPECT_EQ(animator->currentState().name, "");

    root->SetActive(true);
    EXPECT_TRUE(animator->IsInState("idle"));
    animator->Play("walk");
    RunFrames();
    EXPECT_TRUE(animator->IsInState("walk"));
    EXPECT_TRUE(arm->activeSelf());
}

TEST_F(AnimatorTest, ATriggeredStateLeavesByItsExitOnItsOwnClock) {
    const Ref<Animator> animator = AddToFigure<Animator>();
    Time::SetTimeScale(0);
    animator->SetTrigger("agree");
    // Half a second of frames would outlast nod's 0.25 seconds, but at time scale 0 its clock
    // stands still.
    RunFrames(30);
    EXPECT_TRUE(animator->IsInState("nod"));
    animator->SetUnscaledTime(true);
    // 15 frames make up the 0.25 seconds, and one more carries it past the exit.
    RunFrames(16);
    EXPECT_TRUE(animator->IsInState("walk"));
}

TEST_F(AnimatorTest, ARequestAfterTheAnimatorsHaveRunIsPosedInTheSameFrame) {
    const Ref<Animator> animator = AddToFigure<Animator>();
    arm->SetLocalScale(7);
    // Play is called in LateUpdate, and the scale must already be wave's first key, 1, by the end
    // of that frame. A pose applied one frame late would leave the 7.
    runtime().EachFrame(Phase::LateUpdate, *this, [&] { animator->Play("wave"); });
    RunFrames();
    EXPECT_EQ(arm->localScale(), kOne);
}

TEST_F(AnimatorTest, ACopiedTimelineKeysItsOwnUiAndRenderers) {
    const Ref<Node> original = BuildTree(Json::Parse(R"({
        "active": false, "Rect": {}, "CanvasGroup": {},
        "Timeline": {"clip": {"tracks": {
            ".": {"alpha": [[0, 0], [1, 1]]},
            "icon": {"color": [[0, "#000000"], [1, "#ff0000"]], "move": [[0, [0, 0]], [1, [20, 40]]]},
            "spark": {"fade": 0.5}, "missing?": {"scale": 2}}}},
        "children": [{"name": "icon", "Rect": {"pos": [100, 0]}, "Image": {}}, {"name": "spark", "SpriteRenderer": {}}]
    })"));
    // The original stays inactive and must keep its alpha of 1, which shows that the copy's
    // timeline drives the copy's own components.
    const Ref<Node> copy = original->Clone();
    copy->SetActive(true);
    RunFrames(30);

    EXPECT_NEAR(copy->Get<Timeline>()->time(), 0.5f, kClose);
    EXPECT_NEAR(copy->Get<CanvasGroup>()->alpha(), 0.5f, kClose);
    EXPECT_NEAR(copy->GetInChildren<Image>()->color().r, 0.5f, kClose);
    // Halfway through, the move adds 10 to the icon's own 100. The fade on "spark" is a single
    // value, so it holds at any time.
    EXPECT_NEAR(copy->Find("icon")->Get<RectTransform>()->anchoredPosition().x, 110, kClose);
    EXPECT_EQ(copy->GetInChildren<SpriteRenderer>()->color().a, 0.5f);
    EXPECT_EQ(original->Get<CanvasGroup>()->alpha(), 1);
}

TEST_F(AnimatorTest, AFigurePlaysItsQueueInOrder) {
    const Ref<CutoutFigure> figure = AddToFigure<CutoutFigure>();
    figure->Queue("walk", false);
    figure->Queue("wave", true);
    // Walk loops by itself, but queued with false it gives way after one pass of 60 frames.
    RunFrames(55);
    EXPECT_TRUE(figure->IsInState("walk"));
    RunFrames(50);
    EXPECT_TRUE(figure->IsInState("wave"));
    // 105 frames put wave 0.75 seconds in. Queued with true it repeats, so it is again halfway, at
    // 1.5; without the repeat it would rest at 3. The tolerance allows about two frames of drift.
    EXPECT_NEAR(arm->localScale().x, 1.5f, 0.15f);
}

TEST_F(AnimatorTest, AVideoShowsEachFrameThenEndsOnce) {
    const auto last = std::make_shared<Sprite>(nullptr, SpriteLayout{});
    const Ref<SpriteRenderer> screen = root->Add<SpriteRenderer>();
    const Ref<VideoPlayer> video = root->Add<VideoPlayer>();
    // Two sprites at 2 a second last one second: frame 45 falls on the second sprite, and frame 90
    // is past the end.
    video->SetClip({std::make_shared<Sprite>(nullptr, SpriteLayout{}), last}, 2);
    int ends = 0;
    video->onEnd.Subscribe(*this, [&] { ++ends; });
    RunFrames(45);
    EXPECT_EQ(screen->sprite(), last);
    EXPECT_EQ(ends, 0);
    RunFrames(45);
    EXPECT_EQ(ends, 1);
}

TEST(AnimatorControllerTest, NamesWhatIsWrongWithAState) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"next": "gone"})", "no state \"gone\""},
        {R"({"loops": true})", "loops"},
        {R"({"length": 0})", "above 0"},
        {R"({"tracks": {"a": {"spin": 1}}})", "\"spin\" of \"a\": unknown property"},
        {R"({"tracks": {"a": {"alpha.x": 1}}})", "no axes"},
        {R"({"tracks": {"a": {"scale": [[1, 1], [0, 2]]}}})", "order of time"},
        {R"({"tracks": {"a": {"scale": [[1, 1, "wobbly"]]}}})", "unknown ease"},
    };
    for (const auto& [state, reason] : cases) {
        Json description;
        description.Set("states", {}).Set("only", Json::Parse(state));
        // Only a part of the message is compared, enough to show that it names the cause.
        EXPECT_THAT([&] { AnimatorController::FromDescription(description); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace Platform
