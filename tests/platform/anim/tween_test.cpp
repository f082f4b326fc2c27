/*
 * Drives tweens, delays and sequences by running frames, sixty to the second, and checks where a
 * node or value stands and which callbacks ran. The fixture holds one node and a list of notes
 * that callbacks append to, so a test can check their order as well as their number. Expected
 * positions follow from the time passed, put through the ease.
 */
#include "platform/anim/tween.h"

#include <gmock/gmock.h>

#include "platform/core/time.h"
#include "tests/support/platform_test.h"

namespace Platform {
namespace {

using testing::ElementsAre;

constexpr float kClose = 1e-3f;

class TweenTest : public Testing::PlatformTest {
protected:
    // The callback holds the fixture's address, so it must not run after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }
    Tween SlideTo(float to, float seconds) { return TweenLocalMoveX(*this, node, to, seconds).SetEase(Ease::Linear); }
    float x() const { return node->localPosition().x; }

    Ref<Node> node = Node::Create("node");
    std::vector<std::string> notes;
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        if (ease == Ease::Step) continue;
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << i << " at " << t;
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.05f);
    EXPECT_LT(Eased(Ease::InBack, 0.4f), -0.05f);
}

// The node moves to 10 at frame 29, one frame before the delay ends, and the tween must start from
// there. At frame 60 half its second has passed; the default ease gives 0.75 there, so 10 + 10 *
// 0.75 = 17.5.
TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEasesOut) {
    const Tween tween = TweenLocalMoveX(*this, node, 20, 1).SetDelay(0.5f).OnComplete(Note("done"));
    RunFrames(29);
    EXPECT_TRUE(tween.isPlaying());
    node->SetLocalPosition({10, 0, 0});

    RunFrames(31);
    EXPECT_NEAR(x(), 17.5f, kClose);
    RunFrames(30);
    EXPECT_EQ(x(), 20);
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_FALSE(tween.isAlive());
    EXPECT_EQ(LiveTweenCount(), 0);
}

TEST_F(TweenTest, TweensFollowTheTimeScaleAndDelaysDoNot) {
    // After one real second at half speed the scaled slide is at 5 and the unscaled one at 10,
    // while the delay made Scaled has half its wait left.
    Time::SetTimeScale(0.5f);
    SlideTo(10, 1);
    TweenLocalMoveY(*this, node, 10, 1).Unscaled();
    Delay(*this, 1, Note("real"));
    Delay(*this, 1, Note("scaled")).Scaled();
    RunFrames(60);
    EXPECT_NEAR(x(), 5, kClose);
    EXPECT_EQ(node->localPosition().y, 10);
    EXPECT_THAT(notes, ElementsAre("real"));
}

TEST_F(TweenTest, NothingCompletesInTheCallOrTheTweenPassThatMadeIt) {
    // The first frame fires the delay, whose callback makes a slide of no length; that slide has
    // to wait for the second frame.
    Delay(*this, 0, [this] { SlideTo(1, 0).OnComplete(Note("inner")); });
    EXPECT_EQ(LiveTweenCount(), 1);
    RunFrames();
    EXPECT_THAT(notes, ElementsAre());
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("inner"));
    EXPECT_EQ(x(), 1);
}

TEST_F(TweenTest, KillingAndDestroyingNeverComplete) {
    Owner scope;
    auto owner = Make<Shared>();
    const Ref<Node> doomed = Node::Create();
    SlideTo(1, 0.1f).OnComplete(Note("by target"));
    Delay(scope, 0.1f, Note("by owner"));
    Delay(*owner, 0.1f, Note("dead owner"));
    TweenScale(*this, doomed, 2, 0.1f).OnComplete(Note("dead target"));
    const Tween handle = Delay(*this, 0.1f, Note("by handle"));
    Delay(*this, 0.1f, Note("spared"));
    RunFrames(2);

    KillTweens(node);
    KillTweensOwnedBy(scope);
    owner.reset();
    doomed->DestroyNow();
    handle.Kill();
    handle.Complete();
    RunFrames(10);
    EXPECT_THAT(notes, ElementsAre("spared"));
    EXPECT_FALSE(TweenScale(*this, doomed, 2, 1).From(0).isAlive());
}

TEST_F(TweenTest, AnOwnerMayDieInsideItsOwnCallback) {
    struct Counter : Shared {
        int count = 0;
    };
    auto owner = Make<Counter>();
    // The raw pointer is still used after owner is reset, so the object has to stay alive until
    // the running callback returns.
    Counter* counter = owner.get();
    const auto release = [&, counter] {
        owner->EndLife();
        owner.reset();
        node->DestroyNow();
        EXPECT_EQ(++counter->count, 1);
    };
    Sequence(*owner)
        .AppendCallback(release)
        .Append(SlideTo(1, 0))
        .AppendCallback(Note("after"))
        .OnComplete(Note("done"));
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_EQ(LiveTweenCount(), 0);
}

TEST_F(TweenTest, SequenceMembersStartWhereTheLastEndedEvenWithinOneStep) {
    // The negative interval adds nothing, so outer lasts 1 + 0.5 + 1 = 2.5 seconds. The inner
    // slide reads its start when it is reached, at 10, and after two seconds is halfway back at 5.
    // Restart makes the inserted callback run a second time.
    const Sequence inner = Sequence(*this).AppendInterval(-5).Append(SlideTo(0, 1)).AppendCallback(Note("inner"));
    const Sequence outer = Sequence(*this).Append(SlideTo(10, 1)).Join(TweenLocalMoveY(*this, node, 4, 0.5f));
    outer.AppendInterval(0.5f).Append(inner).InsertCallback(0.2f, Note("inserted")).OnComplete(Note("outer"));
    EXPECT_FLOAT_EQ(outer.totalSeconds(), 2.5f);
    EXPECT_EQ(LiveTweenCount(), 1);

    RunFrames(120);
    EXPECT_NEAR(x(), 5, kClose);
    EXPECT_EQ(node->localPosition().y, 4);
    outer.Restart();
    EXPECT_EQ(node->localPosition(), kZero);
    outer.Complete();
    EXPECT_THAT(notes, ElementsAre("inserted", "inserted", "inner", "outer"));
    EXPECT_FALSE(inner.isAlive());
}

TEST_F(TweenTest, ATweenCompletedFromItsOwnStepCompletesOnce) {
    const Tween tween = SlideTo(10, 1).Kept().OnComplete(Note("done"));
    tween.OnUpdate([&] { tween.Complete(); });
    RunFrames(90);
    EXPECT_EQ(x(), 10);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, LoopsRepeatOrGoBack) {
    SlideTo(10, 0.5f).SetLoops(2, Loop::Yoyo).OnComplete(Note("back"));
    const Tween rise = TweenLocalMoveY(*this, node, 10, 0.5f).SetEase(Ease::Linear);
    Sequence(*this).Append(rise).SetLoops(Tween::kForever, Loop::Yoyo);
    Sequence(*this).AppendInterval(0.3f).AppendCallback(Note("tick")).SetLoops(3);
    // At 0.8 seconds both have risen for 0.5 and gone back for 0.3, which leaves 10 - 6 = 4. At
    // 1.25 seconds the endless one is halfway through its third pass. The ticks fall at 0.3, 0.6
    // and 0.9, before the slide ends at 1.
    RunFrames(48);
    EXPECT_NEAR(x(), 4, kClose);
    EXPECT_NEAR(node->localPosition().y, 4, kClose);
    RunFrames(27);
    EXPECT_EQ(x(), 0);
    EXPECT_NEAR(node->localPosition().y, 5, kClose);
    EXPECT_THAT(notes, ElementsAre("tick", "tick", "tick", "back"));
}

TEST_F(TweenTest, AKeptTweenRestartsWithItsDelayAndTakesNewTargets) {
    // From puts the node at -10 at once, even while paused, and the slide runs back to 0. After
    // Restart, 45 frames are 30 of delay and 15 of the 30 of travel, hence -5.
    const Tween tween = SlideTo(-10, 0.5f).From().SetDelay(0.5f).Kept().Pause();
    RunFrames(90);
    EXPECT_EQ(x(), -10);
    for (int round = 0; round < 2; ++round) {
        tween.Restart();
        RunFrames(45);
        EXPECT_NEAR(x(), -5, kClose);
        RunFrames(30);
        EXPECT_FALSE(tween.isPlaying());
    }

    node->SetLocalPosition({2, 0, 0});
    tween.SetDelay(0).Retarget(6, 1);
    RunFrames(30);
    EXPECT_NEAR(x(), 4, kClose);
}

TEST_F(TweenTest, AValueTweenCanBeRetargetedFromItsOwnCompletion) {
    float value = 0;
    Tween tween = TweenValue(*this, 0, 10, 0.5f, [&](float step) { value = step; }).SetEase(Ease::Linear);
    // The new OnComplete replaces this one; otherwise the arrival at 20 would retarget again and
    // "done" would not be noted.
    tween.OnComplete([&] { tween.Retarget(20).OnComplete(Note("done")); });
    RunFrames(45);
    EXPECT_NEAR(value, 15, kClose);
    RunFrames(15);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, RotationTakesTheShortestWayOrAdds) {
    node->SetLocalEulerAngles({0, 350, 0});
    // From 350 to 30 is 40 degrees by way of zero, so halfway is 370, read as 10. The later turn
    // by 400 keeps its full angle: half of it is 200, and 30 + 200 = 230.
    TweenLocalRotate(*this, node, {0, 30, 0}, 1).SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_NEAR(node->localEulerAngles().y, 10, 0.01f);
    RunFrames(30);
    TweenLocalRotateBy(*this, node, {0, 400, 0}, 1).SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_NEAR(node->localEulerAngles().y, 230, 0.01f);
}

TEST_F(TweenTest, AJumpArcsAndAShakeComesBackToRest) {
    // Halfway, x is 4.6 and snaps to 5 at the top of the arc; the end at 9.2 snaps to 9.
    TweenLocalJump(*this, node, {9.2f, 0, 0}, 300, 1, 1).Snapped();
    RunFrames(30);
    EXPECT_EQ(node->localPosition(), Vec3(5, 300, 0));
    RunFrames(30);

    const Vec3 rest(9, 0, 0);
    const Tween shake = TweenShakePosition(*this, node, 0.1f, 0.08f).SetLoops(4);
    float furthest = 0;
    shake.OnUpdate([&] { furthest = std::max(furthest, glm::distance(node->localPosition(), rest)); });
    RunFrames(20);
    EXPECT_FALSE(shake.isAlive());
    EXPECT_NEAR(furthest, 0.09f, 0.011f);
    EXPECT_EQ(node->localPosition(), rest);
}

}  // namespace
}  // namespace Platform
