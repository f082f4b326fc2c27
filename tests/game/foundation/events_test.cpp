/*
 * Checks the event bus, the pool behind its arguments and the one-second heartbeat, each made by
 * the test without a loaded game. The bus and the heartbeat do nothing by themselves: the tests
 * call their updates, which makes the order of delivery exact.
 */
#include "game/foundation/events/m_event_module.h"
#include "game/foundation/events/m_heart_beat_module.h"
#include "platform/core/time.h"
#include "tests/support/platform_test.h"

namespace Menagerie {
namespace {

using testing::ElementsAre;

struct CountArgs : EventArgs<CountArgs, EBaseEventArgsIdEnum::BaseEventArgs> {
    int count = 0;

    explicit CountArgs(int value = 0) : count(value) {}
};

using EventsTest = Testing::PlatformTest;

TEST_F(EventsTest, QueuedEventsKeepTheirOrderAndThoseOfHandlersWaitAnUpdate) {
    const auto bus = Make<MEventModule>();
    std::vector<int> heard;
    bus->Subscribe<CountArgs>(*this, [&](const CountArgs& args) {
        heard.push_back(args.count);
        if (args.count != 1) return;
        // Event 4 is queued while the queue is being emptied and waits for the next update; event
        // 2 is heard inside the handling of 1, before 3.
        bus->FireDelay(CountArgs(4));
        bus->FireNow(CountArgs(2));
    });

    bus->FireDelay(CountArgs(1));
    bus->FireDelay(CountArgs(3));
    EXPECT_TRUE(heard.empty());
    bus->DoUpdate();
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
    bus->DoUpdate();
    EXPECT_THAT(heard, ElementsAre(1, 2, 3, 4));

    bus->Unsbcribe<CountArgs>(*this);
    bus->FireNow(CountArgs(5));
    EXPECT_EQ(heard.size(), 4u);
    // Arguments come out of the pool reset, whatever counts were sent before.
    EXPECT_EQ(EventReferencePool<CountArgs>::Get()->count, 0);
}

TEST_F(EventsTest, PoolReusesTheLastReleasedAndRefusesItTwice) {
    ReferencePool<int> pool;
    const auto first = pool.Get();
    const auto second = pool.Get();
    pool.Release(first);
    // Accepting it again would hand one object to two takers.
    pool.Release(first);
    EXPECT_EQ(logs().Take(LogLevel::Error).size(), 1u);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.countAll(), 2);
}

TEST_F(EventsTest, HeartBeatsOnceASecondWhileTimeIsStopped) {
    const auto heart = Make<MHeartBeatModule>();
    runtime().EachFrame(Phase::LateUpdate, *this, [&] { heart->DoLateUpdate(); });
    std::vector<DateTime> beats;
    heart->onTimeHeartbeat.Subscribe(*this, [&](DateTime now) { beats.push_back(now); });

    Time::SetTimeScale(0);
    RunSeconds(3.5);
    // Beats fall at about 1, 2 and 3 seconds; the last half second earns none.
    ASSERT_EQ(beats.size(), 3u);
    EXPECT_NEAR((beats[2] - beats[0]).totalSeconds(), 2, 0.05);
}

}  // namespace
}  // namespace Menagerie
