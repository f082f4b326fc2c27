/*
 * Checks how a VModule updates, removes and destroys the logic objects it drives or has
 * registered. Probes write to one shared trace, and their hooks change the tree in the middle of a
 * pass. Update() clears the trace first, so its result holds one pass alone, while a test that
 * reads the trace directly sees what came before as well.
 */
#include <gmock/gmock.h>

#include "framework/core/v_module.h"
#include "platform/core/callback.h"
#include "tests/support/platform_test.h"

namespace Trelix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

struct Probe : VLogic {
    Probe(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}

    void DoStart() override { trace.push_back("start " + name); }
    void DoUpdate() override {
        trace.push_back(name);
        // The hook is emptied before it runs, so it fires once, and the function being run no
        // longer lives in a probe that it may destroy.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void DoDestroy() override {
        trace.push_back("destroy " + name);
        if (onDestroy) onDestroy();
        VLogic::DoDestroy();
    }

    Trace& trace;
    std::string name;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
};

struct DerivedProbe : Probe {
    using Probe::Probe;
};

class LogicTreeTest : public Testing::PlatformTest {
protected:
    std::shared_ptr<Probe> Child(const std::string& name) { return _parent->MakeChild<Probe>(_trace, name); }
    Trace Update() {
        _trace.clear();
        _parent->DoUpdate();
        return _trace;
    }

    Trace _trace;
    // Declared after the trace, so it is torn down first, while the trace its probes refer to
    // still exists.
    std::shared_ptr<VModule> _parent = Make<VModule>();
};

TEST_F(LogicTreeTest, APassSkipsWhatIsRemovedAndLeavesWhatIsAddedForTheNext) {
    const auto a = Child("a"), b = Child("b"), c = Child("c");
    // In the middle of the pass b goes, c goes and comes back, and d is new. The first pass
    // therefore holds a alone, and c counts as newly added.
    a->onUpdate = [&] {
        _parent->RemoveFromDirveList(b);
        _parent->RemoveFromDirveList(c);
        _parent->AddToDirveList(c);
        Child("d");
    };

    EXPECT_THAT(Update(), ElementsAre("a"));
    EXPECT_THAT(Update(), ElementsAre("a", "c", "d"));
    EXPECT_FALSE(_parent->AddToDirveList(a));
}

TEST_F(LogicTreeTest, DestroyedChildrenAreDroppedAndFreed) {
    // Only a raw pointer is kept, so the tree alone keeps this probe alive while it removes
    // itself.
    Probe* a = Child("a").get();
    const std::weak_ptr<Probe> b = Child("b");
    a->onUpdate = [&] { _parent->RemoveFromDirveList(a, true); };
    b.lock()->Destroy();

    EXPECT_THAT(Update(), ElementsAre("a", "destroy a"));
    EXPECT_THAT(_parent->dirveList(), IsEmpty());
    EXPECT_TRUE(b.expired());
}

TEST_F(LogicTreeTest, AChildMayDestroyItsParentWithinAPass) {
    const auto a = Child("a"), b = Child("b");
    a->onUpdate = [&] { _parent->Destroy(); };
    // Calls back into a destruction already under way; the trace below must still name each probe
    // once.
    b->onDestroy = [&] { _parent->Destroy(); };

    EXPECT_THAT(Update(), ElementsAre("a", "destroy a", "destroy b"));
    EXPECT_THAT(logs().errors(), IsEmpty());
}

TEST_F(LogicTreeTest, DestructionDropsCallbacksAndHappensOnce) {
    const auto a = Child("a");
    const Callback<> callback{*a, [] {}};
    _parent->DoDestroy();
    _parent->DoDestroy();

    EXPECT_FALSE(callback);
    // The destroyed probe is refused, and this call and the second DoDestroy() together may log
    // one error only.
    EXPECT_FALSE(Make<VLogic>()->AddToDirveList(a));
    EXPECT_THAT(_trace, ElementsAre("destroy a"));
    EXPECT_THAT(logs().errors(), ElementsAre("对象已经被释放过了！"));
}

TEST_F(LogicTreeTest, RemovingAllButSomeWarnsOfStrangers) {
    const auto a = Child("a"), b = Child("b");

    // With both flags set the list names what stays: a is destroyed, b is still driven, and the
    // stranger only causes a warning.
    EXPECT_TRUE(_parent->RemoveFromDirveList({b, Make<VLogic>()}, true, true));
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_THAT(Update(), ElementsAre("b"));
    EXPECT_THAT(logs().warnings(), ElementsAre("不在驱动列表的对象无法移除！"));
}

TEST_F(LogicTreeTest, ASubclassReplacesEveryObjectOfItsBaseButNotTheOtherWayRound) {
    const auto first = Child("first"), second = Child("second");
    EXPECT_TRUE(_parent->AddLogic(first));
    EXPECT_TRUE(_parent->AddLogic(second));
    EXPECT_FALSE(_parent->AddLogic(first));
    EXPECT_EQ(_parent->GetLogic<DerivedProbe>(), nullptr);

    const auto derived = Make<DerivedProbe>(_trace, "derived");
    _parent->AddLogic(derived, true);
    EXPECT_THAT(_trace, ElementsAre("destroy first", "destroy second"));
    EXPECT_EQ(_parent->GetLogic<Probe>(), derived.get());
    // Registering an object does not put it on the drive list, so the derived probe gets no
    // update.
    EXPECT_THAT(Update(), IsEmpty());

    const auto late = Make<Probe>(_trace, "late");
    // A base object replaces no derived one: both stay, and a lookup by the base class now gives
    // the later.
    _parent->AddLogic(late, true);
    EXPECT_EQ(_parent->GetLogic<Probe>(), late.get());
    EXPECT_EQ(_parent->GetLogic<DerivedProbe>(), derived.get());
}

TEST_F(LogicTreeTest, AModuleDestroysWhatIsRegisteredBeforeWhatIsOnlyDriven) {
    Child("driven");
    const auto registered = Make<Probe>(_trace, "registered");
    // The registered probe can still be looked up while it is being destroyed, but no longer once
    // the parent is done.
    registered->onDestroy = [&] { EXPECT_NE(_parent->GetLogic<Probe>(), nullptr); };
    _parent->AddLogic(registered);
    _parent->Destroy();

    EXPECT_THAT(_trace, ElementsAre("destroy registered", "destroy driven"));
    EXPECT_EQ(_parent->GetLogic<Probe>(), nullptr);
}

}  // namespace
}  // namespace Trelix
