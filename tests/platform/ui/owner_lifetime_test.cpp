#include "platform/anim/tween.h"
#include "platform/core/event.h"
#include "platform/ui/button.h"
#include "tests/platform/ui/ui_test.h"

namespace Testing {
namespace {

using namespace Platform;

using OwnerLifetimeTest = UiTest;

/// Has a tween, an event and a click pending. The first of them to come lets go of the last hold on it.
struct Listener : Shared {
    Listener(std::shared_ptr<Listener>& hold, int& calls) : hold(hold), calls(calls) {}

    void Answer() {
        hold.reset();
        ++calls;  // Reads `this`, which must last to the end of the call.
    }

    std::shared_ptr<Listener>& hold;
    int& calls;
};

TEST_F(OwnerLifetimeTest, AnOwnerMayGoInsideAnyOfItsCallbacksOrWithAllOfThemPending) {
    Build("{'name':'button', 'Button':{}, 'Image':{}}");
    Event<> event;
    std::shared_ptr<Listener> listener;
    const std::pair<std::function<void()>, int> endings[] = {{[&] { RunSeconds(1); }, 1},
                                                             {[&] { event.Raise(); }, 1},
                                                             {[&] { Tap(kMiddle); }, 1},
                                                             {[&] { listener.reset(); }, 0}};
    for (const auto& [ending, expectedCalls] : endings) {
        int calls = 0;
        listener = Make<Listener>(listener, calls);
        const std::weak_ptr<Listener> watched = listener;
        const auto answer = [self = listener.get()] { self->Answer(); };
        Delay(*listener, 0.5f, answer);
        event.Subscribe(*listener, answer);
        Find<Button>("button")->onClick.Subscribe(*listener, answer);

        ending();
        event.Raise();
        Tap(kMiddle);
        RunSeconds(1);
        EXPECT_EQ(calls, expectedCalls);
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(LiveTweenCount(), 0);
    }
}

}  // namespace
}  // namespace Testing
