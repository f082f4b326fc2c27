#pragma once

#include <memory>
#include <vector>

#include "framework/core/trelix.h"
#include "platform/core/owner.h"

namespace Trelix {

class VLogic;
using VLogicList = std::vector<std::shared_ptr<VLogic>>;

/// A plain object that takes part in the frame and drives a list of children. Made by `Make<T>`.
///
/// Destroying it only marks it: it stays readable for whoever holds it, but every callback that it owns is dropped and
/// every `Ref` to it, which is how to keep a back-link, tests false.
class VLogic : public Shared {
public:
    VLogic() { ++_liveCount; }
    ~VLogic() override { --_liveCount; }

    /// How many logic objects are in memory, destroyed or not. A figure that keeps growing is a leak.
    static int LiveCount() { return _liveCount; }

    // Start, pause and quit do not reach the children; the four per-frame hooks and destruction do.
    virtual void DoStart() {}
    virtual void DoUpdate();
    virtual void DoFixedUpdate();
    virtual void DoLateUpdate();
    virtual void DoApplicationPause(bool /*isPause*/) {}
    virtual void DoApplicationQuit() {}
    virtual void DoOnGUI();
    /// Overrides clean up first and call the base last. A second call is logged as an error.
    virtual void DoDestroy();

    /// `DoDestroy`, unless that has run or is running. Holds the object for the length of the call.
    void Destroy();
    bool isDestroyed() const { return _isDestroyed; }

    /// Drives the object from the next pass on, without calling its `DoStart`.
    /// False for one that is null, destroyed or already driven.
    bool AddToDirveList(std::shared_ptr<VLogic> logic);

    /// Makes an object and drives it.
    template <class T, class... Args>
    std::shared_ptr<T> MakeChild(Args&&... args) {
        std::shared_ptr<T> child = Make<T>(std::forward<Args>(args)...);
        AddToDirveList(child);
        return child;
    }

    /// Stops driving the object at once, also within a pass. False when it was not driven.
    bool RemoveFromDirveList(const VLogic* logic, bool destroy = false);
    template <class T>
    bool RemoveFromDirveList(const std::shared_ptr<T>& logic, bool destroy = false) {
        return RemoveFromDirveList(logic.get(), destroy);
    }
    /// Stops driving the listed objects or, with `except`, all the others. True when any was taken off.
    bool RemoveFromDirveList(VLogicList logicList, bool except, bool destroy);

    const VLogicList& dirveList() const { return _dirveList; }

private:
    void RunPass(void (VLogic::*hook)());
    bool IsDriving(const VLogic* logic) const;

    static inline int _liveCount = 0;

    VLogicList _dirveList;
    /// What a pass walks; null once the drive list has changed. A running pass keeps its own hold on it.
    std::shared_ptr<const VLogicList> _updateDirveList;
    std::vector<const VLogic*> _removedList;
    bool _isDestroying = false;
    bool _isDestroyed = false;
};

}  // namespace Trelix
