/*
 * Checks how a VStateMachine changes, merges, leaves and reports its states. Scripted states let a
 * test refuse a leave, accept a merge, end a phase or act during entry. Enter() and Leave() take
 * effect at once, but the events and the completion results are heard only when Update() has run
 * the machine and the frames, so the tests compare what Update() returns with the results gathered
 * so far.
 */
#include "framework/core/v_state_machine.h"
#include "tests/framework/support/framework_test.h"

namespace Trelix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Scripted : VState {
    using VState::VState;

    bool DoEnter(VState* preState, const VStateArgsPtr& stateArgs) override {
        if (!VState::DoEnter(preState, stateArgs)) return false;
        // Runs after the base class has accepted the entry, so a hook that moves on does so from a
        // state already entered.
        if (onEnter) onEnter();
        return true;
    }
    bool DoMerge(const VStateArgsPtr&) override { return merges; }
    // A clinging state refuses before the base class is asked, so nothing of its running state is
    // touched.
    bool DoLeave(VState* nextState) override { return !clings && VState::DoLeave(nextState); }
    // Writes the phase directly, which lets a test end a state without any logic of its own.
    void End(EStatePhase phase) { _phase = phase; }

    bool merges = false;
    bool clings = false;
    std::function<void()> onEnter;
};

struct Walk : Scripted {
    struct Args {
        int speed;
    };
    using Scripted::Scripted;
    int speed() const { return args().Get<Args>().speed; }
};

struct Rest : Scripted {
    using Scripted::Scripted;
};

struct Talk : Scripted {
    using Scripted::Scripted;
    EStateLevel level() const override { return EStateLevel::Branch; }
};

// Left out of SetUp(), so entering it has to be refused.
struct Unregistered : VState {};

class StateMachineTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        Launch();
        _machine->RegistState(_walk);
        _machine->RegistState(_rest);
        _machine->RegistState(_talk);
        _machine->onEnterState.Subscribe(*this, [this](VType type) { _heard.push_back("+" + type.name()); });
        _machine->onLeaveState.Subscribe(*this, [this](VType type) { _heard.push_back("-" + type.name()); });
    }

    // Makes arguments whose callback adds the outcome to the results, so several entries can be
    // told apart by their order.
    VStateArgsPtr Reporting() {
        return std::make_shared<VStateArgs>(
            Callback<bool>{*this, [this](bool success) { _results.push_back(success); }});
    }
    std::vector<std::string> Update() {
        _machine->DoUpdate();
        RunFrames();
        // Hands over the names and empties the list, so the next call returns only what was heard
        // since.
        return std::exchange(_heard, {});
    }

    std::shared_ptr<VStateMachine> _machine = Make<VStateMachine>();
    std::shared_ptr<Walk> _walk = Make<Walk>(*_machine);
    std::shared_ptr<Rest> _rest = Make<Rest>(*_machine);
    std::shared_ptr<Talk> _talk = Make<Talk>(*_machine);
    std::vector<std::string> _heard;
    std::vector<bool> _results;
};

TEST_F(StateMachineTest, ChangesAndCompletionsAreReportedLaterAndInOrder) {
    EXPECT_TRUE(_machine->Enter<Rest>(Reporting()));
    EXPECT_TRUE(_machine->Enter<Walk>({.speed = 3}));
    EXPECT_EQ(_walk->speed(), 3);
    EXPECT_FALSE(_machine->isInState<Rest>());
    EXPECT_THAT(_heard, IsEmpty());
    EXPECT_THAT(_results, IsEmpty());

    // Rest was replaced before any frame ran, yet its entry and its leave are both reported. Its
    // result is false because it was cut short; Walk was entered without a callback and adds none.
    EXPECT_THAT(Update(), ElementsAre("+Rest", "-Rest", "+Walk"));
    EXPECT_THAT(_results, ElementsAre(false));
}

TEST_F(StateMachineTest, AStateThatHasEndedIsLeftAtTheNextUpdate) {
    _machine->Enter<Walk>(Reporting());
    _machine->Enter<Talk>(Reporting());
    _walk->End(EStatePhase::Complete);
    _talk->End(EStatePhase::Break);

    EXPECT_THAT(Update(), ElementsAre("+Walk", "+Talk"));
    EXPECT_THAT(_results, ElementsAre(true, false));
    // Both states are off the drive list by now, although their leave events are heard only with
    // the next Update().
    EXPECT_THAT(_machine->dirveList(), IsEmpty());
    EXPECT_THAT(Update(), ElementsAre("-Walk", "-Talk"));
}

TEST_F(StateMachineTest, EnteringARunningStateMergesOrStartsOver) {
    _machine->Enter<Walk>();
    _machine->Enter<Talk>();
    Update();

    _machine->Enter<Walk>();
    _machine->Enter<Talk>();
    // Starting over gives Walk a leave and an entry but Talk only an entry, and Talk must not be
    // listed twice among the branch states.
    EXPECT_THAT(Update(), ElementsAre("-Walk", "+Walk", "+Talk"));
    EXPECT_EQ(_machine->branchStates().size(), 1u);

    _walk->merges = true;
    // A merge counts as a successful entry but raises no event.
    EXPECT_TRUE(_machine->Enter<Walk>());
    EXPECT_THAT(Update(), IsEmpty());
}

TEST_F(StateMachineTest, RefusalsLeaveTheRunningStateAndReportFailure) {
    _machine->Enter<Walk>();
    _walk->clings = true;

    EXPECT_FALSE(_machine->Enter<Rest>(Reporting()));
    EXPECT_FALSE(_machine->Enter<Unregistered>(Reporting()));
    EXPECT_THAT(Update(), ElementsAre("+Walk"));
    // Both refusals report false, one from the clinging state and one from the unregistered one;
    // only the latter logs a warning.
    EXPECT_THAT(_results, ElementsAre(false, false));
    EXPECT_THAT(logs().warnings(), ElementsAre("进入一个未注册的状态!"));
}

TEST_F(StateMachineTest, LeavingByABaseClassNamesThatClass) {
    _machine->Enter<Walk>();
    EXPECT_FALSE(_machine->Leave<Rest>());
    // Walk matches through its base class, and the event carries the class that was asked for.
    EXPECT_TRUE(_machine->Leave<Scripted>());
    EXPECT_THAT(Update(), ElementsAre("+Walk", "-Scripted"));
}

TEST_F(StateMachineTest, AStateThatMovesOnWhileEnteringLeavesOneTrunkRunning) {
    // Enters Rest from within Walk's own entry, so the outer Enter() finishes after the inner one
    // and must not put Walk back.
    _walk->onEnter = [this] { _machine->Enter<Rest>(); };
    _machine->Enter<Walk>();

    EXPECT_TRUE(_machine->isInState<Rest>());
    EXPECT_EQ(_walk->phase(), EStatePhase::Empty);
    EXPECT_THAT(_machine->dirveList(), ElementsAre(_rest));
}

TEST_F(StateMachineTest, AListenerMayDestroyTheMachine) {
    // Added beside the listener from SetUp(). The machine dies on the first entry heard, so Talk's
    // is not reported and Walk's completion comes out false.
    _machine->onEnterState.Subscribe(*this, [this](VType) { _machine->Destroy(); });
    _machine->Enter<Walk>(Reporting());
    _machine->Enter<Talk>();

    EXPECT_THAT(Update(), ElementsAre("+Walk"));
    EXPECT_THAT(_results, ElementsAre(false));
    EXPECT_EQ(_walk->machine(), nullptr);
}

}  // namespace
}  // namespace Trelix
