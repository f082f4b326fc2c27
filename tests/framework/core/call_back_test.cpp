/*
 * Checks when delayed callbacks and timers come due by letting frames and seconds pass in a
 * launched framework; each callback appends its letter to one string, which shows order and number
 * of calls at once.
 */
#include "framework/core/v_call_back_module.h"
#include "framework/core/v_timer.h"
#include "platform/core/time.h"
#include "tests/framework/support/framework_test.h"

namespace Trelix {
namespace {

class CallBackTest : public Testing::FrameworkTest {
protected:
    void SetUp() override { Launch(); }

    std::uint32_t Add(
        float time, char mark, std::function<void()> more = [] {}) {
        const auto call = [=, this] {
            _calls += mark;
            more();
        };
        return V::CallBackModule().AddCallBack(time, {*this, call});
    }

    std::string _calls;
};

TEST_F(CallBackTest, ThoseDueTogetherRunByIdAndWhatTheyAddWaitsAFrame) {
    // All three fall due in the same frame, so they run in the order they were added and not by
    // delay; the callback added during that run waits for a later frame, even with a delay of 0.
    Add(0.01f, 'a', [this] { Add(0, 'd'); });
    Add(0, 'b');
    V::CallBackModule().RemoveCallBack(Add(0, 'x'));
    Add(-1, 'c');
    EXPECT_EQ(_calls, "");

    RunFrames();
    EXPECT_EQ(_calls, "abc");
    RunFrames(3);
    EXPECT_EQ(_calls, "abcd");
}

TEST_F(CallBackTest, DelaysCountScaledTime) {
    Add(1, 'a');
    Time::SetTimeScale(0);
    RunSeconds(2);
    Time::SetTimeScale(2);
    // The 2 s at scale 0 count for nothing; 0.45 s at scale 2 count as 0.9, and 0.1 s more brings
    // 1.1, past the delay of 1.
    RunSeconds(0.45);
    EXPECT_EQ(_calls, "");
    RunSeconds(0.1);
    EXPECT_EQ(_calls, "a");
}

TEST_F(CallBackTest, AfterOneThrowsTheRestRunOnceAtTheNextUpdate) {
    Add(0, 'a', [] { throw std::runtime_error("broken"); });
    Add(0, 'b');

    RunFrames(3);
    EXPECT_EQ(_calls, "ab");
    EXPECT_THAT(logs().Take(LogLevel::Exception), testing::ElementsAre("broken"));
}

TEST_F(CallBackTest, ATimerRestartsFromNowAndMinusOneNeverExpires) {
    VTimer timer(2), never(-1);
    RunSeconds(2.5);

    EXPECT_FALSE(never.IsExpired());
    EXPECT_TRUE(timer.IsExpired(true));
    EXPECT_FALSE(timer.IsExpired());
    // The restart gave the timer a fresh 2 s and this makes it 3, so 1.5 s later 1.5 remain.
    timer.AddTimer(1);
    RunSeconds(1.5);
    EXPECT_NEAR(timer.remaindTime(), 1.5, 0.02);
    EXPECT_NEAR(timer.lastTime(), 0.5, 0.02);
}

}  // namespace
}  // namespace Trelix
